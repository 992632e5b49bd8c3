#pragma once

#include <memory>
#include <optional>
#include <string>

#include "print/Drucker.h"
#include "print/Nachweisstempel.h"

// The printer of a sheet for the archive: one PDF/A document in memory, A4 portrait without margins, in colour,
// with the sheet's title, the program as its creator and, where the record of changes exists, where it stood. The archive puts the bytes into place itself, so a sheet
// is never left half written.
class Archivdrucker : public Drucker {
public:
    // The document's bytes once DokumentBeenden succeeded.
    virtual std::string Pdf() const = 0;
};

// Makes the printer of one sheet.
class Archivdruckerwahl {
public:
    virtual ~Archivdruckerwahl() = default;
    virtual std::unique_ptr<Archivdrucker> Erstellen(const std::string& titel,
                                                     const std::optional<Nachweisstempel>& stempel) = 0;
};
