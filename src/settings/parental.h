#pragma once

#include <QString>
#include <QStringList>

namespace iptv::parental {

// The one parental password; stored protected, compared exactly.
[[nodiscard]] QString password();
[[nodiscard]] bool hasPassword();
// A password is stored but will not decrypt here (another user's key, a
// damaged value): it reads as set while nothing ever matches it.
[[nodiscard]] bool isPasswordUnreadable();
// The writes: false when the change did not reach the settings file.
bool setPassword(const QString &password); // empty removes it
[[nodiscard]] bool checkPassword(const QString &input);
bool clearPassword();

// "live|x12" by panel id, "series|nDrama" by name; compared case-sensitively.
[[nodiscard]] QString categoryKey(const QString &type, int categoryId, const QString &categoryName,
                                  bool byId);

[[nodiscard]] QString lockListKey(const QString &publicId, bool apiMode);
[[nodiscard]] QString unlockTimeoutKey(const QString &publicId);

[[nodiscard]] QStringList lockedCategories(const QString &publicId, bool apiMode);
[[nodiscard]] bool isCategoryLocked(const QString &publicId, bool apiMode, const QString &key);
bool setCategoryLocked(const QString &publicId, bool apiMode, const QString &key, bool locked);

[[nodiscard]] int unlockTimeoutMinutes(const QString &publicId); // 5 when absent; below 1 asks every time
bool setUnlockTimeoutMinutes(const QString &publicId, int minutes);

void removePlaylist(const QString &publicId);
bool clearAllLocks();

} // namespace iptv::parental
