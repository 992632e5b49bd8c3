#pragma once

#include <functional>
#include <string>
#include <vector>

#include "print/Drucker.h"
#include "print/Tagesblattdruck.h"

class Zeichenflaeche;

// The A4 page layout that the printed change record and an order's history share: on every page a title, the page
// number ("Seite n von m"), heading lines and a rule; below them the lines as they were set, in 0.1 mm from the
// printable area's top-left corner (the wide left margin is for the file's punch holes).

// A line of the page: its text, its kind (the kind gives font and height), how far in, and whether its text is
// ISO 8859-1 (as the headings) or UTF-8 (the history's "→" and "–").
struct Satzzeile {
    enum class Art { titel, kopf, text };
    std::string text;
    Art art = Art::text;
    int einzug = 0;
    bool utf8 = false;
};

// How lines that belong together are kept on a page: `folgend` lines of what comes after are counted with them; a
// block higher than a page begins on this page only when `mindestrest` lines fit still; `fortsetzung`, when not
// empty, is set again at the top of a page the block runs on to.
struct Blockregel {
    int folgend = 0;
    int mindestrest = 0;
    std::string fortsetzung; // ISO 8859-1, set in bold
};

class Seitensatz {
public:
    static constexpr int Zeilenabstand = 34; // one line of text
    static constexpr int Zwischenraum = 20;  // between two blocks

    // titel and kopfzeilen in ISO 8859-1. The first page is begun.
    Seitensatz(std::string titel, std::vector<std::string> kopfzeilen, const Druckformat& format);

    // The width a line has from the left margin to the right one.
    int Textbreite() const;

    // Sets one line where the last one ended.
    void Setzen(const Satzzeile& zeile);
    // Sets the lines together on one page by the rule; a new page begins where they do not fit.
    void Block(const std::vector<Satzzeile>& zeilen, const Blockregel& regel);
    // The room between two blocks.
    void Abstand() { m_y += Zwischenraum; }

    // Draws every page; the printer is on the first when called.
    void Zeichnen(Drucker& drucker, Zeichenflaeche& f) const;

private:
    struct Platz {
        Satzzeile zeile;
        int y;
    };

    void neueSeite();
    void kopfZeichnen(Zeichenflaeche& f, int seite) const;

    std::string m_titel;
    std::vector<std::string> m_kopfzeilen;
    int m_breite;
    int m_unten;
    int m_anfang;
    int m_y = 0;
    std::vector<std::vector<Platz>> m_seiten;
};

// Where a line too wide for its room is cut, given the rest of the text and the bytes of its longest prefix that
// fits (whole characters, at least one): the bytes of the part to set.
using Schnittregel = std::function<size_t(const std::string& rest, size_t passt)>;

// A UTF-8 text broken into lines no wider than breite (the first) and folgebreite (the further ones) in the text
// font, cut by the rule; a single character wider than the room stands alone.
std::vector<std::string> Umbrechen(Zeichenflaeche& f, const std::string& utf8, int breite, int folgebreite,
                                   const Schnittregel& schnitt);

// Prints a document of such pages: `setzen` lays the lines out, then the pages are drawn.
Druckergebnis SeitensatzDrucken(Drucker& drucker, const std::string& dokument, std::string titel,
                                std::vector<std::string> kopfzeilen,
                                const std::function<void(Seitensatz&, Zeichenflaeche&)>& setzen);
