/*
 * Keeps one parental password in protected form and, for each playlist, its locked categories and
 * an unlock timeout, all in QSettings. The category functions pass through kLocks, which checks
 * the identifier and stores the lists; the password passes through platform::protect and
 * platform::unprotect. Lock keys are matched exactly, so a category must be given the same
 * categoryKey result when it is locked and when it is checked.
 */
#include "settings/parental.h"

#include "logger/logger.h"
#include "platform/protect.h"
#include "settings/keys/parental.h"
#include "settings/private/keylist.h"
#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QSettings>

namespace iptv::parental {

namespace {
namespace keys = ::settings::parental;
constexpr detail::KeyListStore kLocks(keys::kLocksGroup, "parental");

// Equal-time comparison, so a wrong guess tells nothing about how close it was.
bool sameText(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    if (x.size() != y.size())
        return false;
    // Collects the differing bits of all bytes, and a later match cannot clear them: 'a' against
    // 'b' is 0x61 ^ 0x62 = 3, so the result stays non-zero.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        diff |= static_cast<unsigned char>(x[i] ^ y[i]);
    return diff == 0;
}
} // namespace

QString password()
{
    QSettings s;
    const QString stored = s.value(QLatin1String(keys::kPassword)).toString();
    if (stored.isEmpty())
        return {};
    platform::StoredForm form = platform::StoredForm::Empty;
    const QString plain = platform::unprotect(stored, &form);
    // A password written by an older build is protected in place on first read.
    if (form == platform::StoredForm::Plain && !plain.isEmpty()) {
        // When protection fails, the stored text is left alone and the next read tries again; the
        // caller gets the password either way.
        bool ok = false;
        const QString sealed = platform::protect(plain, &ok);
        if (ok)
            s.setValue(QLatin1String(keys::kPassword), sealed);
    }
    return plain;
}

bool hasPassword()
{
    // Looks at the stored text without decrypting it, so a password that cannot be read still
    // counts as set.
    return !QSettings().value(QLatin1String(keys::kPassword)).toString().isEmpty();
}

bool isPasswordUnreadable()
{
    const QString stored = QSettings().value(QLatin1String(keys::kPassword)).toString();
    if (stored.isEmpty())
        return false;
    platform::StoredForm form = platform::StoredForm::Empty;
    const QString plain = platform::unprotect(stored, &form);
    // The stored text is not empty at this point, so an empty result also means that no usable
    // password came out of it.
    return form == platform::StoredForm::Unreadable || plain.isEmpty();
}

bool setPassword(const QString &pw)
{
    if (pw.isEmpty())
        return clearPassword();
    QSettings s;
    bool ok = false;
    const QString sealed = platform::protect(pw, &ok);
    if (!ok) {
        // Never fall back to the clear text; the old password stays in force.
        qCWarning(logger::lcSystem()).noquote() << "parental password not stored reason=\"protection unavailable\"";
        return false;
    }
    // Reached only with a sealed value in hand, so a failed protect leaves the settings untouched.
    const SettingsRollback rollback(s, {QLatin1String(keys::kPassword)});
    s.setValue(QLatin1String(keys::kPassword), sealed);
    return rollback.written(s, "parental_password");
}

bool checkPassword(const QString &input)
{
    const QString stored = password();
    // The empty test matters: password() is empty when none is set or it cannot be read, and
    // sameText would then accept an empty input.
    return !stored.isEmpty() && sameText(stored, input);
}

bool clearPassword()
{
    QSettings s;
    const SettingsRollback rollback(s, {QLatin1String(keys::kPassword)});
    s.remove(QLatin1String(keys::kPassword));
    return rollback.written(s, "parental_password");
}

QString categoryKey(const QString &type, int categoryId, const QString &categoryName, bool byId)
{
    // Type "live" with id 12 gives "live|x12"; id 0 or byId false uses the name. The x and n marks
    // keep id 12 apart from a category named "12".
    if (byId && categoryId > 0)
        return type + QStringLiteral("|x") + QString::number(categoryId);
    return type + QStringLiteral("|n") + categoryName;
}

QString lockListKey(const QString &publicId, bool apiMode)
{
    return kLocks.listKey(publicId, apiMode);
}

QString unlockTimeoutKey(const QString &publicId)
{
    return QStringLiteral("%1/%2").arg(QLatin1String(keys::kUnlockTimeoutGroup), publicId);
}

QStringList lockedCategories(const QString &publicId, bool apiMode)
{
    return kLocks.keys(publicId, apiMode);
}

bool isCategoryLocked(const QString &publicId, bool apiMode, const QString &key)
{
    return kLocks.contains(publicId, apiMode, key);
}

bool setCategoryLocked(const QString &publicId, bool apiMode, const QString &key, bool locked)
{
    return kLocks.set(publicId, apiMode, key, locked);
}

int unlockTimeoutMinutes(const QString &publicId)
{
    if (!iptv::acceptPublicId(publicId, "parental"))
        return keys::kUnlockMinutesDefault;
    // Text that is not a number converts to 0, not to the default.
    return QSettings().value(unlockTimeoutKey(publicId), keys::kUnlockMinutesDefault).toInt();
}

bool setUnlockTimeoutMinutes(const QString &publicId, int minutes)
{
    if (!iptv::acceptPublicId(publicId, "parental"))
        return true;
    QSettings s;
    const SettingsRollback rollback(s, {unlockTimeoutKey(publicId)});
    s.setValue(unlockTimeoutKey(publicId), minutes);
    return rollback.written(s, "parental_unlock_timeout");
}

void removePlaylist(const QString &publicId)
{
    if (!iptv::acceptPublicId(publicId, "parental"))
        return;
    // The locks and the timeout sit in separate groups, so each needs its own removal.
    kLocks.removePlaylist(publicId);
    QSettings().remove(unlockTimeoutKey(publicId));
}

bool clearAllLocks()
{
    QSettings s;
    const SettingsRollback rollback(s, {QLatin1String(keys::kLocksGroup)});
    // Drops the lists of all playlists at once; the password and the unlock timeouts lie outside
    // this group and stay.
    s.remove(QLatin1String(keys::kLocksGroup));
    return rollback.written(s, "parental_locks");
}

} // namespace iptv::parental
