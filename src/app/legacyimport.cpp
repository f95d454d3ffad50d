/*
 * Finds account files in the folder that the platform layer names and turns each readable,
 * complete one into a LegacyAccount. Both entry points share one file listing: hasAccounts() looks
 * at names only, while scanAccounts() opens and parses the files. A file that cannot be opened, is
 * not a JSON object or lacks a needed field is logged and passed over, and the scan goes on with
 * the next.
 */
#include "app/legacyimport.h"

#include "logger/logger.h"
#include "platform/legacypaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <initializer_list>

namespace iptv::legacy_import {

namespace {

// A missing folder gives an empty list, the same answer as a folder without JSON files. Sorting is
// left to the caller that needs a repeatable order.
QStringList accountFiles(const QString &folder, bool sorted)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    // Name filters are case-insensitive by default, so C.JSON counts too.
    QStringList names = dir.entryList({QStringLiteral("*.json")}, QDir::Files | QDir::NoDotAndDotDot,
                                      QDir::NoSort);
    if (sorted)
        std::sort(names.begin(), names.end()); // by character code, case-sensitive
    return names;
}

// Keys are tried in the order given, and the first with non-blank text wins. A number or a blank
// string does not stop the search: with Server set to spaces and url filled in, url is taken.
QString firstText(const QJsonObject &obj, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const QJsonValue v = obj.value(QLatin1String(key));
        if (!v.isString())
            continue;
        const QString text = v.toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

bool hasAccounts()
{
    const QString folder = platform::legacyAccountFolder();
    if (folder.isEmpty())
        return false;
    // A file name is enough here, so this can be true while scanAccounts() returns nothing.
    return !accountFiles(folder, false).isEmpty();
}

QList<LegacyAccount> scanAccounts()
{
    QList<LegacyAccount> accounts;
    const QString folder = platform::legacyAccountFolder();
    if (folder.isEmpty())
        return accounts;

    const QStringList files = accountFiles(folder, true);
    const QDir dir(folder);
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(logger::lcPlaylists()) << "legacy import: cannot open" << name;
            continue;
        }
        QByteArray content = file.readAll();
        file.close();
        if (content.startsWith("\xEF\xBB\xBF"))
            content.remove(0, 3);

        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
        if (error.error != QJsonParseError::NoError || !doc.isObject()) {
            qCWarning(logger::lcPlaylists()) << "legacy import: invalid json" << name << error.errorString();
            continue;
        }
        const QJsonObject obj = doc.object();
        LegacyAccount account;
        account.server = firstText(obj, {"Server", "server", "url", "Url"});
        account.username = firstText(obj, {"Username", "username", "user", "User"});
        account.password = firstText(obj, {"Password", "password", "pass", "Pass"});
        account.name = firstText(obj, {"Account", "account", "name", "Name"});
        account.sourceFile = QFileInfo(file).absoluteFilePath();
        // The name is not among the required fields: it falls back to the user name below.
        if (account.server.isEmpty() || account.username.isEmpty() || account.password.isEmpty()) {
            qCInfo(logger::lcPlaylists()) << "legacy import: skipping incomplete account" << name;
            continue;
        }
        if (account.name.isEmpty())
            account.name = account.username;
        accounts.append(account);
    }
    qCInfo(logger::lcPlaylists()) << "legacy import: scanned" << accounts.size()
                                  << "importable account(s) in" << files.size() << "file(s)";
    return accounts;
}

} // namespace iptv::legacy_import
