#pragma once

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>

// The width a window needs for its whole caption in the title bar: the text in the title bar's font (taken bold, as
// several desktops draw it) and room for the window icon, the close box and the edges. A small dialog that sizes
// itself to its controls would otherwise show its caption cut ("Schri…e in %").
inline int TitelleistenBreite(const QWidget& fenster, const QString& titel)
{
    QFont schrift = QApplication::font("QMdiSubWindowTitleBar");
    if (fenster.font().pointSizeF() > schrift.pointSizeF())
        schrift = fenster.font();
    schrift.setBold(true);
    const int text = QFontMetrics(schrift).horizontalAdvance(titel);
    const int leiste = std::max(fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster),
                                QFontMetrics(schrift).height() + 8);
    return text + 4 * leiste;
}
