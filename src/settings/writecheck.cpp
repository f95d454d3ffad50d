#include "settings/writecheck.h"

#include "logger/logger.h"

#include <QSettings>

namespace iptv {

namespace {

// The keys now held that the named ones cover.
QStringList coveredKeys(const QSettings &s, const QStringList &named)
{
    const QStringList all = s.allKeys();
    if (named.isEmpty())
        return all;
    QStringList out;
    for (const QString &key : all) {
        for (const QString &name : named) {
            if (key == name || key.startsWith(name + QLatin1Char('/'))) {
                out << key;
                break;
            }
        }
    }
    return out;
}

} // namespace

bool settingsWritten(QSettings &s, const char *what)
{
    s.sync();
    const QSettings::Status status = s.status();
    if (status == QSettings::NoError)
        return true;
    qCWarning(logger::lcSystem()).noquote()
        << QStringLiteral("settings not saved what=%1 status=%2 file=\"%3\"")
               .arg(QLatin1StringView(what),
                    status == QSettings::AccessError ? QStringLiteral("access") : QStringLiteral("format"),
                    s.fileName());
    return false;
}

SettingsRollback::SettingsRollback(const QSettings &s, QStringList keys)
    : m_keys(std::move(keys))
{
    for (const QString &key : coveredKeys(s, m_keys))
        m_before.insert(key, s.value(key));
}

bool SettingsRollback::written(QSettings &s, const char *what) const
{
    if (settingsWritten(s, what))
        return true;
    takeBack(s);
    return false;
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
