#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Sha256.h"

// One event of the change record (<S>Aenderungsnachweis.dat) and its text. The format is written down in
// docs/architektur.md ("The change record").

// The kinds of change, as the record writes them (ISO 8859-1 through VorgangText).
enum class Vorgang {
    Gespeichert,
    Geaendert,
    Geloescht,
    Gefahren,
    NichtGefahren,
    BedarfszugEingelegt,
    BedarfszuegeBearbeitet,
    Ausgeschieden, // records past the retention period
    Zurueckgelesen,
    AusserhalbGeaendert,
    Beginn,
    NichtAusgefuehrt, // the change of the update before it never reached the file
    RueckgaengigGemacht, // an earlier event taken back ("Rückgängig"); its lines are that event's, inverted
};
std::string VorgangText(Vorgang vorgang);

// The SHA-256 a data file had after an event ("Tagesweiser.dat" or "Bedarfszug.dat", without the box's name).
struct Dateiwert {
    std::string datei;
    Sha256Wert wert{};
};

struct Nachweiseintrag {
    std::uint64_t nr = 0;
    std::string zeit;          // "DD.MM.YYYY HH:MM:SS", local time
    std::string rechner;       // computer name
    std::string benutzer;      // system user
    std::string namenszeichen; // the dispatcher's initials; empty until the handover fills them
    std::string vorgang;       // VorgangText of the kind, as it stands in the record
    std::string datei;         // "Tagesweiser.dat" or "Bedarfszug.dat"
    std::vector<std::string> entfernt;     // record lines removed, byte for byte
    std::vector<std::string> hinzugefuegt; // record lines added, byte for byte
    // The data files after the event. Empty for an event written together with the one after it in one update
    // (the records past the retention period dropped by a save): the file exists only after both.
    std::vector<Dateiwert> dateiwerte;
    Sha256Wert siegel{}; // the chain value
    // A write broken off (the program was killed) and completed at the next start; it changed no file.
    bool unvollstaendig = false;
};

// The event's text without its seal line, as the chain value covers it (every line ending CR LF).
std::string EintragText(const Nachweiseintrag& e);
// The chain value: SHA-256 over the previous event's value (32 bytes; all zero before the first) and the text.
Sha256Wert Kettenwert(const Sha256Wert& vorher, std::string_view text);
// The same with a hash object of the caller's, reused for many values.
Sha256Wert Kettenwert(Sha256& sha, const Sha256Wert& vorher, std::string_view text);
// A seal line without its CR LF: "Siegel <nr> <64 hex>"; false for any other line.
bool SiegelzeileLesen(std::string_view zeile, std::uint64_t& nr, Sha256Wert& wert);
// The seal line "Siegel <nr> <hex>" with CR LF.
std::string Siegelzeile(std::uint64_t nr, const Sha256Wert& siegel);
// The whole event as appended: text and seal line. e.siegel is ignored and computed from vorher.
std::string EintragVersiegeln(const Nachweiseintrag& e, const Sha256Wert& vorher, Sha256Wert* siegel = nullptr);

// One event's place in the chain: its number and chain value.
struct Kettenglied {
    std::uint64_t nr;
    Sha256Wert siegel;
};

// The record read from the front: its events and where it stops being sound.
struct Nachweisinhalt {
    std::vector<Nachweiseintrag> eintraege; // the sound events, in order (none when read for the chain only)
    std::vector<Kettenglied> glieder;       // the sound events' places in the chain, in order
    // 0 when every event holds; else the number of the first event that does not (its text or seal changed, an
    // event removed or inserted, a line not of the format). The events from there on are not in eintraege.
    std::uint64_t ersterFehler = 0;
    // The bytes after the last sound event that are the beginning of an event whose write broke off (empty when
    // there are none). Such a tail is completed by the next writer (NachweisAbschliessen).
    std::string abgebrochen;
    std::size_t abgebrochenAb = 0; // its byte offset
    Sha256Wert letzterWert{};      // the chain value of the last sound event; all zero for none
    std::string ausserhalbZeit;    // the time of the last sound event "außerhalb geändert"; empty for none
};

// The chain checked over the record's bytes piece by piece as they are read, so that a long record need not be held
// whole: NachweisZerlegen(inhalt, false) is this over one piece. Each event is checked against the chain value the
// event before it states, which holds exactly when the chain holds from the first event on; so a long piece's events
// are checked on several threads.
class Kettenpruefer {
public:
    // Checks the complete events at the front of bytes, which begin where the part taken by the calls before ended.
    // Returns how many bytes those events take (0 for none: a longer piece is needed); nothing once one failed.
    std::size_t Pruefen(std::string_view bytes);
    bool Gescheitert() const { return m_inhalt.ersterFehler != 0; }
    // After the last piece: rest, the bytes after the last complete event, at byte offset restAb, is a write
    // broken off or a failure.
    Nachweisinhalt Abschliessen(std::string_view rest, std::size_t restAb);

private:
    Nachweisinhalt m_inhalt;
};

// Reads the whole record. zeilen = false keeps the chain only (glieder, no eintraege: all the check needs), which is
// much faster; every event's text is checked all the same. Never throws on any input.
Nachweisinhalt NachweisZerlegen(std::string_view inhalt, bool zeilen = true);

// The same, handing each sound event to `ereignis` in order instead of keeping it (eintraege stays empty), so that a
// long record is gone through without holding all of it; without `ereignis`, as zeilen = false.
Nachweisinhalt NachweisDurchgehen(std::string_view inhalt, const std::function<void(Nachweiseintrag&)>& ereignis);

// Whether bytes can be the beginning of event nr's text as the writer writes it (trailing NUL bytes, which a power
// cut can leave, allowed): a write broken off rather than a change of the record.
bool AbgebrochenerAnfang(std::string_view rest, std::uint64_t nr);

// The line that ends the text of an event whose write broke off, before its seal.
inline constexpr const char* UnvollstaendigZeile = "Unvollst\xe4ndig";

// One event's text (without its seal line) read into e, lines included, as NachweisZerlegen reads each: for a reader
// that picks single events out of the record. False when the text is no event numbered nr.
bool EintragLesen(std::string_view text, std::uint64_t nr, Nachweiseintrag& e);
