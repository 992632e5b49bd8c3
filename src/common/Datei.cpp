/*
 * Bytes for a safe replacement pass through a buffer into a temporary file, and only the rename in
 * Abschliessen makes them visible under the target name. The first failure stays in m_fehler: it
 * stops further writes and keeps the rename from happening. Whole files are read into memory
 * through DateiLesen, and their text can be cut into lines without copying it.
 */
#include "common/Datei.h"

#include <cerrno>

// The parts of the safe file that are the same on every system; opening, flushing, replacing and discarding are the
// system's own (DateiPosix.cpp, DateiWindows.cpp).
SichereDatei::SichereDatei(std::filesystem::path ziel, std::filesystem::path temporaer)
    : m_ziel(std::move(ziel)), m_temporaer(std::move(temporaer))
{
}

SichereDatei::~SichereDatei()
{
    if (m_datei.Offen())
        Verwerfen();
}

void SichereDatei::neuBeginnen()
{
    m_fehler.reset();
    m_ersetzt = false;
    m_puffer.clear();
}

void SichereDatei::fehler(int code)
{
    fehler(Dateiergebnis::Fehler(code));
}

// Only the first failure counts; a success changes nothing.
void SichereDatei::fehler(const Dateiergebnis& ergebnis)
{
    if (!m_fehler && !ergebnis)
        m_fehler = ergebnis;
}

Dateiergebnis SichereDatei::Abschliessen()
{
    // After a failed Oeffnen the caller still gets that first error, because EBADF is recorded
    // only when there is none yet.
    if (!m_datei.Offen()) {
        fehler(EBADF);
        return Fehler();
    }
    puffernLeeren();
    if (!m_fehler)
        fehler(aufDatentraeger());
    // The file is closed even after a failure, and before the rename, so an error reported only by
    // the close still keeps the target untouched.
    fehler(m_datei.Schliessen());
    if (!m_fehler)
        fehler(DateiUmbenennen(m_temporaer, m_ziel));
    if (m_fehler) {
        temporaerEntfernen();
        return Fehler();
    }
    // Set before the folder flush: from here on the target has the new content, even if the result
    // is a failure.
    m_ersetzt = true;
    fehler(umbenennungSichern());
    return Fehler();
}

void SichereDatei::Verwerfen()
{
    if (m_datei.Offen()) {
        m_datei.Schliessen();
        temporaerEntfernen();
    }
    m_puffer.clear();
}

void SichereDatei::Schreiben(const char* bytes, size_t anzahl)
{
    if (m_fehler || !m_datei.Offen())
        return;
    m_puffer.append(bytes, anzahl);
    if (m_puffer.size() >= PufferGroesse)
        puffernLeeren();
}

Dateiergebnis DateiErsetzen(const std::filesystem::path& ziel, const std::string& inhalt)
{
    std::filesystem::path temporaer = ziel;
    temporaer += ".tmp";
    SichereDatei datei(ziel, temporaer);
    if (const Dateiergebnis geoeffnet = datei.Oeffnen(); !geoeffnet)
        return geoeffnet;
    datei.Schreiben(inhalt);
    return datei.Abschliessen();
}

Lesestrom::Lesestrom(const std::filesystem::path& pfad)
{
    std::string inhalt;
    m_ergebnis = DateiLesen(pfad, inhalt);
    if (m_ergebnis)
        str(std::move(inhalt));
    else
        setstate(std::ios::failbit);
}

bool NaechsteZeile(const std::string& inhalt, size_t& anfang, std::string_view& zeile)
{
    if (anfang >= inhalt.size())
        return false;
    size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos)
        ende = inhalt.size();
    size_t laenge = ende - anfang;
    if (laenge > 0 && inhalt[anfang + laenge - 1] == '\r')
        --laenge;
    // The view points into inhalt and holds only while that is unchanged. For "a\r\nb" the first
    // call gives "a" and moves anfang to 3, the second gives "b" and moves it to 5, the third
    // returns false.
    zeile = std::string_view(inhalt.data() + anfang, laenge);
    anfang = ende + 1;
    return true;
}
