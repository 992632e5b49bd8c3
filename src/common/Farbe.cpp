#include "common/Farbe.h"

#include <algorithm>
#include <cmath>

namespace {

// One channel of 0..255 as linear light.
double linear(int kanal)
{
    const double c = std::clamp(kanal, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double Leuchtdichte(const Farbe& f)
{
    return 0.2126 * linear(f.rot) + 0.7152 * linear(f.gruen) + 0.0722 * linear(f.blau);
}

bool IstDunkel(const Farbe& f)
{
    // The contrast ratio (L1 + 0.05) / (L2 + 0.05) against white and against black is equal at this luminance.
    const double gleichstand = std::sqrt(1.05 * 0.05) - 0.05;
    return Leuchtdichte(f) < gleichstand;
}

Farbe LesbareSchriftfarbe(const Farbe& schrift, const Farbe& hintergrund)
{
    if (schrift != hintergrund)
        return schrift;
    return IstDunkel(hintergrund) ? Weiss : Schwarz;
}
