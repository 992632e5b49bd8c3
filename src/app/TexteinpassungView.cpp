/*
 * Connects the layout rules, which calculate with cell heights, to Qt's fonts and labels. Both
 * public functions for labels take the same path: Schriftwahl turns a height into a font, Messung
 * measures the text with it, the layout rule picks the height, and schriftSetzen applies it.
 * Measuring and setting use the same Schriftwahl, so the font shown is the one that was measured.
 */
#include "app/TexteinpassungView.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>

#include "app/Fensteraufteilung.h"

// Measures the family at 100 pixels and scales in proportion: if that font is 125 high, a cell
// height of 20 gives 20 * 100 / 125 = 16 pixels. The result is at least 1, as Qt rejects a pixel
// size of 0 or less.
int PixelgroesseFuerZellenhoehe(const QFont& basis, int zellenhoehe)
{
    QFont probe = basis;
    probe.setPixelSize(100);
    const qreal hoehe = QFontMetricsF(probe).height();
    // A font that reports no height would mean a division by zero; the cell height then serves as
    // the pixel size.
    if (hoehe <= 0)
        return qMax(1, zellenhoehe);
    return qMax(1, qRound(zellenhoehe * 100.0 / hoehe));
}

namespace {

// The font of a cell height: the wanted font itself at its own height, else its family at that height.
class Schriftwahl {
public:
    explicit Schriftwahl(const QFont& gewuenscht) : m_gewuenscht(gewuenscht), m_hoehe(QFontMetrics(gewuenscht).height())
    {
    }
    int Hoehe() const { return m_hoehe; }
    QFont Schrift(int zellenhoehe) const
    {
        // Never enlarges: from its own height upwards the wanted font is returned untouched, with
        // its size as it was given.
        if (zellenhoehe >= m_hoehe)
            return m_gewuenscht;
        QFont f = m_gewuenscht;
        f.setPixelSize(PixelgroesseFuerZellenhoehe(m_gewuenscht, zellenhoehe));
        return f;
    }

private:
    QFont m_gewuenscht;
    int m_hoehe;
};

// Measures the label's text as the label paints it: its alignment, wrapped where it wraps.
Textmessung Messung(const QLabel& label, const Schriftwahl& wahl)
{
    // Holds references to both arguments, so the function may be used only while they live; the
    // callers use it within their own call.
    return [&label, &wahl](int zellenhoehe, int breite) {
        const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
        // The width limits the lines, while 1 << 20 (1048576) pixels of height leave room for any
        // wrapped text. Text that does not wrap can come out wider than `breite`, which shows that
        // it does not fit.
        const QRect r =
            QFontMetrics(wahl.Schrift(zellenhoehe)).boundingRect(QRect(0, 0, breite, 1 << 20), flags, label.text());
        return Textmass{r.width(), r.height()};
    };
}

void schriftSetzen(QLabel& label, const Schriftwahl& wahl, int zellenhoehe, bool geerbt)
{
    if (geerbt && zellenhoehe >= wahl.Hoehe()) {
        // Back to the inherited font, so that a new system font still reaches the label.
        if (label.testAttribute(Qt::WA_SetFont))
            label.setFont(QFont());
        return;
    }
    const QFont schrift = wahl.Schrift(zellenhoehe);
    // A label without a font of its own gets one even if it looks the same, as it would otherwise
    // follow its parent's font. An equal own font is not set again, which spares a font change
    // event.
    if (!label.testAttribute(Qt::WA_SetFont) || label.font() != schrift)
        label.setFont(schrift);
}

} // namespace

// Measures against the contents rectangle as it is now, so the label must have its final geometry
// before this call.
void SchriftEinpassen(QLabel& label, const QFont& gewuenscht, Schriftherkunft herkunft)
{
    const Schriftwahl wahl(gewuenscht);
    const QRect raum = label.contentsRect();
    const int hoehe = ZellenhoeheEinpassen(wahl.Hoehe(), raum.width(), raum.height(), Messung(label, wahl));
    schriftSetzen(label, wahl, hoehe, herkunft == Schriftherkunft::Geerbt);
}

void StatuszeileAnordnen(QLabel& status, const QFont& basis, int fensterhoehe)
{
    const Schriftwahl wahl(basis);
    const Statuszeilenlage lage = StatuszeileEinpassen(fensterhoehe, wahl.Hoehe(), Messung(status, wahl));
    // The right and bottom edges are exclusive: from 10 to 110 is a width of 100.
    const QRect platz(lage.platz.links, lage.platz.oben, lage.platz.rechts - lage.platz.links,
                      lage.platz.unten - lage.platz.oben);
    if (status.geometry() != platz)
        status.setGeometry(platz);
    // The base font is the inherited one, so a text that fits at full height leaves the label
    // inheriting it.
    schriftSetzen(status, wahl, lage.zellenhoehe, true);
}
