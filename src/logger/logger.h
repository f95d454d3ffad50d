#pragma once

#include <QDateTime>
#include <QLoggingCategory>
#include <QMetaType>
#include <QObject>
#include <QString>

class QUrl;

namespace logger {

// Level of one handled line, the number Entry::level carries.
enum class EntryLevel : int { Debug = 0, Info = 1, Warn = 2, Error = 3, Verbose = 4 };

// The chosen logging level: what reaches the log. Stored as its number: never renumber.
enum class Level : int {
    Errors = 1,   // critical messages only
    Warnings = 2,
    Info = 3,     // the default
    Debug = 4,
    Verbose = 5,  // also the "verbose" category
};

// One handled log line, kept in memory for the log viewer.
struct Entry {
    QDateTime time;   // local time the message was handled, as that moment's UTC offset
    int level = 1;    // an EntryLevel number
    QString category; // Qt category name, "default" when none
    QString message;
};

// Process-wide notifier. entryAdded is emitted on the logging thread, once per
// entry. entriesAdded hands the same entries over in batches on the
// notifier's own (GUI) thread: one delivery is posted at a time and every
// entry handled before it runs joins it, so a flood from many threads costs
// the GUI thread a few turns, not one per line. At most 5000 entries wait;
// dropped counts the older ones a flood pushed out before they were handed over.
class Notifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void entryAdded(logger::Entry entry);
    void cleared();
    void entriesAdded(QList<logger::Entry> entries, int dropped);
};

const QLoggingCategory &lcApp();
const QLoggingCategory &lcAuth();
const QLoggingCategory &lcDatabase();
const QLoggingCategory &lcEpg();
const QLoggingCategory &lcNetwork();
const QLoggingCategory &lcPlayer();
const QLoggingCategory &lcPlaylists();
const QLoggingCategory &lcSystem();
const QLoggingCategory &lcUi();
const QLoggingCategory &lcUpdate();
const QLoggingCategory &lcVerbose();
const QLoggingCategory &lcVlc();

void init();
void shutdown();

[[nodiscard]] int level();          // the stored Level number, clamped to 1..5
void setLevel(int level);           // clamped to 1..5 and stored
void useLevel(int level);           // clamped to 1..5, in force for this run only, not stored
[[nodiscard]] bool isVerbose();     // true exactly at Level::Verbose

[[nodiscard]] QList<Entry> entries();
bool clear();
void flush();
// The file's size cap (10 MB, of which the first 1 MB is kept as the head); tests shrink it.
void setFileCapForTests(qint64 headBytes, qint64 capBytes);

[[nodiscard]] QString logFilePath();
// The log of the session before, beside it (empty when logFilePath is).
[[nodiscard]] QString previousLogFilePath();
[[nodiscard]] QString categoryTag(const QString &categoryName);
[[nodiscard]] Notifier *notifier();

// The one rule for hiding credentials in addresses. Masked with "***", in any
// letter case and percent-encoded: user information; the values of secret
// query keys (isSecretQueryKey), also after ";" in the path and in the
// fragment; the two segments after "live", "movie", "series" and "timeshift";
// the token and two segments after "hlsr"; the short live form /U/P/<id>[.ext];
// any path segment equal to a user name or password of the query. An address
// typed without a scheme ("host:8080/get.php?...") is read as http.
// Thread-safe.
[[nodiscard]] QString redactUrl(const QUrl &url);
// The same as an address (unchanged when there is nothing to hide).
[[nodiscard]] QUrl redactedUrl(const QUrl &url);
// username, user, password, pass, pwd, auth, authorization, apikey, api_key,
// token, access_token, id_token, secret, signature, and any key containing
// "token", "secret" or "password"; letter case and percent-encoding ignored.
[[nodiscard]] bool isSecretQueryKey(const QString &key);
// Free text (an engine log line, an error message) with every address in it
// masked by the rule above, and stray "?key=value" / "&key=value" items of
// secret keys; the surrounding text is kept as it is.
[[nodiscard]] QString redactText(const QString &text);
// redactText with another mask than "***" (text shown to people uses dots).
[[nodiscard]] QString redactTextWithMask(const QString &text, const QString &mask);
[[nodiscard]] bool isServiceHost(const QString &host);

} // namespace logger

Q_DECLARE_METATYPE(logger::Entry)
