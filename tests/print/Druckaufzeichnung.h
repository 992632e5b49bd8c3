#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "print/Drucker.h"
#include "zeichnen/Zeichenflaeche.h"

// A printer that records what is drawn on which page instead of printing it.
class Druckaufzeichnung : public Zeichenflaeche {
public:
    enum class Art { strich, kasten, text };
    struct Eintrag {
        Art art;
        int seite;
        Rechteck rechteck; // box or text cell; for a stroke its end points as links/oben, rechts/unten
        Stift stift;
        std::string text;
        Schrift schrift;
        Farbe textfarbe;
        Farbe hintergrund;
        Textlage lage;
        bool utf8 = false; // drawn as a text in UTF-8 (TextUtf8)
    };

    void Strich(const Strecke& s, const Stift& stift) override
    {
        // End points are kept as drawn, not sorted: a stroke rising to the right has oben greater
        // than unten.
        eintraege.push_back({Art::strich, seite, {s.x1, s.y1, s.x2, s.y2}, stift, {}, {}, {}, {}, {}});
    }
    void Kasten(const Rechteck& k, const Stift& stift) override
    {
        eintraege.push_back({Art::kasten, seite, k, stift, {}, {}, {}, {}, {}});
    }
    void Text(const Rechteck& zelle, const std::string& text, const Schrift& schrift, Farbe textfarbe,
              Farbe hintergrund, Textlage lage) override
    {
        eintraege.push_back({Art::text, seite, zelle, {}, text, schrift, textfarbe, hintergrund, lage});
    }

    void TextUtf8(const Rechteck& zelle, const std::string& utf8, const Schrift& schrift, Farbe textfarbe,
                  Farbe hintergrund, Textlage lage) override
    {
        eintraege.push_back({Art::text, seite, zelle, {}, utf8, schrift, textfarbe, hintergrund, lage, true});
    }

    // Every character half as wide as the font is high.
    int Textbreite(const std::string& text, const Schrift& schrift) override
    {
        return static_cast<int>(text.size()) * schrift.hoehe / 2;
    }
    int TextbreiteUtf8(const std::string& utf8, const Schrift& schrift) override
    {
        // Characters, not bytes: the continuation bytes 10xxxxxx are not counted.
        const auto zeichen = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
        return static_cast<int>(zeichen) * schrift.hoehe / 2;
    }

    // The texts that are not empty, on one page or (0) on all.
    std::vector<const Eintrag*> Texte(int nurSeite = 0) const
    {
        // The pointers lead into eintraege and hold until the next drawing call, which may move
        // the entries.
        std::vector<const Eintrag*> t;
        for (const Eintrag& e : eintraege)
            if (e.art == Art::text && !e.text.empty() && (nurSeite == 0 || e.seite == nurSeite))
                t.push_back(&e);
        return t;
    }
    // Finds the first entry with exactly this text on any page, or null.
    const Eintrag* Text(const std::string& text) const
    {
        for (const Eintrag& e : eintraege)
            if (e.art == Art::text && e.text == text)
                return &e;
        return nullptr;
    }

    std::vector<Eintrag> eintraege;
    int seite = 1;
};

class Testdrucker : public Drucker {
public:
    explicit Testdrucker(Druckformat f = {}) : format(f) {}
    Druckformat Format() const override { return format; }
    // A refusal returns null, but the name is noted all the same. Neither the entries nor the page
    // number are reset, so use a new Testdrucker for each document.
    Zeichenflaeche* DokumentBeginnen(const std::string& name) override
    {
        dokument = name;
        return nimmtAn ? &flaeche : nullptr;
    }
    void NeueSeite() override { ++flaeche.seite; }
    bool DokumentBeenden() override
    {
        beendet = true;
        return true;
    }
    int Seiten() const { return flaeche.seite; }

    Druckformat format;
    bool nimmtAn = true;
    std::string dokument;
    bool beendet = false;
    Druckaufzeichnung flaeche;
};

// The print dialog: hands out a printer that draws on `drucker`, or nothing when it is to be cancelled.
class Testdruckerwahl : public Druckerwahl {
public:
    std::unique_ptr<Drucker> Waehlen() override
    {
        ++gefragt;
        if (abbrechen)
            return nullptr;
        return std::make_unique<Weiterleitung>(drucker);
    }
    bool DruckerVorhanden() const override { return druckerVorhanden; }
    std::unique_ptr<Drucker> PdfWaehlen(const std::string& vorschlag) override
    {
        pdfVorschlag = vorschlag;
        return Waehlen();
    }
    Testdrucker drucker;
    bool abbrechen = false;
    bool druckerVorhanden = true;
    int gefragt = 0;
    std::string pdfVorschlag;

private:
    // Holds a reference, so the Testdruckerwahl must outlive the printers it hands out.
    class Weiterleitung : public Drucker {
    public:
        explicit Weiterleitung(Drucker& ziel) : m_ziel(ziel) {}
        Druckformat Format() const override { return m_ziel.Format(); }
        Zeichenflaeche* DokumentBeginnen(const std::string& name) override { return m_ziel.DokumentBeginnen(name); }
        void NeueSeite() override { m_ziel.NeueSeite(); }
        bool DokumentBeenden() override { return m_ziel.DokumentBeenden(); }

    private:
        Drucker& m_ziel;
    };
};
