/*
 * Hashes bytes fed over several calls through OpenSSL's EVP interface, or through
 * QCryptographicHash when the context cannot be made or started. The constructor makes that choice
 * for the object's whole life: an update that fails later does not switch over, because the
 * earlier bytes are not kept, and the result is then empty.
 */
#include "guide/private/sha256.h"

#include <QCryptographicHash>

#include <openssl/evp.h>

#include <optional>

namespace guide::detail {

struct Sha256::Impl {
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    bool ok = false;
    std::optional<QCryptographicHash> fallback; // only when OpenSSL cannot start

    ~Impl() { EVP_MD_CTX_free(ctx); }
};

Sha256::Sha256()
    : d(std::make_unique<Impl>())
{
    d->ok = d->ctx && EVP_DigestInit_ex(d->ctx, EVP_sha256(), nullptr) == 1;
    if (!d->ok)
        d->fallback.emplace(QCryptographicHash::Sha256);
}

Sha256::~Sha256() = default;

void Sha256::addData(QByteArrayView bytes)
{
    if (d->fallback)
        d->fallback->addData(bytes);
    else if (d->ok)
        d->ok = EVP_DigestUpdate(d->ctx, bytes.data(), size_t(bytes.size())) == 1;
}

QByteArray Sha256::hexResult()
{
    if (d->fallback)
        return d->fallback->result().toHex();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    // A failed update leaves no digest: an empty one never matches a stored guide.
    if (!d->ok || EVP_DigestFinal_ex(d->ctx, digest, &size) != 1 || size != 32)
        return {};
    // The context is finalized: further bytes are ignored and another call returns empty.
    d->ok = false;
    return QByteArray(reinterpret_cast<const char *>(digest), 32).toHex();
}

} // namespace guide::detail
