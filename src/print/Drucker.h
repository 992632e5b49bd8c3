#pragma once

#include <memory>
#include <string>

class Zeichenflaeche;

// What the day sheet needs to know of a printer.
struct Druckformat {
    double breiteMm = 210.0; // width of the printable area
    double hoeheMm = 297.0;  // height of the printable area
    bool farbig = true;      // prints colour; a printer of grey scales only does not
};

// A printer chosen in the print dialog. Its canvas draws in 0.1 mm from the top-left corner of the printable area.
class Drucker {
public:
    virtual ~Drucker() = default;
    virtual Druckformat Format() const = 0;
    // Starts the document and its first page; nothing when the printer refuses it.
    virtual Zeichenflaeche* DokumentBeginnen(const std::string& name) = 0;
    virtual void NeueSeite() = 0;
    // Ends the last page and the document. False when the printer or file reports a failure.
    virtual bool DokumentBeenden() = 0;
};

// The print dialog: the printer chosen, or nothing when it was cancelled.
class Druckerwahl {
public:
    virtual ~Druckerwahl() = default;
    virtual std::unique_ptr<Drucker> Waehlen() = 0;
    // Whether the system has a printer at all; without one the sheet is offered as a PDF file.
    virtual bool DruckerVorhanden() const { return true; }
    // A PDF file chosen in a save dialog (the suggested name given), or nothing when it was cancelled.
    virtual std::unique_ptr<Drucker> PdfWaehlen(const std::string& /*vorschlag*/) { return nullptr; }
};
