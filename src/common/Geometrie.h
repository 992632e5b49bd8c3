#pragma once

// A rectangle in pixels (or page units); right and bottom are exclusive.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int rechts = 0;
    int unten = 0;
    bool operator==(const Rechteck& b) const
    {
        return links == b.links && oben == b.oben && rechts == b.rechts && unten == b.unten;
    }
};

// A straight line from (x1, y1) to (x2, y2).
struct Strecke {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Strecke& b) const { return x1 == b.x1 && y1 == b.y1 && x2 == b.x2 && y2 == b.y2; }
};
