#pragma once

// The window's own controls outside the entry form, each with the id it has always had. The id is the control's
// object name, by which the layout places it and tests, screen readers and the Windows window test find it; a name
// is only ever taken from here, so a mistyped one does not build.
enum class Fensterelement {
    Fenster,
    Menueleiste,
    Flaeche, // the client area below the menu bar
    Tagesliste,
    Stundentakt,
    // The top area.
    Datum,
    Heute,
    Wochentag,
    Vorschau,
    Vorschautage,
    VorschautageBeschriftung,
    OffeneVonGestern,
    Verspaetungen,
    BetrenZusammenfassen,
    Stellwerk,
    Titel,
    Warnzeile,
    TagZahl,
    TagBeschriftung,
    MonatZahl,
    MonatBeschriftung,
    Via1,
    Via2,
    Via3,
    Via4,
    Kopfmuster,
    Drucken,
    LeeresBlatt,
};

constexpr const char* Elementname(Fensterelement element)
{
    using E = Fensterelement;
    switch (element) {
    case E::Fenster: return "102";
    case E::Menueleiste: return "133";
    case E::Flaeche: return "Flaeche";
    case E::Tagesliste: return "1034";
    case E::Stundentakt: return "Stundentakt";
    case E::Datum: return "1035";
    case E::Heute: return "1043";
    case E::Wochentag: return "1127";
    case E::Vorschau: return "1041";
    case E::Vorschautage: return "1074";
    case E::VorschautageBeschriftung: return "Tage";
    case E::OffeneVonGestern: return "1126";
    case E::Verspaetungen: return "1103";
    case E::BetrenZusammenfassen: return "1104";
    case E::Stellwerk: return "1051";
    case E::Titel: return "1061";
    case E::Warnzeile: return "1062";
    case E::TagZahl: return "1065";
    case E::TagBeschriftung: return "1063";
    case E::MonatZahl: return "1066";
    case E::MonatBeschriftung: return "1064";
    case E::Via1: return "1134";
    case E::Via2: return "1135";
    case E::Via3: return "1136";
    case E::Via4: return "1137";
    case E::Kopfmuster: return "1138";
    case E::Drucken: return "1076";
    case E::LeeresBlatt: return "1100";
    }
    return "";
}
