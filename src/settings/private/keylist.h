#pragma once

#include <QString>
#include <QStringList>

namespace iptv::detail {

// Adds or removes key in the string list stored under settingsKey; an emptied
// list is removed rather than stored empty. False when the change did not
// reach the settings file (a change with nothing to do is no failure).
bool changeKeyList(const QString &settingsKey, const QString &key, bool present);
// The same for many keys in one read and one write; added keys keep their order.
bool changeKeyList(const QString &settingsKey, const QStringList &keys, bool present);

// Category keys kept per playlist and mode under "<group>/<id>/<api|m3u>"
// (hidden categories, locked categories). An identifier that is not a valid
// public identifier reads an empty list and writes nothing, with the
// warning naming store; set and setMany answer as changeKeyList, true for
// such an identifier.
class KeyListStore {
public:
    constexpr KeyListStore(const char *group, const char *store)
        : m_group(group)
        , m_store(store)
    {
    }

    [[nodiscard]] QString listKey(const QString &publicId, bool apiMode) const;
    [[nodiscard]] QStringList keys(const QString &publicId, bool apiMode) const;
    [[nodiscard]] bool contains(const QString &publicId, bool apiMode, const QString &key) const;
    bool set(const QString &publicId, bool apiMode, const QString &key, bool present) const;
    bool setMany(const QString &publicId, bool apiMode, const QStringList &keys, bool present) const;
    // Both modes' lists of the playlist.
    void removePlaylist(const QString &publicId) const;

private:
    const char *m_group;
    const char *m_store;
};

} // namespace iptv::detail
