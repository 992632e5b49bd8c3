#include "app/Fensteraufteilung.h"

#include <string_view>

#include "app/Fensterelemente.h"
#include "form/Formularelemente.h"

int Spaltenbreite(int spalte, int fensterbreite)
{
    if (spalte < 0 || spalte >= static_cast<int>(Spaltengrundbreiten.size()))
        return 0;
    const int basis = Spaltengrundbreiten[static_cast<std::size_t>(spalte)];
    if (spalte > 12)
        return basis;
    // The scale is single precision, as the window has always computed it.
    const float massstab = static_cast<float>(fensterbreite) / static_cast<float>(Entwurfsbreite);
    return static_cast<int>(massstab * static_cast<float>(basis));
}

int Spaltenbreite(int spalte, int fensterbreite, int schriftgroesse)
{
    if (schriftgroesse <= 100 || spalte < 0 || spalte >= static_cast<int>(Spaltengrundbreiten.size()))
        return Spaltenbreite(spalte, fensterbreite);
    const double schrift = schriftgroesse / 100.0;
    const int basis = Spaltengrundbreiten[static_cast<std::size_t>(spalte)];
    if (spalte > 12)
        return static_cast<int>(basis * schrift);
    return static_cast<int>(static_cast<double>(fensterbreite) / Entwurfsbreite * basis * schrift);
}

int BreiteNachGroessenaenderung(int breite)
{
    return breite < Mindestbreite ? Mindestbreite : breite;
}

Rechteck Listenrechteck(int fensterbreite, int fensterhoehe, bool mitKopf)
{
    return {0, mitKopf ? ListenobenMitKopf : ListenobenOhneKopf, fensterbreite, fensterhoehe - ListenabstandUnten};
}

const std::vector<Platz>& Fensterplaetze()
{
    // Top area: chosen day and list options on the left, the form head in the middle, day, month, colour samples
    // and printing on the right. Everything ends above the painted heading (from y = 78).
    using E = Fensterelement;
    using F = Formularelement;
    using S = Steuerelement;
    static const std::vector<Platz> plaetze{
        {Elementname(E::Datum), 8, 110, false, 4, 26},                       // chosen day
        {Elementname(E::Heute), 114, 164, false, 4, 26},                     // "heute"
        {Elementname(E::Wochentag), 170, 262, false, 4, 26},                 // weekday of the chosen day
        {Elementname(E::Vorschau), 8, 90, false, 29, 51},                    // "Vorschau ="
        {Elementname(E::Vorschautage), 92, 126, false, 29, 51},              // preview days
        {Elementname(E::VorschautageBeschriftung), 130, 162, false, 29, 51}, // label "Tage"
        {Elementname(E::OffeneVonGestern), 170, 340, false, 29, 51},         // "Offene Z von gestern"
        {Elementname(E::Verspaetungen), 8, 192, false, 54, 76},              // "Verspätungen >20h anzeigen"
        {Elementname(E::BetrenZusammenfassen), 196, 350, false, 54, 76},     // "Betren zusammenfassen"
        {Elementname(E::Stellwerk), 360, 832, false, 2, 32},                 // signal-box name
        {Elementname(E::Titel), 360, 832, false, 36, 74},                    // form title
        {Elementname(E::Warnzeile), 360, 832, false, 32,
         78},                                               // warning line over the title, down to the painted heading
        {Elementname(E::TagZahl), 842, 880, false, 34, 62}, // day of the chosen day
        {Elementname(E::TagBeschriftung), 836, 886, false, 62, 76},   // "(Tag)"
        {Elementname(E::MonatZahl), 892, 930, false, 34, 62},         // month of the chosen day
        {Elementname(E::MonatBeschriftung), 886, 940, false, 62, 76}, // "(Monat)"
        {Elementname(E::Via1), 946, 1060, false, 4, 22},              // via colour samples with the via names
        {Elementname(E::Via2), 1062, 1176, false, 4, 22},             //
        {Elementname(E::Via3), 946, 1060, false, 54, 72},             //
        {Elementname(E::Via4), 1062, 1138, false, 54, 72},            //
        {Elementname(E::Kopfmuster), 1140, 1176, false, 54, 72},      // Kopfmacher colour sample
        {Elementname(E::Drucken), 946, 1024, false, 29, 51},          // "Drucken"
        {Elementname(E::LeeresBlatt), 1030, 1176, false, 29, 51},     // "Leeres Blatt drucken"

        // Entry form: field titles, fields, the lines under the fields, flags and buttons. The button "speichern"
        // is wide enough for its longest caption, "Bedarfszug einlegen"; "Zugnummer:" gets the room its text needs
        // beside "am:".
        {Elementname(F::ZugnummerBeschriftung), 6, 82, true, 102, 88},          // "Zugnummer:"
        {Elementname(F::AmBeschriftung), 86, 170, true, 102, 88},               // "am:"
        {Elementname(F::BisBeschriftung), 174, 258, true, 102, 88},             // "bis:"
        {Elementname(F::VonBeschriftung), 262, 336, true, 102, 88},             // "von:"
        {Elementname(F::NachBeschriftung), 340, 430, true, 102, 88},            // "nach:"
        {Elementname(F::ViaBeschriftung), 434, 508, true, 102, 88},             // "Via:"
        {Elementname(F::AnkunftBeschriftung), 512, 552, true, 102, 88},         // "Ankunft"
        {Elementname(F::AbfahrtBeschriftung), 556, 598, true, 102, 88},         // "Abfahrt"
        {Elementname(F::GleisBeschriftung), 600, 630, true, 102, 88},           // "Gleis:"
        {Elementname(F::GeschwindigkeitBeschriftung), 634, 716, true, 102, 88}, // "Geschwindigkeit"
        {Elementname(F::LaengeBeschriftung), 720, 758, true, 102, 88},          // "Länge"
        {Elementname(F::FahrzeugBeschriftung), 762, 834, true, 102, 88},        // "Fz/Zuggattung"
        {Elementname(F::BemerkungenBeschriftung), 840, 946, true, 102, 88},     // "Bemerkungen"
        {Elementname(F::VerkehrstageBeschriftung), 950, 1176, true, 102, 88},   // "Verkehrstage"

        {Elementname(S::Zugnummer), 6, 82, true, 86, 66},          // train number
        {Elementname(S::Am), 86, 170, true, 86, 66},               // "am:"
        {Elementname(S::Bis), 174, 258, true, 86, 66},             // "bis:"
        {Elementname(S::Von), 262, 336, true, 86, 65},             // "von:"
        {Elementname(S::Nach), 340, 430, true, 86, 65},            // "nach:"
        {Elementname(S::Via), 434, 508, true, 86, 65},             // "Via:"
        {Elementname(S::Ankunft), 512, 550, true, 86, 66},         // "Ankunft"
        {Elementname(S::Abfahrt), 556, 594, true, 86, 66},         // "Abfahrt"
        {Elementname(S::Gleis), 600, 628, true, 86, 66},           // "Gleis:"
        {Elementname(S::Geschwindigkeit), 634, 664, true, 86, 66}, // "Geschwindigkeit"
        {Elementname(F::KmH), 666, 692, true, 86, 66},             // "km/h"
        {Elementname(S::Laenge), 720, 746, true, 86, 66},          // "Länge"
        {Elementname(F::Meter), 748, 758, true, 86, 66},           // "m"
        {Elementname(S::Fahrzeug), 762, 834, true, 86, 65},        // "Fz/Zuggattung"
        {Elementname(S::Bemerkungen), 840, 946, true, 86, 66},     // "Bemerkungen"
        {Elementname(S::Montag), 950, 1034, true, 86, 66},         // "Montag"
        {Elementname(S::Dienstag), 1036, 1106, true, 86, 66},      // "Dienstag"
        {Elementname(S::Mittwoch), 1106, 1176, true, 86, 66},      // "Mittwoch"
        {Elementname(S::Donnerstag), 950, 1034, true, 68, 48},     // "Donnerstag"
        {Elementname(S::Freitag), 1036, 1106, true, 68, 48},       // "Freitag"
        {Elementname(S::Samstag), 1106, 1176, true, 68, 48},       // "Samstag"
        {Elementname(S::Sonntag), 950, 1034, true, 49, 29},        // "Sonntag"

        {Elementname(F::BetraNrHinweis), 6, 82, true, 63, 49},       // "o. BetraNr."
        {Elementname(F::AmGefunden), 86, 170, true, 63, 49},         // period found for "am:"
        {Elementname(F::BisGefunden), 174, 258, true, 63, 49},       // period found for "bis:"
        {Elementname(F::Gegenrichtung), 290, 384, true, 63, 40},     // "Gegenrichtung"
        {Elementname(F::Zeithinweis), 512, 650, true, 63, 49},       // "(hhmm) ohne Trennzeichen"
        {Elementname(F::FirmaBeschriftung), 434, 508, true, 58, 45}, // "Firma"
        {Elementname(S::Firma), 434, 530, true, 45, 24},             // company

        {Elementname(S::Auslegung), 6, 83, true, 39, 24},                   // "Auslegung"
        {Elementname(S::Betra), 85, 138, true, 39, 24},                     // "Betra"
        {Elementname(S::AuSend), 140, 205, true, 39, 24},                   // "AuSend"
        {Elementname(S::Bedarfszug), 207, 288, true, 39, 24},               // "Bedarfszug"
        {Elementname(S::Richtungswechsel), 290, 404, true, 39, 24},         // "Richtungswechsel"
        {Elementname(S::Speichern), 534, 646, true, 45, 22},                // "speichern"
        {Elementname(F::Loeschen), 650, 716, true, 45, 22},                 // "löschen"
        {Elementname(F::Zuruecksetzen), 720, 838, true, 45, 22},            // "Felder zurrücksetzen"
        {Elementname(F::Fahrplanende), 842, 924, true, 45, 22},             // end of the timetable period
        {Elementname(F::Ende), 1096, 1176, true, 45, 22},                   // "Ende"
        {Elementname(F::Status), 6, 806, true, 23, 10},                     // status line
        {Elementname(F::FahrplanendeBeschriftung), 810, 946, true, 23, 10}, // "Ende der Fahrplanperiode"
    };
    return plaetze;
}

Rechteck PlatzRechteck(const Platz& platz, int fensterhoehe)
{
    if (platz.vonUnten)
        return {platz.links, fensterhoehe - platz.oben, platz.rechts, fensterhoehe - platz.unten};
    return {platz.links, platz.oben, platz.rechts, platz.unten};
}

Kopfschrifthoehen KopfschriftenBerechnen(int schriftgroesse)
{
    return {schriftgroesse * 16 / 100, schriftgroesse * 25 / 100, schriftgroesse * 30 / 100};
}

namespace {

bool passt(const Textmessung& messen, int zellenhoehe, int breite, int hoehe)
{
    const Textmass mass = messen(zellenhoehe, breite);
    return mass.breite <= breite && mass.hoehe <= hoehe;
}

const Platz& statusplatz()
{
    for (const Platz& platz : Fensterplaetze())
        if (std::string_view(platz.name) == Elementname(Formularelement::Status))
            return platz;
    return Fensterplaetze().front();
}

} // namespace

int ZellenhoeheEinpassen(int gewuenscht, int breite, int hoehe, const Textmessung& messen)
{
    int zellenhoehe = gewuenscht;
    while (zellenhoehe > KleinsteZellenhoehe && !passt(messen, zellenhoehe, breite, hoehe))
        --zellenhoehe;
    return zellenhoehe;
}

Statuszeilenlage StatuszeileEinpassen(int fensterhoehe, int zellenhoehe, const Textmessung& messen)
{
    const Rechteck platz = PlatzRechteck(statusplatz(), fensterhoehe);
    if (passt(messen, zellenhoehe, platz.rechts - platz.links, platz.unten - platz.oben))
        return {platz, zellenhoehe};
    const Rechteck gross{platz.links, fensterhoehe - StatuszeileAbstandGross, platz.rechts, fensterhoehe};
    return {gross, ZellenhoeheEinpassen(zellenhoehe, gross.rechts - gross.links, gross.unten - gross.oben, messen)};
}
