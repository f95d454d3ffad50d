#pragma once

// The M3U/M3U8 reader: the extended format with #EXTINF lines as IPTV
// providers and panel exports serve it. Pure functions of the text; safe on
// any thread and on several at once. Never throws: a bad entry becomes a
// warning and is dropped; only a text with neither a header, a "#" line nor
// an entry fails.

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace playlist {

struct Channel {
    // Stored by the import as a kind text: never renumber.
    enum Kind : int { Unknown = 0, Live = 1, Movie = 2, Series = 3, Radio = 4 };

    double duration = -1.0; // seconds as the #EXTINF line gives it; -1 when absent or unreadable
    QString name;
    QString url; // the address line before any "|"
    QString tvgId;
    QString tvgName;
    QString tvgLogo;
    QString tvgChno;
    QString tvgShift;
    QString tvgLanguage;
    QString tvgCountry;
    QString tvgUrl;
    QString groupTitle; // "group-title", else the #EXTGRP group
    QHash<QString, QString> extras; // every other #EXTINF attribute, keys lower-case
    QString httpUserAgent;
    QString httpReferrer;
    QString httpCookie;
    QHash<QString, QString> httpHeaders; // other options, "http-" prefix removed, keys lower-case
    QHash<QString, QString> kodiProps;   // #KODIPROP lines, keys as written
    QString extGrp;
    int kind = Unknown;
    int seasonNumber = 0;  // from an "S01E02" name only
    int episodeNumber = 0;
};

struct Playlist {
    QHash<QString, QString> headerAttributes; // of the #EXTM3U line
    QList<Channel> entries;                   // in document order
    bool ok = true;                           // false only for a text that is not a playlist
    QString error;                            // the reason when ok is false
    QStringList warnings;                     // recoverable problems, in document order
    int skippedEntries = 0;                   // #EXTINF entries dropped for want of an address
};

// The entry point; the session hands it the downloaded body decoded as UTF-8.
[[nodiscard]] Playlist parse(const QString &text);

// The steps of parse(), exposed for tests and the fuzzer.
void parseStream(QStringView text, Playlist &out);
void parseExtinf(QStringView rest, Channel &entry);
[[nodiscard]] QHash<QString, QString> parseAttributes(QStringView text);
void applyAttribute(Channel &entry, const QString &key, const QString &value);
void applyHttpOption(Channel &entry, const QString &key, const QString &value);
[[nodiscard]] QString splitUrlOptions(QStringView line, Channel &entry);
void guessKind(Channel &entry);

} // namespace playlist

// Every member is relocatable, so a growing entry list moves entries as bytes.
Q_DECLARE_TYPEINFO(playlist::Channel, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(playlist::Channel)
Q_DECLARE_METATYPE(playlist::Playlist)
