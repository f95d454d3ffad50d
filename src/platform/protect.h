#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// What unprotect found in a stored value.
enum class StoredForm {
    Empty,      // nothing stored
    Plain,      // no protected prefix: returned as is; protect it at the next save
    Protected,  // decrypted with this user's key
    Unreadable, // protected but will not decrypt (another user's key, tampered): reads as empty
};

// Per-user data protection for secrets kept in files (tokens, lock passwords).
// The protected form is "ovp1:" + Base64(nonce | ciphertext | tag), AES-256-GCM
// under a random per-user key in <AppData>/keys/protect.key (0600, folder 0700),
// made on first use. Safe on any thread.
//
// protect returns an empty value (and *ok = false) when the key cannot be read
// or made; callers then keep what they had rather than store the secret in the
// clear. An empty input gives an empty output with *ok = true.
[[nodiscard]] QString protect(const QString &plain, bool *ok = nullptr);
[[nodiscard]] QByteArray protect(const QByteArray &plain, bool *ok = nullptr);

// Reverses protect. A value without the prefix is returned unchanged (form
// Plain); one that fails to decrypt reads as empty with a warning (Unreadable).
[[nodiscard]] QString unprotect(const QString &stored, StoredForm *form = nullptr);
[[nodiscard]] QByteArray unprotect(const QByteArray &stored, StoredForm *form = nullptr);

// True when the value carries the protected prefix (whether or not it decrypts).
[[nodiscard]] bool isProtected(const QString &stored);
[[nodiscard]] bool isProtected(const QByteArray &stored);

// The key file in use: <AppData>/keys/protect.key unless overridden.
[[nodiscard]] QString protectKeyPath();
// Tests and tools: use this key file instead (empty restores the default).
void setProtectKeyPath(const QString &path);

} // namespace platform
