/*
 * Turns secrets into prefixed Base64 text and back, using one AES-256-GCM key kept in a file and
 * cached in memory. protect and unprotect take the cache mutex, get the key through keyLocked,
 * release the mutex and then do the cipher work on their own copy. Only the protect path may
 * create or replace the key file; unprotect gives up when there is no usable key. The QString
 * overloads convert their text and hand over to the QByteArray ones.
 */
#include "platform/protect.h"

#include "platform/private/log_p.h"
#include "platform/privatefiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr char kPrefix[] = "ovp1:";
constexpr int kPrefixLen = 5;
constexpr int kKeyLen = 32;
constexpr int kNonceLen = 12;
constexpr int kTagLen = 16;

// The mutex guards the other three fields. loadedPath records which file key was read from, so a
// key is reused only while the path in force is still that one.
struct KeyCache {
    QMutex mutex;
    QString overridePath;
    QString loadedPath;
    QByteArray key;
};

KeyCache &cache()
{
    static KeyCache c;
    return c;
}

QString defaultKeyPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    return QDir(base).filePath(QStringLiteral("keys/protect.key"));
}

// Stops as soon as more than limit bytes have arrived and still returns true, so the caller must
// check the size. With a limit of 32, a 33-byte file yields 33 bytes and readKeyFile calls it
// Damaged.
bool readAllFd(int fd, QByteArray *out, int limit)
{
    out->clear();
    char buf[256];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out->append(buf, int(n));
        if (out->size() > limit)
            return true;
    }
}

// write may take fewer bytes than asked or be interrupted by a signal, so this loops until nothing
// is left.
bool writeAllFd(int fd, const QByteArray &data)
{
    const char *p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        left -= n;
    }
    return true;
}

// The states decide what keyLocked may do: Missing and Damaged can lead to a new key, while
// Unreadable does not, since the file may still hold a good one.
enum class KeyFile { Missing, Unreadable, Damaged, Good };

// Reads an existing key into *key.
KeyFile readKeyFile(const QString &path, QByteArray *key)
{
    key->clear();
    const QByteArray native = QFile::encodeName(path);
    // With O_NOFOLLOW a symlink in the last path component fails with ELOOP, which counts as
    // Unreadable, so no new key is made over it.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return (errno == ENOENT || errno == ENOTDIR) ? KeyFile::Missing : KeyFile::Unreadable;
    struct stat st {};
    // Checks the open descriptor rather than the path, so the mode belongs to the very file being
    // read.
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) {
        qCWarning(lcSystem()).noquote()
            << QStringLiteral("protect key readable by others, tightened path=\"%1\"").arg(path);
        ::fchmod(fd, 0600);
    }
    const bool ok = readAllFd(fd, key, kKeyLen);
    ::close(fd);
    if (!ok)
        return KeyFile::Unreadable;
    if (key->size() != kKeyLen) {
        key->clear();
        return KeyFile::Damaged;
    }
    return KeyFile::Good;
}

// Makes a new key file without ever exposing a partial one: written to a
// private temporary beside it, then linked into place (fails if another process won).
QByteArray createKeyFile(const QString &path)
{
    if (!makePrivateFolder(QFileInfo(path).absolutePath()))
        return {};

    QByteArray key(kKeyLen, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(key.data()), kKeyLen) != 1)
        return {};

    const QByteArray temp = QFile::encodeName(
        path + QStringLiteral(".%1.%2.tmp").arg(::getpid()).arg(QDateTime::currentMSecsSinceEpoch()));
    // O_EXCL refuses a temporary name that already exists, so the key is not written into a file
    // someone else made.
    const int fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return {};
    // The data is synced before the link below, so the final name does not appear ahead of the key
    // bytes.
    const bool written = writeAllFd(fd, key) && ::fsync(fd) == 0;
    ::close(fd);
    const QByteArray native = QFile::encodeName(path);
    // link fails when the final name exists, whereas rename would replace a key that another
    // process may already have encrypted with.
    const bool linked = written && ::link(temp.constData(), native.constData()) == 0;
    ::unlink(temp.constData());
    if (linked)
        return key;
    // Another process made it first: use theirs.
    return readKeyFile(path, &key) == KeyFile::Good ? key : QByteArray();
}

// Caller holds the cache mutex.
QByteArray keyLocked(bool create)
{
    KeyCache &c = cache();
    const QString path = c.overridePath.isEmpty() ? defaultKeyPath() : c.overridePath;
    if (path.isEmpty())
        return {};
    // A cached key is served without touching the file, so a change to the file on disk goes
    // unnoticed until the path changes or setProtectKeyPath clears the cache.
    if (path == c.loadedPath && !c.key.isEmpty())
        return c.key;
    QByteArray key;
    KeyFile state = readKeyFile(path, &key);
    if (state == KeyFile::Damaged && create) {
        // Keep the damaged file for inspection; values made with it are lost either way.
        const QString aside = path + QStringLiteral(".bad-%1").arg(QDateTime::currentSecsSinceEpoch());
        qCWarning(lcSystem()).noquote()
            << QStringLiteral("protect key unusable, replaced path=\"%1\" kept=\"%2\"").arg(path, aside);
        // If the rename fails, the state stays Damaged and the key empty, so no new key is made
        // and the caller gets nothing.
        if (QFile::rename(path, aside))
            state = KeyFile::Missing;
    }
    if (state == KeyFile::Missing && create)
        key = createKeyFile(path);
    if (key.isEmpty())
        return {};
    // Reached only with a usable key; failures are not cached, so the next call tries the file
    // again.
    c.loadedPath = path;
    c.key = key;
    return key;
}

// Returns nonce, ciphertext and tag in that order, which decrypt relies on: 5 bytes of plain text
// give 12 + 5 + 16 = 33 bytes. An empty result means failure.
QByteArray encrypt(const QByteArray &key, const QByteArray &plain)
{
    QByteArray nonce(kNonceLen, Qt::Uninitialized);
    // Each call needs a fresh nonce, because GCM loses its protection when a nonce repeats under
    // the same key.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(nonce.data()), kNonceLen) != 1)
        return {};
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return {};
    QByteArray cipher(plain.size() + 16, Qt::Uninitialized);
    QByteArray tag(kTagLen, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    // The nonce length is set before key and nonce are passed in. The last call has no output
    // buffer, which makes the prefix authenticated data: it is covered by the tag but not
    // encrypted, and decrypt must supply the same bytes.
    bool ok = EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1
              && EVP_EncryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                    reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
              && EVP_EncryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(kPrefix), kPrefixLen) == 1;
    if (ok && !plain.isEmpty()) {
        ok = EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(cipher.data()), &len,
                               reinterpret_cast<const unsigned char *>(plain.constData()), int(plain.size()))
             == 1;
        total = len;
    }
    ok = ok && EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(cipher.data()) + total, &len) == 1;
    total += ok ? len : 0;
    // The tag exists only once EncryptFinal has run, so this order matters.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, kTagLen, tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return {};
    cipher.truncate(total);
    return nonce + cipher + tag;
}

// nullopt means failure, while an empty array is a valid result: a blob of exactly 28 bytes has a
// nonce and tag but no ciphertext.
std::optional<QByteArray> decrypt(const QByteArray &key, const QByteArray &blob)
{
    if (blob.size() < kNonceLen + kTagLen)
        return std::nullopt;
    const QByteArray nonce = blob.left(kNonceLen);
    const QByteArray cipher = blob.mid(kNonceLen, blob.size() - kNonceLen - kTagLen);
    QByteArray tag = blob.right(kTagLen);
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx)
        return std::nullopt;
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    int len = 0;
    int total = 0;
    bool ok = EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
              && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, kNonceLen, nullptr) == 1
              && EVP_DecryptInit_ex(ctx, nullptr, nullptr, reinterpret_cast<const unsigned char *>(key.constData()),
                                    reinterpret_cast<const unsigned char *>(nonce.constData())) == 1
              && EVP_DecryptUpdate(ctx, nullptr, &len, reinterpret_cast<const unsigned char *>(kPrefix), kPrefixLen) == 1;
    if (ok && !cipher.isEmpty()) {
        ok = EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char *>(plain.data()), &len,
                               reinterpret_cast<const unsigned char *>(cipher.constData()), int(cipher.size()))
             == 1;
        total = len;
    }
    // The tag must be set before DecryptFinal, which does the comparison. Until that succeeds the
    // bytes in plain are unverified, and on failure they are dropped.
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, kTagLen, tag.data()) == 1
         && EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char *>(plain.data()) + total, &len) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok)
        return std::nullopt;
    plain.truncate(total + len);
    return plain;
}

} // namespace

bool isProtected(const QByteArray &stored)
{
    return stored.startsWith(kPrefix);
}

bool isProtected(const QString &stored)
{
    return stored.startsWith(QLatin1String(kPrefix));
}

QByteArray protect(const QByteArray &plain, bool *ok)
{
    if (ok)
        *ok = true;
    if (plain.isEmpty())
        return {};
    QByteArray key;
    {
        // Held while a first key is made, so threads racing here end up sharing one key; the inner
        // scope frees it before encrypting.
        QMutexLocker lock(&cache().mutex);
        key = keyLocked(true);
    }
    const QByteArray blob = key.isEmpty() ? QByteArray() : encrypt(key, plain);
    if (blob.isEmpty()) {
        // protectKeyPath locks the same non-recursive mutex, so this call would deadlock inside
        // the locked scope above.
        qCWarning(lcSystem()).noquote()
            << QStringLiteral("protect failed key unavailable path=\"%1\"").arg(protectKeyPath());
        if (ok)
            *ok = false;
        return {};
    }
    return QByteArray(kPrefix) + blob.toBase64();
}

QByteArray unprotect(const QByteArray &stored, StoredForm *form)
{
    auto setForm = [form](StoredForm f) {
        if (form)
            *form = f;
    };
    if (stored.isEmpty()) {
        setForm(StoredForm::Empty);
        return {};
    }
    if (!isProtected(stored)) {
        setForm(StoredForm::Plain);
        return stored;
    }
    // Strict decoding turns a stray character into an error; the default mode would skip it.
    const QByteArray::FromBase64Result decoded =
        QByteArray::fromBase64Encoding(stored.mid(kPrefixLen), QByteArray::AbortOnBase64DecodingErrors);
    QByteArray key;
    {
        QMutexLocker lock(&cache().mutex);
        // Without a key nothing protected can be read; do not make one just to fail.
        key = keyLocked(false);
    }
    std::optional<QByteArray> plain;
    if (decoded && !key.isEmpty())
        plain = decrypt(key, *decoded);
    // Bad Base64, a missing key and a failed tag check all end here, and the caller sees the same
    // Unreadable form for each.
    if (!plain) {
        qCWarning(lcSystem()).noquote() << QStringLiteral("unprotect failed value unreadable, read as empty");
        setForm(StoredForm::Unreadable);
        return {};
    }
    setForm(StoredForm::Protected);
    return *plain;
}

QString protect(const QString &plain, bool *ok)
{
    // The protected form is plain ASCII, so Latin-1 carries it without loss, whereas the secret
    // itself needs UTF-8.
    return QString::fromLatin1(protect(plain.toUtf8(), ok));
}

QString unprotect(const QString &stored, StoredForm *form)
{
    // Unprefixed text leaves before toLatin1, which would damage characters outside Latin-1.
    if (!isProtected(stored)) {
        if (form)
            *form = stored.isEmpty() ? StoredForm::Empty : StoredForm::Plain;
        return stored;
    }
    return QString::fromUtf8(unprotect(stored.toLatin1(), form));
}

QString protectKeyPath()
{
    QMutexLocker lock(&cache().mutex);
    return cache().overridePath.isEmpty() ? defaultKeyPath() : cache().overridePath;
}

void setProtectKeyPath(const QString &path)
{
    QMutexLocker lock(&cache().mutex);
    KeyCache &c = cache();
    c.overridePath = path;
    // Dropping the cached key makes the next use read the file at the new path.
    c.loadedPath.clear();
    c.key.clear();
}

} // namespace platform
