#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace guide::detail {

// SHA-256 through OpenSSL: with the processor's SHA instructions it hashes a
// guide several times faster than QCryptographicHash, which matters when the
// digest is taken of every inflated byte as it arrives.
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void addData(QByteArrayView bytes);
    // Lowercase hexadecimal; the hash cannot be fed afterwards.
    [[nodiscard]] QByteArray hexResult();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace guide::detail
