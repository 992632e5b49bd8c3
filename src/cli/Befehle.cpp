#include "cli/Befehle.h"

#include "cli/BackupBefehl.h"
#include "cli/MarkierenBefehl.h"
#include "cli/SpeichernBefehl.h"
#include "cli/TageslisteBefehl.h"

const std::vector<Befehl>& AlleBefehle()
{
    static const std::vector<Befehl> befehle = {
        TageslisteBefehl(), SpeichernBefehl(),     LoeschenBefehl(),
        GefahrenBefehl(),   NichtGefahrenBefehl(), BackupBefehl(),
    };
    return befehle;
}
