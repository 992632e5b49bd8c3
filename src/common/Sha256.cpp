/*
 * Hashes a byte string in one call, and writes a 32-byte value as hex text or reads it back, the
 * high half of each byte first.
 */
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
    // A table, not a chain of comparisons: the check reads three values an event, 300,000 in a long record.
    static const auto ziffern = [] {
        std::array<std::int8_t, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 10; ++i)
            t['0' + i] = static_cast<std::int8_t>(i);
        for (int i = 0; i < 6; ++i)
            t['a' + i] = static_cast<std::int8_t>(10 + i);
        return t;
    }();
    // Checked before the loop, which reads up to index 63; on this return wert is untouched.
    if (hex.size() != 64)
        return false;
    int schlecht = 0;
    for (std::size_t i = 0; i < wert.size(); ++i) {
        const int hoch = ziffern[static_cast<unsigned char>(hex[2 * i])];
        const int tief = ziffern[static_cast<unsigned char>(hex[2 * i + 1])];
        // A bad digit's -1 sets the sign bit and keeps it set, while 0 to 15 never do; "a3" gives
        // 10 * 16 + 3 = 163. On a bad digit wert is overwritten all the same.
        schlecht |= hoch | tief;
        wert[i] = static_cast<std::uint8_t>(hoch * 16 + tief);
    }
    return schlecht >= 0;
}
