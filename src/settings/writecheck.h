#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>

class QSettings;

namespace iptv {

// Writes out what the object holds and says whether it reached the file. A
// full disk or an unwritable folder only leaves an error status behind, so a
// save that skips this loses the user's choice without a word. Logs the
// failure with what names the write. Same thread as the object.
[[nodiscard]] bool settingsWritten(QSettings &s, const char *what);

// Takes back a change the settings file refused. Qt keeps a refused change
// pending for every settings object of the process, so without this the rest
// of the run reads the change the user was told was not saved. Made before
// the change, over the keys it touches (a group: every key in it), or over
// every key when none are named.
class SettingsRollback {
public:
    explicit SettingsRollback(const QSettings &s, QStringList keys = {});

    // settingsWritten(s, what); when refused, the keys read as before again.
    [[nodiscard]] bool written(QSettings &s, const char *what) const;

    // The keys read as when this was made again, without a word: for a
    // writer that logs a run of refusals once.
    void takeBack(QSettings &s) const;

private:
    QStringList m_keys;
    QHash<QString, QVariant> m_before; // a key absent before is not in it
};

// One value written at once through a settings object of its own: whether it
// reached the file; refused, the key reads as stored again (SettingsRollback).
[[nodiscard]] bool storeSetting(const QString &key, const QVariant &value, const char *what);

} // namespace iptv
