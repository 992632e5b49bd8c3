/*
 * Removes and adds the "&" mark of captions.
 */
#include "widgets/Zugriffstasten.h"

QString OhneZugriffstaste(const QString& beschriftung)
{
    QString text;
    text.reserve(beschriftung.size());
    for (qsizetype i = 0; i < beschriftung.size(); ++i) {
        // The character after "&" is taken unexamined, so "&&" gives "&"; a lone "&" at the end
        // stays.
        if (beschriftung[i] == QLatin1Char('&') && i + 1 < beschriftung.size())
            ++i;
        text += beschriftung[i];
    }
    return text;
}

QString MitZugriffstaste(const QString& text, QChar taste)
{
    QString beschriftung = text;
    // Doubled before the mark goes in: "A&B" with "b" becomes "A&&&B".
    beschriftung.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype stelle = beschriftung.indexOf(taste, 0, Qt::CaseInsensitive);
    if (stelle >= 0)
        beschriftung.insert(stelle, QLatin1Char('&'));
    return beschriftung;
}
