#include "common/Sha256.h"

Sha256Wert Sha256::Von(std::string_view bytes)
{
    Sha256 sha;
    sha.Hinzufuegen(bytes);
    return sha.Wert();
}

std::string Sha256Hex(const Sha256Wert& wert)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string hex(64, '0');
    for (std::size_t i = 0; i < wert.size(); ++i) {
        hex[2 * i] = ziffern[wert[i] >> 4];
        hex[2 * i + 1] = ziffern[wert[i] & 15];
    }
    return hex;
}

bool Sha256AusHex(std::string_view hex, Sha256Wert& wert)
{
    if (hex.size() != 64)
        return false;
    auto ziffer = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const int hoch = ziffer(hex[2 * i]);
        const int tief = ziffer(hex[2 * i + 1]);
        if (hoch < 0 || tief < 0)
            return false;
        wert[i] = static_cast<std::uint8_t>(hoch * 16 + tief);
    }
    return true;
}
