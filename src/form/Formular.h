#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenzeile.h"
#include "form/Formularanpassung.h"
#include "form/Formularfelder.h"
#include "form/Formularoberflaeche.h"
#include "form/Formularwerte.h"
#include "form/Formularzustand.h"
#include "form/Statusmeldung.h"
#include "form/Statuszeile.h"
#include "form/Tageslistensuche.h"
#include "form/Zugnummernhaken.h"
#include "masterlists/Stammlisten.h"
#include "store/Einlegung.h"
#include "store/Zeichenpruefung.h"

class Umgebung;

// The entry form of the main window: the form record, its exchange with the controls, the handlers of the
// controls' events, save and delete. Every handler reads the controls before it decides and shows the record after
// it changed it. Events that arrive while the form itself reads or shows the controls are ignored.
class Formular {
public:
    Formular(Umgebung& umgebung, Formularoberflaeche& oberflaeche, Zugnummernhaken& haken);

    // Window initialisation (and re-initialisation): reads the controls, fills the five drop-down boxes from the
    // master lists, sets the period to now with only its weekday ticked, empties the status line and the period
    // labels, switches the keep-fields mode off and shows the form. The texts and flags read are kept (they are empty
    // at the first start).
    void Einrichten();
    // After the master-list editor closed: the controls are read, the list's boxes loaded anew and the form shown.
    void StammlisteNeuLaden(Stammliste liste);

    // --- Events of the controls ---
    // "am:" changed or lost the focus.
    void AmGeaendert();
    // "bis:" changed.
    void BisGeaendert();
    // "Zugnummer:" changed by the user (keystroke, paste, deletion).
    void ZugnummerGeaendert();
    // "Zugnummer:" lost the focus: blanks at both ends go.
    void ZugnummerVerlassen();
    // "Ankunft" or "Abfahrt" lost the focus: the time is cleaned (see ZeitEingabeNormieren in Zeiteingabe.h).
    void ZeitEingabeNormieren(Steuerelement feld);
    // "von:" or "nach:" lost the focus: a new route clears the details of the old one. The field must have held a
    // value that the new one replaces (differing from both old route values); filling in an empty field clears nothing.
    void RichtungVerlassen(Steuerelement feld);
    // "Gleis:" lost the focus: the track question of the signal box "Eschenau Ef".
    void GleisVerlassen();
    // Button "Gegenrichtung".
    void Gegenrichtung();
    // Button "Felder zurrücksetzen".
    void FelderZuruecksetzen();
    // Command "Felder NICHT zurücksetzen": the keep-fields mode until the next save.
    void FelderNichtZuruecksetzen();
    // The Enter key, with the control that has the focus. True when the key is used up; false for the button
    // "speichern", whose key must then reach it as a plain key that neither clicks nor closes anything.
    bool Entertaste(Steuerelement fokus);
    // Check box "Bedarfszug" clicked.
    void BedarfszugGeklickt();
    // A press on "speichern" or "löschen" that is about to click it. `vorbereitung` is what comes first: the control
    // that had the focus (`verlassen`, Sonstiges for none) is left and its handler runs, the typing in the date
    // pickers ends. When that changes what the form shows, apart from the left control's own text and a date picker's
    // unfinished date taken as typed, the click saves or deletes nothing and names each change: the user sees the form
    // as it now is, and what is written is always what the form showed at the press.
    void KlickVorbereiten(Steuerelement verlassen, const std::function<void()>& vorbereitung);
    // The press ended without a click; a later one is judged anew.
    void KlickEntfallen();
    // Button "speichern". At its end the train-number check tells the caption what the next press does.
    void Speichern();
    // Button "löschen". After the store update the train-number check runs again for the form's period.
    void Loeschen();
    // Double click (or Enter) on a row of the day list: the order behind the row into the form, for the row's day.
    // zeile is the selected row; nullptr when none is selected (all cells read as empty). When the row's order is in
    // neither file, the form keeps only the row's train number, times and day, and the status line says so.
    void EinlegungLaden(const Listenzeile* zeile);
    // The window refused a typed or pasted character; the reason (from ZeichenPruefen) goes to the status line as a
    // warning.
    void ZeichenAbgelehnt(const Anzeigetext& grund);

    // --- Operations for the window and the tests ---
    void Lesen();
    void Zeigen();
    // The status line, also for the outcome of a command of the window (marking, renaming, restoring; empty where
    // a message box has told it).
    void StatusMelden(const Statusmeldung& meldung);
    void SpeichernBeschriftungSetzen(const std::string& text);
    void ZeitraumLabelsSetzen(const std::string& am, const std::string& bis);
    // The form's period kept while the period shows the timetable span of a new on-demand train; the first save of
    // that train brings it back. Unset until set.
    void GespeichertenZeitraumSetzen(const COleDateTime& am, const COleDateTime& bis);

    const Einlegung& Satz() const { return m_zustand.satz; }
    // The record's event of the last change this window made (save, delete, run mark, on-demand insertion), to take
    // back; 0 for none. A change that recorded nothing leaves the one before.
    std::uint64_t LetzteAenderung() const { return m_letzteAenderung; }
    void AenderungMerken(std::uint64_t eintrag)
    {
        if (eintrag != 0)
            m_letzteAenderung = eintrag;
    }
    void AenderungVergessen() { m_letzteAenderung = 0; }
    bool FelderBehalten() const { return m_felderBehalten; }
    const Auswahllisten& Auswahl() const { return m_auswahl; }

private:
    bool gesperrt() const { return m_sperre > 0; }
    // True, with the status text, when the form changed as the click that runs save or delete was prepared.
    bool klickVerworfen(const char* folge);
    // The start of save and delete: false when the press is refused (the form's own doing, changed as the press was
    // prepared, or a date picker shows a date it does not hold); otherwise the form has been read.
    bool klickAnnehmen(const char* folge, const char* nichtGetan);
    // Ticks exactly the weekdays from Am to Bis (Bis before Am becomes Am first).
    void VerkehrstageSetzen();
    // Selects and scrolls to the first row of the day that shows the form's train number (or, for a Betra, its Betra
    // row), if there is one.
    void ZugInTageslisteAuswaehlen(const COleDateTime& tag);
    // The train-number check for the record read from the controls, and what it found applied.
    void zugnummerPruefen();
    // The caption and the period labels from the train-number check of the form as it is; the fields, the status line
    // and the day list stay as they are.
    void beschriftungNachpruefen();
    void stammlisteLaden(Stammliste liste);
    void stammlistenErgaenzen();
    void speichernAbschliessen();
    // The list goes to the day (and the preview ends there unless it is on), the form is shown, the list rebuilt.
    void listeAufTagAufbauen(const COleDateTime& tag);
    // A start refused as too early becomes today, the end at least that, the running days those of the new period.
    void amAufHeute(const COleDateTime& heute);
    // False, with the message and the cursor in the picker, when a date picker shows a date it does not hold.
    bool datenVollstaendig(const char* folge);
    // False, with the message and the cursor in the field, when a time field holds no time of day after cleaning.
    bool zeitenSpeicherbar();
    // Everything of the form record but train number, times and period goes (the running days follow the period).
    void fremdeAngabenLeeren();

    Umgebung& m_umgebung;
    Formularoberflaeche& m_oberflaeche;
    Zugnummernhaken& m_haken;
    Auswahllisten m_auswahl;
    bool m_felderBehalten = false;
    std::uint64_t m_letzteAenderung = 0;
    Statuszeile m_status;
    struct Zeitraum {
        COleDateTime am;
        COleDateTime bis;
    };
    std::optional<Zeitraum> m_gespeichert;
    int m_sperre = 0;
    Formularzustand m_zustand;
    // What the preparation of the press changed in the form, as the refusal names it; empty for nothing.
    Anzeigetext m_anpassung;
};
