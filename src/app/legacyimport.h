#pragma once

#include <QList>
#include <QString>

namespace iptv::legacy_import {

// One panel account of the older product, ready to become a playlist.
struct LegacyAccount {
    QString name;
    QString server;
    QString username;
    QString password;
    QString sourceFile; // absolute path of the file it came from
};

// Only reads: the older product's files are never changed.
[[nodiscard]] bool hasAccounts();
[[nodiscard]] QList<LegacyAccount> scanAccounts();

} // namespace iptv::legacy_import
