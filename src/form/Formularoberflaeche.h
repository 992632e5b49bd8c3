#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "common/COleDateTime.h"
#include "daylist/Listenzeile.h"
#include "form/Formularwerte.h"
#include "masterlists/Stammlisten.h"

// What the form logic asks of the main window. All texts are UTF-8 (the window converts them to QString and back);
// only the day list's rows are ISO 8859-1, as the day list holds them.
//
// The logic ignores every event it receives while it is itself reading or showing the form (FormularLesen,
// FormularZeigen, the drop-down list changes), so the window may pass its controls' change signals on without
// filtering the ones its own showing raises. The window must not write the form's controls other than through
// these calls.
class Formularoberflaeche {
public:
    virtual ~Formularoberflaeche() = default;

    // The values of all form controls ("read"); the date pickers with the time of day they hold.
    virtual Formularwerte FormularLesen() const = 0;
    // Puts the values into the controls ("show"); the texts of the drop-down boxes are shown as given.
    virtual void FormularZeigen(const Formularwerte& werte) = 0;

    // Replaces the items of a drop-down box by the given ones, in this order. The box's edit text is not kept.
    virtual void AuswahllisteSetzen(Auswahlfeld feld, const std::vector<std::string>& eintraege) = 0;
    // Inserts one item at the position (the boxes stay sorted by the logic's order).
    virtual void AuswahleintragEinfuegen(Auswahlfeld feld, std::size_t position, const std::string& text) = 0;

    // A message box with the button OK, no icon and the caption "Tagesweiser".
    virtual void Nachricht(const std::string& text) = 0;
    // A question with the buttons Ja and Nein, no icon, Nein the default button. True for Ja.
    virtual bool Frage(const std::string& text, const std::string& titel) = 0;

    // The status line under the form (label 1038).
    virtual void StatuszeileSetzen(const std::string& text) = 0;
    // The desktop's warning sound, played without waiting for it.
    virtual void Warnton() = 0;
    // The caption of button 1021 ("speichern", "Speichern", "Bedarfszug anlegen", ...).
    virtual void SpeichernBeschriftungSetzen(const std::string& text) = 0;
    // The period labels 1047 and 1048 under the date pickers.
    virtual void ZeitraumLabelsSetzen(const std::string& am, const std::string& bis) = 0;

    // Focus into a control; textMarkieren selects its whole text and scrolls the caret into view.
    virtual void FokusSetzen(Steuerelement element, bool textMarkieren) = 0;
    // Moves the focus to the next control, as Tab does (the control left gets its focus-lost event).
    virtual void FokusWeiter() = 0;

    // The day list: rebuild it, its rows, select a row and scroll it into view.
    virtual void TageslisteAufbauen() = 0;
    virtual const std::vector<Listenzeile>& Tageslistenzeilen() const = 0;
    virtual void TageslistenzeileAuswaehlen(std::size_t index) = 0;
    // The chosen day (date picker 1035) and the last day the list may show, with the state of "Vorschau =".
    virtual void GewaehltenTagSetzen(const COleDateTime& tag) = 0;
    virtual bool VorschauAn() const = 0;
    virtual COleDateTime Vorschauende() const = 0;
    virtual void VorschauendeSetzen(const COleDateTime& ende) = 0;
    // Enter in the preview-days edit: the preview days are applied as when the edit loses the focus.
    virtual void VorschautageUebernehmen() = 0;
};
