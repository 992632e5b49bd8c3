#pragma once

#include <string>

#include <QDateTime>
#include <QString>

#include "common/COleDateTime.h"

// Conversions at the boundary between the logic (ISO 8859-1 texts, COleDateTime) and Qt.

inline QString QText(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// Characters outside ISO 8859-1 become "?", as the files could not hold them.
inline std::string Latin1Text(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Date pickers hold wall-clock values in UTC so that no daylight-saving gap shifts a time of day.
inline QDateTime QDatumZeit(const COleDateTime& wert)
{
    if (!wert.IstGueltig())
        return {};
    return QDateTime(QDate(wert.Jahr(), wert.Monat(), wert.Tag()), QTime(wert.Stunde(), wert.Minute(), wert.Sekunde()),
                     Qt::UTC);
}

inline COleDateTime OleDatumZeit(const QDateTime& wert)
{
    if (!wert.isValid())
        return COleDateTime(0.0, COleDateTime::invalid);
    const QDate d = wert.date();
    const QTime t = wert.time();
    return COleDateTime::Datum(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second());
}
