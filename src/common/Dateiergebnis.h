#pragma once

#include <string>

// What the logic tells apart of a failed file operation.
enum class Dateifehler {
    Keiner,            // the operation succeeded
    NichtGefunden,     // ENOENT
    Ordner,            // EISDIR: a folder where a file was meant
    Vorhanden,         // EEXIST: the target exists already
    KeineBerechtigung, // EACCES, EPERM
    Voll,              // ENOSPC, EDQUOT
    Schreibgeschuetzt, // EROFS
    Geraet,            // EIO, ENXIO, ENODEV, ENOMEDIUM: the drive is not ready
    Besetzt,           // EWOULDBLOCK: another holder kept a lock
    Sonstiger,
};

// The result of every file operation: success, or the system's error number (those of <cerrno> on every system; the
// Windows implementation maps its own codes onto them). A caller tests it as a bool (true on success), tells the kinds
// apart with Art, writes Code and Systemgrund to the log and Grund into a message.
class Dateiergebnis {
public:
    Dateiergebnis() = default;
    // The result of an operation that reported the error number; 0 is success.
    static Dateiergebnis AusCode(int code) { return Dateiergebnis(code); }
    // A failure with the error number; without one (0) it counts as EIO.
    static Dateiergebnis Fehler(int code) { return Dateiergebnis(code != 0 ? code : eio()); }

    explicit operator bool() const { return m_code == 0; }
    Dateifehler Art() const;
    bool Ist(Dateifehler art) const { return Art() == art; }
    // The error number as the log lines write it (" Fehlercode: 2"); 0 on success.
    int Code() const { return m_code; }
    // The reason a message tells (ISO 8859-1, see Meldungsgrund).
    std::string Grund() const;
    // The system's own text as the log keeps it (see Fehlergrund).
    std::string Systemgrund() const;

private:
    explicit Dateiergebnis(int code) : m_code(code) {}
    static int eio();

    int m_code = 0;
};

// The system's reason for an error number as the log writes it: the system's own text (that of EIO for 0). Log lines
// keep these bytes; messages tell the reason with Meldungsgrund.
std::string Fehlergrund(int fehlercode);

// The reason for an error number as a message tells it (ISO 8859-1): the common reasons in German ("Datei oder Ordner
// nicht gefunden", "ist ein Ordner", "keine Berechtigung", "Datenträger voll", "Datenträger schreibgeschützt",
// "Gerät nicht bereit oder Ein-/Ausgabefehler", the last also for 0), any other by the system's text.
std::string Meldungsgrund(int fehlercode);
