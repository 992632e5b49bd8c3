#pragma once

#include "common/COleDateTime.h"
#include "common/Einstellungen.h"
#include "daylist/Listenzeile.h"
#include "print/Drucker.h"
#include "zeichnen/Zeichenflaeche.h"

// One page of the paper form "Anordnungen über den Zugverkehr" for a chosen day. The form is designed on A4
// portrait in 0.1 mm (x 0..2100, y 0..2970) and scaled onto the printable area; the output is in 0.1 mm from the
// area's top-left corner.
class Tagesblatt {
public:
    Tagesblatt(const Einstellungen& einstellungen, const COleDateTime& tag, const Druckformat& format);

    bool Quer() const { return m_quer; }
    // Table rows per page.
    int Zeilenzahl() const { return m_quer ? 18 : 30; }
    // Sheet units to page units, cut toward zero.
    int X(int k) const { return static_cast<int>(static_cast<float>(k) * m_sx); }
    int Y(int k) const { return static_cast<int>(static_cast<float>(k) * m_sy); }
    int Zeilenhoehe() const { return m_h; }

    // The empty form with the signal-box name, the day and the month.
    void FormZeichnen(Zeichenflaeche& flaeche);
    // List row `zeile` into table row r (1..Zeilenzahl()); returns the next table row to use (a remark ending in
    // "," leaves one empty).
    int ZeileDrucken(Zeichenflaeche& flaeche, const Listenzeile& zeile, int r);
    // An "auSend!" mark was printed since the sheet was made.
    bool AuSendGedruckt() const { return m_auSendGedruckt; }

private:
    void kasten(Zeichenflaeche& f, int x1, int x2, int y1, int y2, const Stift& stift);
    void senkrecht(Zeichenflaeche& f, int x, int y1, int y2, const Stift& stift);
    void text(Zeichenflaeche& f, int x1, int x2, int y1, int y2, const std::string& t, const Schrift& s,
              Textlage lage = Textlage::zentriert);
    // A remark into its cell, in one or two lines and as large as they allow; `frei` keeps it off an underline.
    void bemerkungDrucken(Zeichenflaeche& f, int x1, int x2, int oben, int unten, int frei, const std::string& t);
    void formRahmen(Zeichenflaeche& f);
    void formTexte(Zeichenflaeche& f);
    void tabelle(Zeichenflaeche& f);

    const Einstellungen& m_e;
    COleDateTime m_tag;
    bool m_farbig;
    bool m_quer;
    float m_sx, m_sy, m_sf;
    int m_h;
    Schrift m_f60, m_f50, m_f40, m_f30, m_f25;
    // The text colours of the page, as they carry from one text to the next.
    Farbe m_textfarbe = Schwarz;
    Farbe m_hintergrund = Weiss;
    // The pen used last: a run train's stroke is drawn with it.
    Stift m_letzterStift;
    bool m_auSendGedruckt = false;
};
