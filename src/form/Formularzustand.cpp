/*
 * Moves the form's values between its controls and the record satz by walking the rows of
 * Formularfelder, where each row is a text, a date or a flag. Lesen fills the record and, for a
 * text that ISO 8859-1 cannot hold, notes in m_rohtexte both what the record got and what was
 * typed. Zeigen and NichtSpeicherbaresFeld compare the record with that note, so the typed text
 * counts only while the field is still as Lesen left it.
 */
#include "form/Formularzustand.h"

#include <utility>

#include "common/Latin1.h"
#include "form/Ereignissperre.h"
#include "form/Formularoberflaeche.h"

namespace {

// The drop-down box of a text field whose shown text follows the box's items.
std::optional<Auswahlfeld> auswahlfeld(Steuerelement element)
{
    switch (element) {
    case Steuerelement::Firma: return Auswahlfeld::Firma;
    case Steuerelement::Via: return Auswahlfeld::Via;
    case Steuerelement::Fahrzeug: return Auswahlfeld::Fahrzeug;
    default: return std::nullopt;
    }
}

} // namespace

Formularzustand::Formularzustand(Formularoberflaeche& oberflaeche, const Auswahllisten& auswahl, int& sperre)
    : m_oberflaeche(oberflaeche), m_auswahl(auswahl), m_sperre(sperre)
{
}

void Formularzustand::Lesen()
{
    Formularwerte w;
    {
        // The lock is held for the read alone; the conversion below touches no control.
        Ereignissperre sperre(m_sperre);
        w = m_oberflaeche.FormularLesen();
    }
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        if (feld.text != nullptr) {
            std::string latin1;
            Rohtext& roh = m_rohtexte[i];
            // Set anew for each text at every read, so a corrected text drops its old note. The
            // copy into roh.latin1 has to come before latin1 is moved into the record.
            roh.gesetzt = !Latin1AusUtf8(w.*feld.textwert, latin1);
            roh.latin1 = roh.gesetzt ? latin1 : std::string();
            roh.gezeigt = roh.gesetzt ? Anzeigetext::Utf8(w.*feld.textwert) : Anzeigetext();
            Textfeld(satz, feld) = std::move(latin1);
        } else if (feld.datum != nullptr) {
            satz.*feld.datum = w.*feld.datumswert;
        } else {
            Flagfeld(satz, feld) = Flagfeld(w, feld);
        }
    }
    // Zeigen does not write these two back; they stay until the next Lesen.
    m_amOffen = Anzeigetext::Utf8(w.AmOffen);
    m_bisOffen = Anzeigetext::Utf8(w.BisOffen);
}

void Formularzustand::Zeigen()
{
    Formularwerte w;
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        if (feld.datum != nullptr) {
            w.*feld.datumswert = satz.*feld.datum;
            continue;
        }
        if (feld.text == nullptr) {
            Flagfeld(w, feld) = Flagfeld(satz, feld);
            continue;
        }
        const std::string& text = Textfeld(satz, feld);
        const Rohtext& roh = m_rohtexte[i];
        // If other code has changed the field in satz since the read, the texts differ and the
        // record's text is shown instead.
        if (roh.gesetzt && roh.latin1 == text) {
            w.*feld.textwert = roh.gezeigt.utf8();
            continue;
        }
        const std::optional<Auswahlfeld> box = auswahlfeld(feld.element);
        w.*feld.textwert = Utf8AusLatin1(box ? m_auswahl.Anzeigetext(*box, text) : text);
    }
    Ereignissperre sperre(m_sperre);
    m_oberflaeche.FormularZeigen(w);
}

std::optional<Formularzustand::Befund> Formularzustand::NichtSpeicherbaresFeld(bool nurZugnummer) const
{
    for (std::size_t i = 0; i < Formularfeldzahl; ++i) {
        const Formularfeld& feld = Formularfelder()[i];
        // Dates and flags hold no characters, so they are passed over.
        if (feld.text == nullptr || (nurZugnummer && feld.element != Steuerelement::Zugnummer))
            continue;
        const std::string& text = Textfeld(satz, feld);
        const Rohtext& roh = m_rohtexte[i];
        // What the control shows: the typed text while the field still holds what was read from it.
        Zeichenbefund befund =
            ZeichenPruefen(roh.gesetzt && roh.latin1 == text ? roh.gezeigt.utf8() : Utf8AusLatin1(text));
        if (!befund.speicherbar)
            return Befund{i, std::move(befund)};
    }
    return std::nullopt;
}

std::string Formularzustand::FeldZeichenMeldung(const Befund& befund, const char* folge)
{
    return std::string("Feld \"") + Formularfelder()[befund.feld].name + "\": " + befund.zeichen.grund + "\n" + folge;
}
