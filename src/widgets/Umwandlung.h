#pragma once

#include <filesystem>
#include <string>

#include <QDateTime>
#include <QFile>
#include <QString>

#include "common/COleDateTime.h"

// Conversions at the boundary between the logic (ISO 8859-1 texts, COleDateTime) and Qt.

inline QString QText(const std::string& latin1)
{
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.length()));
}

// The form's texts cross the widget edge in UTF-8: every character the widget holds reaches the logic, which
// decides whether the files can take it.
inline QString QUtf8(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.length()));
}

inline std::string Utf8Text(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Characters outside ISO 8859-1 become "?", as the files could not hold them.
inline std::string Latin1Text(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.length()));
}

// Paths as Qt names them: the file system's bytes on Linux, UTF-16 on Windows.
inline QString QPfad(const std::filesystem::path& pfad)
{
#ifdef _WIN32
    return QString::fromStdWString(pfad.native());
#else
    return QFile::decodeName(pfad.c_str());
#endif
}

inline std::filesystem::path StdPfad(const QString& pfad)
{
#ifdef _WIN32
    return std::filesystem::path(pfad.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(pfad).toStdString());
#endif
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
