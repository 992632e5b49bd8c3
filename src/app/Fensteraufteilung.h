#pragma once

#include <array>
#include <functional>
#include <vector>

#include "common/Geometrie.h"

// Where the controls of the main window lie, in pixels of its client area (below the menu bar). The top area keeps
// its place; the list fills the middle; the entry form keeps its distance from the bottom edge.

// The client size the window is designed for; column widths scale with the width relative to it.
inline constexpr int Entwurfsbreite = 1180;
inline constexpr int Entwurfshoehe = 720;

// The list's top edge with the painted form heading above it, and with the heading reduced to one band.
inline constexpr int ListenobenMitKopf = 143;
inline constexpr int ListenobenOhneKopf = 90;
// Distance of the list's bottom edge from the bottom of the client area.
inline constexpr int ListenabstandUnten = 107;
// Hiding the heading moves the list up by this much, showing it moves it down again.
inline constexpr int Kopfverschiebung = ListenobenMitKopf - ListenobenOhneKopf;

// The narrowest window the user can size: a narrower one is widened to this when the sizing ends.
inline constexpr int Mindestbreite = 1000;
// The width a window keeps when the user has finished sizing it to `breite`.
int BreiteNachGroessenaenderung(int breite);

// Base widths of the 19 list columns; 11 and 18 are hidden.
inline constexpr std::array<int, 19> Spaltengrundbreiten{40, 70, 70,  60, 60, 100, 100, 35, 40, 50,
                                                         70, 0,  400, 10, 10, 10,  10,  15, 0};

// Width of a list column for a client width: columns 0 to 12 scale with width / 1180 (cut toward zero),
// 13 to 18 keep their base width.
int Spaltenbreite(int spalte, int fensterbreite);
// The same for the font size Schriftgroesse (percent): above 100 every base width grows with the list font as well,
// so a cell holds at 150 % what it holds at 100 %; the list then scrolls sideways. Up to 100 nothing changes.
int Spaltenbreite(int spalte, int fensterbreite, int schriftgroesse);

// The list's rectangle: the full width, from its top edge (heading shown or not) to 107 pixels above the bottom.
Rechteck Listenrechteck(int fensterbreite, int fensterhoehe, bool mitKopf);

// The place of one control. Controls of the top area count from the top; those of the entry form count their top
// and bottom edges up from the bottom edge of the client area.
struct Platz {
    const char* name; // object name of the control (its id)
    int links;
    int rechts;
    bool vonUnten;
    int oben;  // from the top, or the distance of the top edge from the bottom
    int unten; // from the top, or the distance of the bottom edge from the bottom
};

// Every placed control except the list.
const std::vector<Platz>& Fensterplaetze();
// The rectangle of a place at a client height.
Rechteck PlatzRechteck(const Platz& platz, int fensterhoehe);

// Cell heights of the three heading fonts for the setting Schriftgroesse (percent; integer arithmetic, cut toward
// zero): the warning line 1062, the signal-box name 1051 with day and month 1065/1066, the form title 1061.
struct Kopfschrifthoehen {
    int warnzeile;
    int stellwerk;
    int titel;
};
Kopfschrifthoehen KopfschriftenBerechnen(int schriftgroesse);

// The room a text takes at a font of the given cell height, wrapped at `breite` where its control wraps; the window
// measures it with the real font.
struct Textmass {
    int breite = 0;
    int hoehe = 0;
};
using Textmessung = std::function<Textmass(int zellenhoehe, int breite)>;

// The smallest cell height a text is made smaller to; below it no text is readable anyway.
inline constexpr int KleinsteZellenhoehe = 4;

// The cell height a text of a heading control is shown at: the one asked for while the whole text fits the room
// (`breite` x `hoehe`), else the largest smaller one at which it fits, so a text is made smaller, never clipped.
int ZellenhoeheEinpassen(int gewuenscht, int breite, int hoehe, const Textmessung& messen);

// The status line 1038 and the font it shows its text in. A text that fits its place on one line keeps place and
// font; a longer one wraps and takes the room from the buttons' lower edge (22 pixels above the bottom) down to the
// bottom edge of the client area, in a smaller font where even that is too little.
inline constexpr int StatuszeileAbstandGross = 22;
struct Statuszeilenlage {
    Rechteck platz;
    int zellenhoehe;
};
Statuszeilenlage StatuszeileEinpassen(int fensterhoehe, int zellenhoehe, const Textmessung& messen);
