#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include "store/Nachweisbefund.h"
#include "store/Nachweiseintrag.h"

class Umgebung;

// The change record of a program folder: <S>Aenderungsnachweis.dat. Every command that changes the entries file or
// the on-demand trains file appends its event, written and flushed under the writer lock before the data file is
// replaced. The program only appends; it never rewrites or shortens it.

std::filesystem::path NachweisPfad(const Umgebung& umgebung);
// The data files the record covers: the names events carry, and their paths in the folder.
inline constexpr const char* NachweisdateiEintraege = "Tagesweiser.dat";
inline constexpr const char* NachweisdateiBedarfszuege = "Bedarfszug.dat";
std::filesystem::path NachweisDatenpfad(const Umgebung& umgebung, const std::string& datei);

// The end of the record: the last running number and chain value, read from its tail only (fast).
struct Nachweisstand {
    bool vorhanden = false; // the file exists
    std::uint64_t nr = 0;   // 0 for an empty or missing record
    Sha256Wert siegel{};
    std::vector<Dateiwert> dateiwerte; // of the last event that carries them
    bool abgebrochen = false;          // a write broke off after it (completed by the next writer)
};
Nachweisstand NachweisstandLesen(const Umgebung& umgebung);

// The record's sound events, from the front; nothing when it cannot be read.
std::optional<Nachweisinhalt> NachweisLesen(const Umgebung& umgebung, bool zeilen = true);

// One change as the store hands it to the record: which file, what kind, the lines removed and added.
struct Nachweisaenderung {
    Vorgang vorgang = Vorgang::Gespeichert;
    std::string datei; // NachweisdateiEintraege or NachweisdateiBedarfszuege
    std::vector<std::string> entfernt;
    std::vector<std::string> hinzugefuegt;
    std::uint64_t bezug = 0; // the event it takes back: the kind then reads "rückgängig gemacht (Eintrag N)"
};

// The lines removed and added between two contents of a data file, as multisets (blank lines are no record).
void Zeilenunterschied(const std::string& alt, const std::string& neu, std::vector<std::string>& entfernt,
                       std::vector<std::string>& hinzugefuegt);

// The store's side, under the writer lock (the caller holds it). The record is first brought in step with the data
// files (NachweisAbgleichen), then the events are appended and flushed; only then may the caller replace the file.
class Nachweisschreiber {
public:
    // melden = false: failures are only in Befunde, for a caller that tells the user itself.
    explicit Nachweisschreiber(Umgebung& umgebung, bool melden = true);

    // Brings the record in step with the files as they are now: a write broken off is completed, a change of a
    // previous command that never reached its file is recorded as not carried out, a file changed outside as
    // "außerhalb geändert", a missing record begins with "Beginn". datei/inhalt: a data file's content the caller
    // read already (saves reading it again). False, with the user told, when the record cannot be written.
    bool Abgleichen(const std::string& datei = std::string(), const std::string* inhalt = nullptr);

    // Appends the changes as events (one append, one flush); neuerInhalt is the content the changed file will have.
    // Changes without lines are left out. False, with the user told and the record as it was, when the record
    // cannot be written (disk full, read-only): the caller must then not change the file.
    bool Aufzeichnen(const std::vector<Nachweisaenderung>& aenderungen, const std::string& neuerInhalt);
    // The number of the event of the change the last Aufzeichnen appended (the last of its events), 0 for none:
    // what a window remembers as its last change, to offer taking it back.
    std::uint64_t Eintrag() const { return m_eintrag; }

    // Appends an event that changes no file (the shift handover): no Datei, no lines, the files' values as they
    // are, so that the record's tail stays as after a whole update. False, with the user told, as Aufzeichnen.
    bool Vermerken(const std::string& vorgang);

    // What Abgleichen recorded (a write completed, not carried out, outside change, Beginn) or could not.
    const std::vector<Nachweisbefund>& Befunde() const { return m_befunde; }

private:
    bool anhaengen(std::vector<Nachweiseintrag>& eintraege);
    void schreibfehler(int code);
    bool beginnen();
    bool abgebrochenAbschliessen();
    bool nachspielenUndVermerken(const std::vector<std::string>& abweichend, const std::vector<std::string>& inhalte);
    Nachweiseintrag neuerEintrag(Vorgang vorgang, const std::string& datei) const;

    Umgebung& m_umgebung;
    bool m_melden;
    Nachweisstand m_stand;
    std::vector<Dateiwert> m_werte; // the data files now
    bool m_abgeglichen = false;
    std::uint64_t m_eintrag = 0;
    std::vector<Nachweisbefund> m_befunde;
};

// The data files' lines as the record's events give them: replayed from the first event, line -> how often.
// An update's events count once its last one (the one with the files' values) is there; a write broken off and the
// events before it in its update count for nothing.
struct Nachweisstaende {
    std::map<std::string, std::unordered_map<std::string, long>> jetzt;      // after the last update
    std::map<std::string, std::unordered_map<std::string, long>> vorLetztem; // before it
    std::uint64_t letzteNr = 0; // the number of the last update's last event; 0 for none
};
Nachweisstaende NachweisNachspielen(const Nachweisinhalt& inhalt);

// A data file's content for the record: its bytes, a missing file as empty; false when it exists but cannot be read.
bool DatendateiLesen(const Umgebung& umgebung, const std::string& datei, std::string& inhalt, int& fehlercode);

// The message when the record cannot be written (ISO 8859-1); nothing was changed.
std::string NachweisSchreibfehlerText(const Umgebung& umgebung, int fehlercode);
