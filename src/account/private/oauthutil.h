#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

#include <array>

namespace account::detail {

// byteCount bytes of the system's cryptographic generator, base64url without padding.
inline QString randomUrlToken(int byteCount)
{
    QByteArray bytes(byteCount, Qt::Uninitialized);
    QRandomGenerator *random = QRandomGenerator::system();
    for (char &b : bytes)
        b = char(random->generate() >> 24);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A version-4 UUID text without braces (36 characters) from the system's
// cryptographic generator: the OAuth state must not be guessable.
inline QString randomState()
{
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    QByteArray bytes(reinterpret_cast<const char *>(words.data()), 16);
    bytes[6] = char((bytes[6] & 0x0f) | 0x40);
    bytes[8] = char((bytes[8] & 0x3f) | 0x80);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

// An application/x-www-form-urlencoded body with every reserved character
// percent-encoded ('+' included, which a form would read as a blank).
inline QByteArray encodeForm(const QUrlQuery &form)
{
    QByteArray out;
    for (const auto &item : form.queryItems(QUrl::FullyDecoded)) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(item.first) + '=' + QUrl::toPercentEncoding(item.second);
    }
    return out;
}

} // namespace account::detail
