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

// Whether a refused write starts a run of refusals, for a writer that tells
// a run once rather than at every write: the first refusal of all, or the
// first after a write that landed, starts one. Same thread as the writer.
class RefusalRun {
public:
    // The outcome of one write: true when it is a refusal that starts a run.
    [[nodiscard]] bool starts(bool landed)
    {
        const bool first = !landed && !m_refused;
        m_refused = !landed;
        return first;
    }

private:
    bool m_refused = false;
};

// Takes back a change the settings file refused. Qt keeps a refused change
// pending for every settings object of the process, so without this the rest
// of the run reads the change the user was told was not saved. Made before
// the change, over the keys it touches (a group: every key in it), named as
// the change names them, relative to the object's current group.
class SettingsRollback {
public:
    SettingsRollback(QSettings &s, QStringList keys);

    // settingsWritten(s, what); when refused, the keys read as before again.
    // With a run, only a refusal that starts it is logged.
    [[nodiscard]] bool written(QSettings &s, const char *what, RefusalRun *run = nullptr) const;

private:
    void takeBack(QSettings &s) const;

    QStringList m_keys;
    QHash<QString, QVariant> m_before; // a key absent before is not in it
};

// One value written at once through a settings object of its own: whether it
// reached the file; refused, the key reads as stored again (SettingsRollback).
[[nodiscard]] bool storeSetting(const QString &key, const QVariant &value, const char *what);

} // namespace iptv
