#include "cli/Befehle.h"

#include "cli/BackupBefehl.h"
#include "cli/MarkierenBefehl.h"
#include "cli/SpeichernBefehl.h"
#include "cli/TageslisteBefehl.h"
#ifdef TW_DRUCKBEFEHL
#include "cli/DruckBefehl.h"
#endif
#ifdef TW_DRUCKBEFEHL
#include "cli/ArchivBefehl.h"
#endif

const std::vector<Befehl>& AlleBefehle()
{
    static const std::vector<Befehl> befehle = {
        TageslisteBefehl(),
        SpeichernBefehl(),
        LoeschenBefehl(),
        GefahrenBefehl(),
        NichtGefahrenBefehl(),
        BackupBefehl(),
#ifdef TW_DRUCKBEFEHL
        // Printing needs Qt Gui; a build without the views has no print command.
        DruckBefehl(),
#endif
#ifdef TW_DRUCKBEFEHL
        // The archive draws its sheets as the print does.
        ArchivBefehl(),
#endif
    };
    return befehle;
}
