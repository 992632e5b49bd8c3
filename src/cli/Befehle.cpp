#include "cli/Befehle.h"

#include "cli/TageslisteBefehl.h"

const std::vector<Befehl>& AlleBefehle()
{
    static const std::vector<Befehl> befehle = {
        TageslisteBefehl(),
    };
    return befehle;
}
