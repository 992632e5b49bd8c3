#pragma once

#include <filesystem>
#include <vector>

#include "app/Fensterdienste.h"
#include "common/Dateiauswahl.h"
#include "config/Einrichtung.h"
#include "config/Fahrplanperiodenfrage.h"
#include "platform/Texteditor.h"
#include "platform/Warnton.h"
#include "support/TestUmgebung.h"

// Notes the files it is asked to open instead of starting an editor.
class MerkTexteditor : public Texteditor {
public:
    bool Oeffnen(const std::filesystem::path& datei) override
    {
        geoeffnet.push_back(datei);
        return true;
    }
    std::vector<std::filesystem::path> geoeffnet;
};

// The services of a test window: the test folder's clock, message boxes and drives (none removable), silence, no
// editor, every chooser and the set-up dialog cancelled, and the reminder handed in. A test points any of them at
// a fake of its own before it opens the window.
struct Testdienste {
    Testdienste(TestOrdner& ordner, Fahrplanperiodenfrage& erinnerung)
        : uhr(&ordner.uhr), meldungen(&ordner.meldungen), laufwerke(&ordner.laufwerke), fahrplanperiode(&erinnerung)
    {
    }

    Fensterdienste Dienste() const
    {
        Fensterdienste d{*uhr,          *laufwerke,       *meldungen,   *warnton, *texteditor,
                         *dateiauswahl, *fahrplanperiode, *einrichtung, false,    {}};
        d.farbwahl = farbwahl;
        return d;
    }

    StillerWarnton still;
    MerkTexteditor editor;
    KeineDateiauswahl keineAuswahl;
    EinrichtungAbbrechen keineEinrichtung;

    const Uhr* uhr;
    Meldungen* meldungen;
    const Laufwerke* laufwerke;
    Warnton* warnton = &still;
    Texteditor* texteditor = &editor;
    Dateiauswahl* dateiauswahl = &keineAuswahl;
    Fahrplanperiodenfrage* fahrplanperiode;
    Einrichtungsdialog* einrichtung = &keineEinrichtung;
    // None: the system's colour chooser (a test that clicks a colour button hands in a fake).
    Farbwahl* farbwahl = nullptr;
};
