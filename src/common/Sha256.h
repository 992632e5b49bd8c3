#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// SHA-256 from the system's own implementation (OpenSSL's libcrypto on Linux, CNG on Windows), one implementation per
// system in platform/. Nothing of the algorithm is written here.
using Sha256Wert = std::array<std::uint8_t, 32>;

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    // Starts a new value; the object can be used again after Wert.
    void Beginnen();
    void Hinzufuegen(const void* bytes, std::size_t anzahl);
    void Hinzufuegen(std::string_view bytes) { Hinzufuegen(bytes.data(), bytes.size()); }
    Sha256Wert Wert();

    // The value of bytes in one call.
    static Sha256Wert Von(std::string_view bytes);

    struct Zustand;

private:
    std::unique_ptr<Zustand> m_zustand;
};

// 64 lower-case hex digits.
std::string Sha256Hex(const Sha256Wert& wert);
// False when the text is not 64 hex digits (lower case).
bool Sha256AusHex(std::string_view hex, Sha256Wert& wert);
