/*
 * Moves the train-number colours and their rules between the settings and the state of a dialog's
 * controls. Farbpaare is the single list of the control settings, used for showing, taking over,
 * remembering and restoring them; the colours themselves are changed directly in the settings
 * through KnopfFarbe. FarbstandMerken must run before the first change if FarbstandZuruecksetzen
 * is to undo it.
 */
#include "config/Zugnummernfarben.h"

#include "common/Umgebung.h"
#include "masterlists/Stammlisten.h"

namespace {

// Each setting of the dialog with its control, written once for both directions: `kopieren(setting, control)`.
template <class E, class S, class Kopieren> void Farbpaare(E& e, S& s, Kopieren kopieren)
{
    // The controls set the count, so KeyVia needs at least as many entries as `via`.
    for (std::size_t i = 0; i < s.via.size(); ++i)
        kopieren(e.KeyVia[i], s.via[i]);
    kopieren(e.KopfueberschreibtVia, s.kopfUeberschreibtVia);
    kopieren(e.AuSendueberschreibtVia, s.auSendUeberschreibtVia);
    kopieren(e.AuSendueberschreibtKopfmacher, s.auSendUeberschreibtKopf);
    kopieren(e.ViaFarbenDrucken, s.viaFarbenDrucken);
    kopieren(e.Kopfmacherunterstreichen, s.kopfUnterstreichen);
    kopieren(e.auSendZugnummerrot, s.auSendRot);
}

} // namespace

Farbsteuerung FarbsteuerungZeigen(const Einstellungen& e)
{
    Farbsteuerung s;
    // The source is const in both lambdas, so copying in the wrong direction does not compile.
    Farbpaare(e, s, [](const auto& einstellung, auto& steuerung) { steuerung = einstellung; });
    return s;
}

void FarbsteuerungUebernehmen(const Farbsteuerung& s, Einstellungen& e)
{
    Farbpaare(e, s, [](auto& einstellung, const auto& steuerung) { einstellung = steuerung; });
}

bool UebernimmtSofort(int steuerelement)
{
    return (steuerelement >= 1119 && steuerelement <= 1122) || steuerelement == 1112;
}

// The numbers do not follow the array order (1103 is index 1, 1102 is index 2), so the index
// cannot be calculated. The pointer leads into `e` and lives no longer than it.
Farbe* KnopfFarbe(Einstellungen& e, int knopf)
{
    switch (knopf) {
    case 1100: return &e.HintergrundfarbeKopf;
    case 1110: return &e.SchriftfarbeKopf;
    case 1101: return &e.HintergrundfarbeVia[0];
    case 1103: return &e.HintergrundfarbeVia[1];
    case 1102: return &e.HintergrundfarbeVia[2];
    case 1104: return &e.HintergrundfarbeVia[3];
    case 1111: return &e.SchriftfarbeVia[0];
    case 1116: return &e.SchriftfarbeVia[1];
    case 1117: return &e.SchriftfarbeVia[2];
    case 1118: return &e.SchriftfarbeVia[3];
    default: return nullptr;
    }
}

bool FarbknopfGeklickt(Einstellungen& e, const Farbsteuerung& zustand, int knopf, Farbwahl& wahl)
{
    Farbe* ziel = KnopfFarbe(e, knopf);
    if (!ziel)
        return false;
    // Runs before the colour is chosen, so the state of the controls stays in `e` even when the
    // choice is cancelled and the result is false.
    FarbsteuerungUebernehmen(zustand, e);
    const std::optional<Farbe> farbe = wahl.FarbeWaehlen(*ziel);
    if (!farbe)
        return false;
    *ziel = *farbe;
    return true;
}

// `regel` must be 0 for the head or 1 to 4 for the via entries, which lie at index 0 to 3. Only
// the font colour may be adjusted for legibility; the background stays as set.
Beschriftungsfarbe Regelfarben(const Einstellungen& e, int regel)
{
    const Beschriftungsfarbe gesetzt =
        regel == 0 ? Beschriftungsfarbe{e.SchriftfarbeKopf, e.HintergrundfarbeKopf}
                   : Beschriftungsfarbe{e.SchriftfarbeVia[regel - 1], e.HintergrundfarbeVia[regel - 1]};
    return {LesbareSchriftfarbe(gesetzt.schrift, gesetzt.hintergrund), gesetzt.hintergrund};
}

Farbstand FarbstandMerken(const Einstellungen& e)
{
    Farbstand stand{e.HintergrundfarbeKopf, e.SchriftfarbeKopf, {}, {}, FarbsteuerungZeigen(e)};
    for (std::size_t i = 0; i < stand.viaHintergrund.size(); ++i) {
        stand.viaHintergrund[i] = e.HintergrundfarbeVia[i];
        stand.viaSchrift[i] = e.SchriftfarbeVia[i];
    }
    return stand;
}

// Puts back the colours and the settings listed in Farbpaare; other settings, such as
// Kopfmacherblau, keep their present value.
void FarbstandZuruecksetzen(const Farbstand& stand, Einstellungen& e)
{
    e.HintergrundfarbeKopf = stand.kopfHintergrund;
    e.SchriftfarbeKopf = stand.kopfSchrift;
    for (std::size_t i = 0; i < stand.viaHintergrund.size(); ++i) {
        e.HintergrundfarbeVia[i] = stand.viaHintergrund[i];
        e.SchriftfarbeVia[i] = stand.viaSchrift[i];
    }
    FarbsteuerungUebernehmen(stand.steuerung, e);
}

Beschriftungsfarbe BeschriftungsfarbeVon(const Einstellungen& e, int beschriftung)
{
    // 1105 gives rule 0, the head; 1107 gives rule 2, the via entry at index 1. Other labels are
    // black on white.
    if (beschriftung >= 1105 && beschriftung <= 1109)
        return Regelfarben(e, beschriftung - 1105);
    return {Schwarz, Weiss};
}

std::vector<std::string> ViaAuswahl(const Umgebung& umgebung)
{
    return StammlisteLesen(umgebung, Stammliste::Via);
}
