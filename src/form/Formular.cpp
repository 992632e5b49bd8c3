#include "form/Formular.h"

#include "common/Latin1.h"
#include "common/Umgebung.h"
#include "form/Ereignissperre.h"

Formular::Formular(Umgebung& umgebung, Formularoberflaeche& oberflaeche, Zugnummernhaken& haken)
    : m_umgebung(umgebung), m_oberflaeche(oberflaeche), m_haken(haken), m_status(oberflaeche, umgebung.einstellungen),
      m_zustand(oberflaeche, m_auswahl, m_sperre)
{
}

void Formular::Einrichten()
{
    // A re-initialisation keeps what the controls hold (at the first start they are empty).
    Lesen();
    for (const Stammliste liste :
         {Stammliste::Firma, Stammliste::Fahrzeuge, Stammliste::Zugmeldestellen, Stammliste::Via})
        stammlisteLaden(liste);
    const COleDateTime jetzt = m_umgebung.uhr.Jetzt();
    m_zustand.satz.Am = jetzt;
    m_zustand.satz.Bis = jetzt;
    VerkehrstageSetzen();
    m_felderBehalten = false;
    StatusMelden(Statusmeldung::Leer());
    m_oberflaeche.ZeitraumLabelsSetzen(std::string(), std::string());
    Zeigen();
}

void Formular::StammlisteNeuLaden(Stammliste liste)
{
    if (gesperrt())
        return;
    // Read first: what was typed into the form before the editor opened stays.
    Lesen();
    stammlisteLaden(liste);
    Zeigen();
}

void Formular::stammlisteLaden(Stammliste liste)
{
    Ereignissperre sperre(m_sperre);
    m_auswahl.Laden(m_umgebung, liste);
    for (const Auswahlfeld feld : AuswahlfelderDerListe(liste)) {
        std::vector<std::string> utf8;
        for (const std::string& eintrag : m_auswahl.Eintraege(feld))
            utf8.push_back(Utf8AusLatin1(eintrag));
        m_oberflaeche.AuswahllisteSetzen(feld, utf8);
    }
}

// --- Exchange with the controls ---

void Formular::Lesen()
{
    m_zustand.Lesen();
}

void Formular::Zeigen()
{
    m_zustand.Zeigen();
}

// --- Operations ---

void Formular::VerkehrstageSetzen()
{
    if (m_zustand.satz.Bis < m_zustand.satz.Am)
        m_zustand.satz.Bis = m_zustand.satz.Am;
    for (int wochentag = 0; wochentag < 7; ++wochentag)
        m_zustand.satz.VerkehrstagFlag(wochentag) = false;
    // Whole days, whatever the hour each picker carries. Once all seven weekdays are ticked, further days change
    // nothing; a long period needs no long loop.
    const COleDateTime letzter = m_zustand.satz.Bis.Mitternacht();
    int getickt = 0;
    for (COleDateTime tag = m_zustand.satz.Am.Mitternacht(); tag <= letzter && getickt < 7; tag = tag + 1.0) {
        const int wochentag = tag.Wochentag();
        if (wochentag < 0)
            break;
        bool& flag = m_zustand.satz.VerkehrstagFlag(wochentag);
        if (!flag) {
            flag = true;
            ++getickt;
        }
    }
}

void Formular::StatusMelden(const Statusmeldung& meldung)
{
    m_status.Zeigen(meldung);
}

void Formular::ZeichenAbgelehnt(const Anzeigetext& grund)
{
    // A refusal while the form writes its own controls is no input of the user's.
    if (gesperrt())
        return;
    StatusMelden(Statusmeldung::Warnung(grund));
}

void Formular::SpeichernBeschriftungSetzen(const std::string& text)
{
    m_oberflaeche.SpeichernBeschriftungSetzen(Utf8AusLatin1(text));
}

void Formular::ZeitraumLabelsSetzen(const std::string& am, const std::string& bis)
{
    m_oberflaeche.ZeitraumLabelsSetzen(Utf8AusLatin1(am), Utf8AusLatin1(bis));
}

void Formular::GespeichertenZeitraumSetzen(const COleDateTime& am, const COleDateTime& bis)
{
    m_gespeichert = Zeitraum{am, bis};
}

void Formular::ZugInTageslisteAuswaehlen(const COleDateTime& tag)
{
    const std::vector<Listenzeile>& zeilen = m_oberflaeche.Tageslistenzeilen();
    const std::optional<std::size_t> zeile = m_zustand.satz.Betra
                                                 ? ZeileDerBetra(zeilen, tag, m_zustand.satz.Zugnummer)
                                                 : ZeileDesZuges(zeilen, tag, m_zustand.satz.Zugnummer);
    if (zeile)
        m_oberflaeche.TageslistenzeileAuswaehlen(*zeile);
}

void Formular::zugnummerPruefen()
{
    Lesen();
    const std::optional<Zugnummernbefund> befund = m_haken.ZugnummerPruefen(m_umgebung, m_zustand.satz);
    if (!befund)
        return;
    m_zustand.satz = befund->satz;
    SpeichernBeschriftungSetzen(befund->beschriftung);
    if (befund->eintragGefunden) {
        // The list goes to the period's start, is built for it and shows the train selected.
        const COleDateTime tag = m_zustand.satz.Am;
        listeAufTagAufbauen(tag);
        ZugInTageslisteAuswaehlen(tag);
    }
    ZeitraumLabelsSetzen(befund->labelAm, befund->labelBis);
    StatusMelden(Statusmeldung::Warnung(Anzeigetext::AusLatin1(befund->meldung)));
    Zeigen();
}
