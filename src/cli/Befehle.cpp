/*
 * Gathers the commands of the program into one table, each with its form, its function and whether
 * it changes data files.
 */
#include "cli/Befehle.h"

#include "cli/BackupBefehl.h"
#include "cli/DienstBefehl.h"
#include "cli/MarkierenBefehl.h"
#include "cli/NachweisBefehl.h"
#include "cli/RueckgaengigBefehl.h"
#include "cli/SpeichernBefehl.h"
#include "cli/TageslisteBefehl.h"
#include "cli/ZuruecklesenBefehl.h"
#ifdef TW_DRUCKBEFEHL
#include "cli/ArchivBefehl.h"
#include "cli/DruckBefehl.h"
#include "cli/NachweisdruckBefehl.h"
#endif

const std::vector<Befehl>& AlleBefehle()
{
    // Takes the command by value and returns it marked; an entry not wrapped in this keeps the
    // default false, as backup does.
    auto schreibend = [](Befehl b) {
        b.schreibt = true;
        return b;
    };
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<Befehl> befehle = {
        TageslisteBefehl(),
        schreibend(SpeichernBefehl()),
        schreibend(LoeschenBefehl()),
        schreibend(GefahrenBefehl()),
        schreibend(NichtGefahrenBefehl()),
        BackupBefehl(),
        schreibend(ZuruecklesenBefehl()),
        HistorieBefehl(),
        PruefenBefehl(),
        schreibend(DienstBefehl()),
        schreibend(RueckgaengigBefehl()),
#ifdef TW_DRUCKBEFEHL
        // Printing needs Qt Gui; a build without the views has no print and no archive command.
        DruckBefehl(),
        ArchivBefehl(),
        NachweisdruckBefehl(),
#endif
    };
    return befehle;
}
