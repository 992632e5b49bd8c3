// SHA-256 through the system's CNG (Windows).
#include <windows.h>

#include <bcrypt.h>

#include <stdexcept>
#include <vector>

#include "common/Sha256.h"

// Computes SHA-256 values by feeding bytes to one CNG hash object that serves value after value.
// Wert() closes a value and leaves the object ready for the next, while Beginnen() drops a
// half-fed value by replacing the object. The constructor throws when the shared provider cannot
// be opened.
struct Sha256::Zustand {
    BCRYPT_HASH_HANDLE hash = nullptr;
    // CNG keeps the hash's working state in this buffer, so it must stay in place and outlive the
    // handle; the destructor destroys the handle before the members go.
    std::vector<UCHAR> objekt;
    bool begonnen = false; // bytes added since the last value
};

namespace {

// The algorithm provider, opened once for the process.
BCRYPT_ALG_HANDLE anbieter()
{
    static BCRYPT_ALG_HANDLE alg = [] {
        BCRYPT_ALG_HANDLE h = nullptr;
        if (BCryptOpenAlgorithmProvider(&h, BCRYPT_SHA256_ALGORITHM, nullptr, 0) < 0)
            return static_cast<BCRYPT_ALG_HANDLE>(nullptr);
        return h;
    }();
    return alg;
}

} // namespace

Sha256::Sha256() : m_zustand(std::make_unique<Zustand>())
{
    DWORD groesse = 0;
    ULONG gelesen = 0;
    if (!anbieter() || BCryptGetProperty(anbieter(), BCRYPT_OBJECT_LENGTH, reinterpret_cast<PUCHAR>(&groesse),
                                         sizeof(groesse), &gelesen, 0) < 0)
        throw std::runtime_error("SHA-256 nicht verfügbar");
    m_zustand->objekt.resize(groesse);
    Beginnen();
}

Sha256::~Sha256()
{
    if (m_zustand->hash)
        BCryptDestroyHash(m_zustand->hash);
}

// One reusable hash object: BCryptFinishHash starts it anew, so the check's 100,000 short values create none.
void Sha256::Beginnen()
{
    // Nothing was added since the last value, so the object is still fresh and is kept.
    if (m_zustand->hash && !m_zustand->begonnen)
        return;
    if (m_zustand->hash)
        BCryptDestroyHash(m_zustand->hash);
    m_zustand->hash = nullptr;
    m_zustand->begonnen = false;
    if (BCryptCreateHash(anbieter(), &m_zustand->hash, m_zustand->objekt.data(),
                         static_cast<ULONG>(m_zustand->objekt.size()), nullptr, 0, BCRYPT_HASH_REUSABLE_FLAG) < 0)
        throw std::runtime_error("SHA-256 nicht verfügbar");
}

void Sha256::Hinzufuegen(const void* bytes, std::size_t anzahl)
{
    const auto* p = static_cast<const UCHAR*>(bytes);
    m_zustand->begonnen = m_zustand->begonnen || anzahl > 0;
    while (anzahl > 0) {
        // CNG takes a 32-bit count, so larger input goes in pieces of at most 1 GiB: 2.5 GiB makes
        // three calls.
        const ULONG stueck = anzahl > 0x40000000u ? 0x40000000u : static_cast<ULONG>(anzahl);
        BCryptHashData(m_zustand->hash, const_cast<PUCHAR>(p), stueck, 0);
        p += stueck;
        anzahl -= stueck;
    }
}

Sha256Wert Sha256::Wert()
{
    Sha256Wert wert{};
    BCryptFinishHash(m_zustand->hash, wert.data(), static_cast<ULONG>(wert.size()), 0);
    m_zustand->begonnen = false;
    return wert;
}
