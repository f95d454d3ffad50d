/*
 * Keeps lists of keys in QSettings, one per playlist identifier and mode, used as sets that
 * remember their order. KeyListStore checks the identifier, builds the settings key and hands the
 * change to changeKeyList, which reads the stored list, works out the new one and calls storeList
 * only when something differs. A change with nothing to write, or with a refused identifier,
 * returns true, which leaves false for a failed write.
 */
#include "settings/private/keylist.h"

#include "settings/publicid.h"
#include "settings/writecheck.h"

#include <QSet>
#include <QSettings>

namespace iptv::detail {

namespace {

bool storeList(QSettings &s, const QString &settingsKey, const QStringList &list)
{
    // Constructed before the list is touched and asked afterwards, so its answer covers the remove
    // as well as the setValue.
    const SettingsRollback rollback(s, {settingsKey});
    if (list.isEmpty())
        s.remove(settingsKey);
    else
        s.setValue(settingsKey, list);
    return rollback.written(s, "category_list");
}

} // namespace

bool changeKeyList(const QString &settingsKey, const QString &key, bool present)
{
    QSettings s;
    QStringList list = s.value(settingsKey).toStringList();
    const bool has = list.contains(key);
    if (has == present)
        return true;
    // The key is known to be absent here, so appending makes no duplicate; removeAll also clears
    // repeats already stored.
    if (present)
        list.append(key);
    else
        list.removeAll(key);
    return storeList(s, settingsKey, list);
}

bool changeKeyList(const QString &settingsKey, const QStringList &keys, bool present)
{
    QSettings s;
    const QStringList stored = s.value(settingsKey).toStringList();
    QStringList list;
    // With a and b stored, adding b, c, c gives a, b, c; removing b instead leaves a. New keys go
    // to the end and empty ones are skipped.
    if (present) {
        list = stored;
        QSet<QString> seen(stored.begin(), stored.end());
        for (const QString &key : keys) {
            if (!key.isEmpty() && !seen.contains(key)) {
                seen.insert(key);
                list.append(key);
            }
        }
    } else {
        const QSet<QString> gone(keys.begin(), keys.end());
        for (const QString &key : stored)
            if (!gone.contains(key))
                list.append(key);
    }
    if (list == stored)
        return true;
    return storeList(s, settingsKey, list);
}

QString KeyListStore::listKey(const QString &publicId, bool apiMode) const
{
    // All parts go in with one call, so a "%2" inside the identifier is not substituted again.
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(m_group), publicId, apiMode ? QStringLiteral("api") : QStringLiteral("m3u"));
}

QStringList KeyListStore::keys(const QString &publicId, bool apiMode) const
{
    if (!acceptPublicId(publicId, m_store))
        return {};
    return QSettings().value(listKey(publicId, apiMode)).toStringList();
}

bool KeyListStore::contains(const QString &publicId, bool apiMode, const QString &key) const
{
    if (key.isEmpty())
        return false;
    return keys(publicId, apiMode).contains(key);
}

bool KeyListStore::set(const QString &publicId, bool apiMode, const QString &key, bool present) const
{
    if (key.isEmpty() || !acceptPublicId(publicId, m_store))
        return true;
    return changeKeyList(listKey(publicId, apiMode), key, present);
}

bool KeyListStore::setMany(const QString &publicId, bool apiMode, const QStringList &keys, bool present) const
{
    if (keys.isEmpty() || !acceptPublicId(publicId, m_store))
        return true;
    return changeKeyList(listKey(publicId, apiMode), keys, present);
}

void KeyListStore::removePlaylist(const QString &publicId) const
{
    if (!acceptPublicId(publicId, m_store))
        return;
    // Removes the group above the mode, which takes the "api" and "m3u" lists together.
    QSettings().remove(QStringLiteral("%1/%2").arg(QLatin1String(m_group), publicId));
}

} // namespace iptv::detail
