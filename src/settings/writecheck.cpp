#include "settings/writecheck.h"

#include "logger/logger.h"

#include <QSettings>

namespace iptv {

namespace {

// The keys now held that the named ones cover: the key of that name and
// every key in the group of that name. Only those groups are read, not the
// whole file, which grows with every playlist.
QStringList coveredKeys(QSettings &s, const QStringList &named)
{
    QStringList out;
    for (const QString &name : named) {
        // A name of slashes alone would open the root group: every key.
        if (name.count(QLatin1Char('/')) == name.size())
            continue;
        if (s.contains(name))
            out << name;
        s.beginGroup(name);
        const QStringList inside = s.allKeys();
        s.endGroup();
        for (const QString &key : inside)
            out << name + QLatin1Char('/') + key;
    }
    out.removeDuplicates();
    return out;
}

// Writes out what the object holds: whether it reached the file.
bool synced(QSettings &s)
{
    s.sync();
    return s.status() == QSettings::NoError;
}

void logNotSaved(const QSettings &s, const char *what)
{
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("settings not saved what=%1 status=%2 file=\"%3\"")
               .arg(QLatin1StringView(what),
                    s.status() == QSettings::AccessError ? QStringLiteral("access") : QStringLiteral("format"),
                    s.fileName());
}

} // namespace

bool settingsWritten(QSettings &s, const char *what)
{
    if (synced(s))
        return true;
    logNotSaved(s, what);
    return false;
}

SettingsRollback::SettingsRollback(QSettings &s, QStringList keys)
    : m_keys(std::move(keys))
{
    for (const QString &key : coveredKeys(s, m_keys))
        m_before.insert(key, s.value(key));
}

bool SettingsRollback::written(QSettings &s, const char *what, RefusalRun *run) const
{
    const bool landed = synced(s);
    if (run ? run->starts(landed) : !landed)
        logNotSaved(s, what);
    if (!landed)
        takeBack(s);
    return landed;
}

void SettingsRollback::takeBack(QSettings &s) const
{
    for (const QString &key : coveredKeys(s, m_keys)) {
        if (!m_before.contains(key))
            s.remove(key);
    }
    for (auto it = m_before.cbegin(); it != m_before.cend(); ++it) {
        if (s.value(it.key()) != it.value())
            s.setValue(it.key(), it.value());
    }
}

bool storeSetting(const QString &key, const QVariant &value, const char *what)
{
    QSettings s;
    const SettingsRollback rollback(s, {key});
    s.setValue(key, value);
    return rollback.written(s, what);
}

} // namespace iptv
