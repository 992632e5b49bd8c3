#pragma once

class QFont;
class QLabel;

// Fits the text of a label to its control with the rules of the window layout: the font is made smaller until the
// whole text fits, never clipped.

// The pixel size that gives a font of the family of `basis` the cell height `zellenhoehe` (ascent plus descent),
// as a font height is given in the settings.
int PixelgroesseFuerZellenhoehe(const QFont& basis, int zellenhoehe);

// Gives `label` the font `gewuenscht`, or the same font at the largest smaller cell height at which its whole text
// (wrapped where the label wraps) fits its contents rectangle. A Geerbt font is the one the label inherits: the label
// keeps inheriting it while it fits.
enum class Schriftherkunft { Eigen, Geerbt };
void SchriftEinpassen(QLabel& label, const QFont& gewuenscht, Schriftherkunft herkunft = Schriftherkunft::Eigen);

// Places the status line in the client area of height `fensterhoehe` and chooses its font (the inherited `basis`
// or a smaller one) so that its whole text shows.
void StatuszeileAnordnen(QLabel& status, const QFont& basis, int fensterhoehe);
