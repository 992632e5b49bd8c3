/*
 * Provides the window's services before the window exists. The adapters for boxes, chooser and
 * dialogs share one Fensterbezug by reference, and the function fensterSteht, handed out by
 * Dienste(), fills it once the window stands. Message boxes work before that, without a parent;
 * the file chooser and the two dialogs read the Umgebung and need fensterSteht to have been called
 * first.
 */
#include "app/QtFensterdienste.h"

#include <QPointer>
#include <QWidget>

#include "app/QtMeldungen.h"
#include "backup/Sicherungsnamen.h"
#include "common/Umgebung.h"
#include "config/EinrichtenDialog.h"
#include "config/cFahrplanperiode.h"
#include "platform/SystemLaufwerke.h"
#include "platform/Texteditor.h"
#include "platform/Warnton.h"
#include "widgets/DateiauswahlDialog.h"

namespace {

// The window the boxes and dialogs open over, with its program folder and the time it was opened.
struct Fensterbezug {
    // Becomes null by itself when the window is destroyed, so a box asked for later opens without
    // a parent instead of using a dangling pointer.
    QPointer<QWidget> fenster;
    // Null until fensterSteht is called, and not owned: the Umgebung must live as long as the
    // dialogs may be opened.
    const Umgebung* umgebung = nullptr;
    COleDateTime geoeffnet;
};

// Makes a QtMeldungen for each call, so that the box gets the window known at that moment. One
// made in the constructor would keep the null of the time before the window.
class FensterMeldungen : public Meldungen {
public:
    explicit FensterMeldungen(const Fensterbezug& bezug) : m_bezug(bezug) {}
    void Nachricht(const std::string& text, const std::string& titel, bool ohneBesitzer) override
    {
        QtMeldungen(m_bezug.fenster).Nachricht(text, titel, ohneBesitzer);
    }
    bool Frage(const std::string& text, const std::string& titel) override
    {
        return QtMeldungen(m_bezug.fenster).Frage(text, titel);
    }
    bool Bestaetigen(const std::string& text, const std::string& titel) override
    {
        return QtMeldungen(m_bezug.fenster).Bestaetigen(text, titel);
    }
    bool HinweisMitAbbrechen(const std::string& text, const std::string& titel) override
    {
        return QtMeldungen(m_bezug.fenster).HinweisMitAbbrechen(text, titel);
    }
    std::size_t Auswahl(const std::string& text, const std::string& titel,
                        const std::vector<std::string>& knoepfe) override
    {
        return QtMeldungen(m_bezug.fenster).Auswahl(text, titel, knoepfe);
    }

private:
    const Fensterbezug& m_bezug;
};

class FensterDateiauswahl : public Dateiauswahl {
public:
    explicit FensterDateiauswahl(const Fensterbezug& bezug) : m_bezug(bezug) {}
    std::string OrdnerWaehlen() override { return dialog().OrdnerWaehlen(); }
    std::optional<std::filesystem::path> DateiWaehlen(const std::filesystem::path& startordner,
                                                      const std::string& filtername, const std::string& muster) override
    {
        return dialog().DateiWaehlen(startordner, filtername, muster);
    }

private:
    // The chooser is a temporary of the calling expression and lives until the choice is returned;
    // nothing is remembered here between two openings.
    DateiauswahlDialog dialog() const
    {
        return DateiauswahlDialog(m_bezug.fenster, m_bezug.umgebung->laufwerke, NeuereSicherung);
    }

    const Fensterbezug& m_bezug;
};

// The dialog "Fahrplanperiode", made at its first reminder and kept with the window, as it keeps the date of its
// last opening; it first shows the time the window was opened.
class FensterFahrplanperiode : public Fahrplanperiodenfrage {
public:
    explicit FensterFahrplanperiode(const Fensterbezug& bezug) : m_bezug(bezug) {}
    std::optional<COleDateTime> NeuesEnde(const COleDateTime& bisher) override
    {
        // Null at the first reminder, and again once the window has deleted its child. The opening
        // time is handed over only when the dialog is made; later calls pass just the end known so
        // far.
        if (!m_dialog)
            m_dialog = new cFahrplanperiode(m_bezug.geoeffnet, m_bezug.umgebung->uhr, m_bezug.fenster);
        return m_dialog->NeuesEnde(bisher);
    }

private:
    const Fensterbezug& m_bezug;
    QPointer<cFahrplanperiode> m_dialog; // a child of the window, gone with it
};

// "Tagesweiser einrichten", made only when a folder without a configuration asks for it.
class FensterEinrichtung : public Einrichtungsdialog {
public:
    explicit FensterEinrichtung(const Fensterbezug& bezug) : m_bezug(bezug) {}
    std::optional<Einrichtungswerte> Oeffnen(const Einrichtungswerte& vorschlag) override
    {
        // Made on the stack for one opening, unlike the timetable dialog, so each opening starts
        // from the proposal alone.
        EinrichtenDialog dialog(*m_bezug.umgebung, m_bezug.fenster);
        return dialog.Oeffnen(vorschlag);
    }

private:
    const Fensterbezug& m_bezug;
};

} // namespace

// The order of the members matters: bezug stands first, so it is constructed before the adapters
// that refer to it and destroyed after them.
struct QtFensterdienste::Teile {
    Fensterbezug bezug;
    SystemUhr uhr;
    std::unique_ptr<Laufwerke> laufwerke = SystemLaufwerke();
    FensterMeldungen meldungen{bezug};
    std::unique_ptr<Warnton> warnton = SystemWarnton();
    std::unique_ptr<Texteditor> texteditor = SystemTexteditor();
    FensterDateiauswahl dateiauswahl{bezug};
    FensterFahrplanperiode fahrplanperiode{bezug};
    FensterEinrichtung einrichtung{bezug};
};

QtFensterdienste::QtFensterdienste() : m_teile(std::make_unique<Teile>()) {}

// Defined here and not in the header, as unique_ptr can delete Teile only where the type is
// complete.
QtFensterdienste::~QtFensterdienste() = default;

// The services stay owned by m_teile, and the function in the result holds a reference to it, so
// the result must not be used after this object is gone.
Fensterdienste QtFensterdienste::Dienste()
{
    Teile& t = *m_teile;
    Fensterdienste d{t.uhr,          *t.laufwerke,      t.meldungen,   *t.warnton, *t.texteditor,
                     t.dateiauswahl, t.fahrplanperiode, t.einrichtung, true,       {}};
    // Called with the finished window. It stores addresses and not copies, and the opening time
    // comes from the clock of the given Umgebung, not directly from t.uhr.
    d.fensterSteht = [&t](QWidget& fenster, const Umgebung& umgebung) {
        t.bezug.fenster = &fenster;
        t.bezug.umgebung = &umgebung;
        t.bezug.geoeffnet = umgebung.uhr.Jetzt();
    };
    return d;
}
