// SHA-256 through OpenSSL's libcrypto (Linux).
#include <openssl/evp.h>

#include <stdexcept>

#include "common/Sha256.h"

struct Sha256::Zustand {
    EVP_MD_CTX* ctx = nullptr;
};

namespace {

// Fetched once: looking the algorithm up for every value would cost more than hashing a short event.
const EVP_MD* algorithmus()
{
    static EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return md;
}

} // namespace

Sha256::Sha256() : m_zustand(std::make_unique<Zustand>())
{
    m_zustand->ctx = EVP_MD_CTX_new();
    if (!m_zustand->ctx || !algorithmus())
        throw std::runtime_error("SHA-256 nicht verfügbar");
    Beginnen();
}

Sha256::~Sha256()
{
    EVP_MD_CTX_free(m_zustand->ctx);
}

void Sha256::Beginnen()
{
    EVP_DigestInit_ex2(m_zustand->ctx, algorithmus(), nullptr);
}

void Sha256::Hinzufuegen(const void* bytes, std::size_t anzahl)
{
    if (anzahl > 0)
        EVP_DigestUpdate(m_zustand->ctx, bytes, anzahl);
}

Sha256Wert Sha256::Wert()
{
    Sha256Wert wert{};
    unsigned int laenge = 0;
    EVP_DigestFinal_ex(m_zustand->ctx, wert.data(), &laenge);
    Beginnen();
    return wert;
}
