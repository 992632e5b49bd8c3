#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "common/COleDateTime.h"

// One order about train traffic, as recorded in the entries file and the on-demand trains file.
// Texts are ISO 8859-1. A record with an empty Zugnummer stands for no record (end of the data).
struct Einlegung {
    COleDateTime Bis;
    COleDateTime Am;
    std::string Ankunft;
    std::string Abfahrt;
    std::string Zugnummer;
    bool Auslegung = false;
    bool Bedarfszug = false;
    bool Betra = false;
    bool Montag = false;
    bool Dienstag = false;
    bool Mittwoch = false;
    bool Donnerstag = false;
    bool Freitag = false;
    bool Samstag = false;
    bool Sonntag = false;
    std::string Geschwindigkeit;
    std::string Bemerkungen;
    std::string Firma;
    std::string Von;
    std::string Nach;
    std::string Via;
    std::string Gleis;
    bool Richtungswechsel = false;
    bool AuSend = false;
    std::string Fahrzeug;
    bool Gefunden = false; // set by the lookups, never stored
    std::string Laenge;
    std::string Gefahren; // run marks: "%d.%m.%Y|" per day

    // The running-day flag for a weekday 0 = Sonntag ... 6 = Samstag; false for any other number.
    bool Verkehrstag(int wochentag) const;
    bool& VerkehrstagFlag(int wochentag);

    // The same order: every stored field equal (dates by status and day value). Gefunden tells how a lookup came to
    // the record and is no part of it.
    bool operator==(const Einlegung& b) const;
    bool operator!=(const Einlegung& b) const { return !(*this == b); }
};

// A flag field is set when it is not empty.
inline bool IstGesetzt(const std::string& feld)
{
    return !feld.empty();
}

// A line (without its line end) cut short, as a broken copy or an editor leaves it: not empty, but fewer than the 27
// fields of a record. Its tail would be read as run marks, so readers pass over it and the store update keeps it as
// it stands.
bool ZeileGekuerzt(std::string_view zeile);

// The record held by one line (without its line end).
Einlegung EinlegungAusZeile(const std::string& zeile);
// The line for a record, without its line end.
std::string EinlegungZeile(const Einlegung& e);

// Reads the next line of a data file; at the end of the file a record with an empty Zugnummer.
// CR LF and a lone LF both end a line.
Einlegung EinlegungLesen(std::istream& datei);
// Writes the record's line with CR LF; false when the stream failed.
bool EinlegungSchreiben(std::ostream& datei, const Einlegung& e);

// Reads one line without its line end (CR LF or LF); false at the end of the stream.
bool ZeileLesen(std::istream& datei, std::string& zeile);
