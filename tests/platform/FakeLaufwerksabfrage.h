#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Laufwerksabfrage.h"

// A Windows machine's drives as a table by letter; a test changes it while the drive queries over it live, as a
// stick is pulled out or put back.
class FakeLaufwerksabfrage : public Laufwerksabfrage {
public:
    struct Laufwerk {
        Laufwerksart art;
        bool usb = false;
        // The label of the medium; nothing when no medium is in the drive.
        std::optional<std::string> datentraeger;
    };

    std::uint32_t Buchstaben() const override
    {
        std::uint32_t maske = 0;
        for (const auto& [b, l] : laufwerke)
            maske |= std::uint32_t{1} << (b - 'A');
        return maske;
    }
    Laufwerksart Art(char b) const override
    {
        const auto l = laufwerke.find(b);
        return l == laufwerke.end() ? Laufwerksart::fehlt : l->second.art;
    }
    bool AmUsb(char b) const override
    {
        const auto l = laufwerke.find(b);
        return l != laufwerke.end() && l->second.usb;
    }
    std::optional<std::string> Datentraeger(char b) const override
    {
        const auto l = laufwerke.find(b);
        return l == laufwerke.end() ? std::nullopt : l->second.datentraeger;
    }

    std::map<char, Laufwerk> laufwerke;
};
