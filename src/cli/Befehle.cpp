#include "cli/Befehle.h"

const std::vector<Befehl>& AlleBefehle()
{
    static const std::vector<Befehl> befehle = {};
    return befehle;
}
