#include "logger/logger.h"

#include "settings/keys/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

namespace logger {

namespace {

constexpr int kMaxEntries = 5000;
constexpr int kFlushIntervalMs = 250;
constexpr int kDefaultLevel = settings::logging::kLevelDefault;
static_assert(kDefaultLevel == static_cast<int>(Level::Info));
constexpr QFileDevice::Permissions kOwnerFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Constant-initialised and never destroyed, so it exists before any static
// constructor can log and after every static destructor has run.
QBasicMutex g_mutex;

// Guarded by g_mutex. Lines are encoded before the lock is taken, so the file
// is written as bytes and needs no text stream of its own.
struct State {
    std::deque<Entry> entries;
    std::unique_ptr<QFile> file;
    qint64 headEnd = 0; // where the session's first lines end once the head is full
    // Entries handled since the last batch was handed to the notifier's thread.
    QList<Entry> batch;
    int batchDropped = 0;
    bool deliveryPosted = false;
};

// One noisy stream must not fill the disk: past the cap the file keeps its
// head (the session's start) and the newest lines, and drops what lies between.
std::atomic<qint64> g_headBytes{1024 * 1024};
std::atomic<qint64> g_capBytes{10 * 1024 * 1024};

// Never deleted: pool threads and Qt's own static destructors may still log
// while this library's statics are torn down, with the handler installed.
State &state()
{
    static State *const instance = new State;
    return *instance;
}

// GUI thread only.
QTimer *g_flushTimer = nullptr;

std::atomic<QtMessageHandler> g_previousHandler{nullptr};
std::atomic<bool> g_handlerInstalled{false};
std::atomic<bool> g_verbose{false};

// Every category this program logs to, with the tag its file lines carry.
struct CategoryInfo {
    const char *name;
    QLatin1String tag;
};

enum CategoryIndex { App, Auth, Database, Epg, Network, Player, Playlists, System, Ui, Update, Verbose, Vlc };

constexpr CategoryInfo kCategories[] = {
    {"app", QLatin1String("APP")},
    {"auth", QLatin1String("AUTH")},
    {"database", QLatin1String("DATABASE")},
    {"epg", QLatin1String("EPG")},
    {"network", QLatin1String("NETWORK")},
    {"player", QLatin1String("PLAYER")},
    {"playlists", QLatin1String("PLAYLIST")},
    {"system", QLatin1String("SYSTEM")},
    {"ui", QLatin1String("UI")},
    {"update", QLatin1String("UPDATE")},
    {"verbose", QLatin1String("VERBOSE")},
    {"vlc", QLatin1String("VLC")},
};

// Made on first use, like Q_LOGGING_CATEGORY, so a static constructor may log.
template <CategoryIndex I>
const QLoggingCategory &categoryAt()
{
    static const QLoggingCategory category(kCategories[I].name);
    return category;
}

QLatin1String tagFor(const QString &categoryName)
{
    for (const CategoryInfo &c : kCategories) {
        if (categoryName == QLatin1String(c.name))
            return c.tag;
    }
    return kCategories[System].tag;
}

int clampLevel(int level)
{
    return qBound(static_cast<int>(Level::Errors), level, static_cast<int>(Level::Verbose));
}

EntryLevel entryLevel(QtMsgType type, const QString &category)
{
    if (category == QLatin1String(kCategories[Verbose].name))
        return EntryLevel::Verbose;
    switch (type) {
    case QtDebugMsg:
        return EntryLevel::Debug;
    case QtInfoMsg:
        return EntryLevel::Info;
    case QtWarningMsg:
        return EntryLevel::Warn;
    case QtCriticalMsg:
    case QtFatalMsg:
        return EntryLevel::Error;
    }
    return EntryLevel::Error;
}

// Shares one string per known category instead of allocating one per message.
QString categoryName(const char *name)
{
    if (!name || !*name)
        return QStringLiteral("default");
    // Never deleted, for the same reason as the state.
    static const QList<QString> *const kShared = [] {
        auto *list = new QList<QString>;
        for (const CategoryInfo &c : kCategories)
            list->append(QString::fromLatin1(c.name));
        return list;
    }();
    const QLatin1String given(name);
    for (qsizetype i = 0; i < kShared->size(); ++i) {
        if (QLatin1String(kCategories[i].name) == given)
            return kShared->at(i);
    }
    return QString::fromUtf8(name);
}

QString filterRules(int level)
{
    const auto word = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto atLeast = [level](Level l) { return level >= static_cast<int>(l); };
    const QString block = QStringLiteral("%1.debug=%2\n%1.info=%3\n%1.warning=%4\n%1.critical=%5\n");
    QString rules = QStringLiteral("*.debug=false\n*.info=false\n*.warning=false\n*.critical=true\n");
    const QString verbose = word(atLeast(Level::Verbose));
    for (int i = 0; i < int(std::size(kCategories)); ++i) {
        const QLatin1String name(kCategories[i].name);
        if (i == Verbose)
            rules += block.arg(name, verbose, verbose, verbose, verbose);
        else
            rules += block.arg(name, word(atLeast(Level::Debug)), word(atLeast(Level::Info)),
                               word(atLeast(Level::Warnings)), word(atLeast(Level::Errors)));
    }
    return rules;
}

void applyLevel(int level)
{
    g_verbose.store(level >= static_cast<int>(Level::Verbose), std::memory_order_relaxed);
    QLoggingCategory::setFilterRules(filterRules(level));
}

// Local time without a time-zone lookup per message: the lookup takes a
// process-wide lock and a file check, so its offset is kept per thread and
// refreshed each second (offsets only change on whole seconds).
QDateTime currentLocalTime()
{
    thread_local qint64 cachedSecond = std::numeric_limits<qint64>::min();
    thread_local int cachedOffset = 0;
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    const qint64 second = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (second != cachedSecond) {
        cachedOffset = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).offsetFromUtc();
        cachedSecond = second;
    }
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, cachedOffset);
}

void appendNumber(QString &out, int value, int width)
{
    char digits[8];
    for (int i = width - 1; i >= 0; --i) {
        digits[i] = char('0' + value % 10);
        value /= 10;
    }
    out.append(QLatin1String(digits, width));
}

QByteArray formatLine(const Entry &entry)
{
    static const char *const kLevelTags[] = {"DEBUG", "INFO ", "WARN ", "ERROR", "VERB "};
    const QDate d = entry.time.date();
    const QTime t = entry.time.time();
    QString line;
    line.reserve(40 + entry.message.size());
    appendNumber(line, d.year(), 4);
    line.append(u'-');
    appendNumber(line, d.month(), 2);
    line.append(u'-');
    appendNumber(line, d.day(), 2);
    line.append(u' ');
    appendNumber(line, t.hour(), 2);
    line.append(u':');
    appendNumber(line, t.minute(), 2);
    line.append(u':');
    appendNumber(line, t.second(), 2);
    line.append(u'.');
    appendNumber(line, t.msec(), 3);
    line.append(QLatin1String("  "));
    line.append(QLatin1String(kLevelTags[qBound(0, entry.level, static_cast<int>(EntryLevel::Verbose))]));
    line.append(QLatin1String("  "));
    const QLatin1String tag = tagFor(entry.category);
    line.append(tag);
    for (qsizetype pad = tag.size(); pad < 8; ++pad)
        line.append(u' ');
    line.append(QLatin1String("  "));
    line.append(entry.message);
    line.append(u'\n');
    return line.toUtf8();
}

void passOn(QtMessageHandler previous, QtMsgType type, const QMessageLogContext &context,
            const QString &message)
{
    if (previous) {
        previous(type, context, message);
        return;
    }
    // Qt hands back no default handler on some versions; keep stderr output anyway.
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    fprintf(stderr, "%s\n", text.constData());
    fflush(stderr);
}

// g_mutex held. Cuts the file back to its head, a marker line and the newest
// lines in memory (a quarter of the cap at most) once it passes the cap.
void capFile(State &s)
{
    const qint64 at = s.file->pos();
    if (s.headEnd > at)
        s.headEnd = 0; // cleared since
    if (s.headEnd == 0 && at >= g_headBytes.load(std::memory_order_relaxed))
        s.headEnd = at;
    const qint64 cap = g_capBytes.load(std::memory_order_relaxed);
    if (s.headEnd == 0 || at < cap)
        return;
    // Never more than lies after the head, so no head line comes twice.
    const qint64 room = std::min(cap / 4, at - s.headEnd);
    QList<QByteArray> newest;
    qint64 kept = 0;
    for (auto it = s.entries.crbegin(); it != s.entries.crend(); ++it) {
        QByteArray line = formatLine(*it);
        if (kept + line.size() > room)
            break;
        kept += line.size();
        newest.append(std::move(line));
    }
    Entry marker;
    marker.time = currentLocalTime();
    marker.category = QString::fromLatin1(lcSystem().categoryName());
    marker.level = static_cast<int>(EntryLevel::Warn);
    marker.message = QStringLiteral("log file size cap reached cap=%1 dropped=%2 bytes of older lines")
                         .arg(cap)
                         .arg(at - s.headEnd - kept);
    s.file->flush();
    if (!s.file->resize(s.headEnd) || !s.file->seek(s.headEnd))
        return;
    s.file->write(formatLine(marker));
    for (auto it = newest.crbegin(); it != newest.crend(); ++it)
        s.file->write(*it);
}

// On the notifier's thread: everything handled since the delivery was posted.
void deliverBatch(Notifier *n)
{
    QList<Entry> batch;
    int dropped = 0;
    {
        QMutexLocker lock(&g_mutex);
        State &s = state();
        batch = std::exchange(s.batch, {});
        dropped = std::exchange(s.batchDropped, 0);
        s.deliveryPosted = false;
    }
    if (!batch.isEmpty() || dropped > 0)
        emit n->entriesAdded(std::move(batch), dropped);
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    Entry entry;
    entry.time = currentLocalTime();
    entry.category = categoryName(context.category);
    const EntryLevel level = entryLevel(type, entry.category);
    entry.level = static_cast<int>(level);
    entry.message = message;
    const QByteArray line = formatLine(entry);
    const bool urgent = level == EntryLevel::Warn || level == EntryLevel::Error;

    bool postDelivery = false;
    {
        QMutexLocker lock(&g_mutex);
        State &s = state();
        if (s.entries.size() >= kMaxEntries)
            s.entries.pop_front();
        s.entries.push_back(entry);
        if (s.batch.size() >= kMaxEntries) {
            s.batch.removeFirst();
            ++s.batchDropped;
        }
        s.batch.append(entry);
        postDelivery = !std::exchange(s.deliveryPosted, true);
        if (s.file) {
            s.file->write(line);
            capFile(s);
            if (urgent)
                s.file->flush();
        }
    }

    if (postDelivery) {
        Notifier *n = notifier();
        QMetaObject::invokeMethod(n, [n] { deliverBatch(n); }, Qt::QueuedConnection);
    }
    emit notifier()->entryAdded(entry);
    passOn(g_previousHandler.load(), type, context, message);
}

void registerEntryType()
{
    qRegisterMetaType<logger::Entry>("logger::Entry");
    qRegisterMetaType<QList<logger::Entry>>("QList<logger::Entry>");
}

// A process that ends without shutdown() still gets the lines the flush timer
// had not written yet.
struct FlushAtExit {
    FlushAtExit() = default;
    FlushAtExit(const FlushAtExit &) = delete;
    FlushAtExit &operator=(const FlushAtExit &) = delete;
    ~FlushAtExit() { flush(); }
};
const FlushAtExit g_flushAtExit;

} // namespace

const QLoggingCategory &lcApp() { return categoryAt<App>(); }
const QLoggingCategory &lcAuth() { return categoryAt<Auth>(); }
const QLoggingCategory &lcDatabase() { return categoryAt<Database>(); }
const QLoggingCategory &lcEpg() { return categoryAt<Epg>(); }
const QLoggingCategory &lcNetwork() { return categoryAt<Network>(); }
const QLoggingCategory &lcPlayer() { return categoryAt<Player>(); }
const QLoggingCategory &lcPlaylists() { return categoryAt<Playlists>(); }
const QLoggingCategory &lcSystem() { return categoryAt<System>(); }
const QLoggingCategory &lcUi() { return categoryAt<Ui>(); }
const QLoggingCategory &lcUpdate() { return categoryAt<Update>(); }
const QLoggingCategory &lcVerbose() { return categoryAt<Verbose>(); }
const QLoggingCategory &lcVlc() { return categoryAt<Vlc>(); }

void init()
{
    registerEntryType();
    {
        QMutexLocker lock(&g_mutex);
        if (state().file)
            return;
    }
    const QString path = logFilePath();
    if (path.isEmpty())
        return;
    // The log holds playlist addresses and settings: for the user's eyes only,
    // also when an older release left the file or folder open to others.
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, kOwnerFile | QFileDevice::ExeOwner);
    applyLevel(level());

    // The session that went wrong is the one a user looks at after a restart:
    // it moves aside instead of being emptied.
    QString keepFailure;
    if (const QFileInfo last(path); last.isFile() && last.size() > 0) {
        const QString previous = previousLogFilePath();
        QFile::remove(previous);
        if (QFile::rename(path, previous))
            QFile::setPermissions(previous, kOwnerFile);
        else
            keepFailure = previous;
    }

    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, kOwnerFile)) {
        qCWarning(lcSystem()).noquote()
            << QStringLiteral("log file open failed path=\"%1\" reason=\"%2\"").arg(path, file->errorString());
        return;
    }
    const QString rule(80, u'=');
    const QString banner = rule + u'\n'
                           + QStringLiteral("===== Session started at %1 =====")
                                 .arg(QDateTime::currentDateTime().toString(Qt::ISODate))
                           + u'\n' + rule + u'\n';
    const bool privateFile = file->setPermissions(kOwnerFile);
    file->write("\xEF\xBB\xBF"); // UTF-8 byte-order mark
    file->write(banner.toUtf8());
    file->flush();

    {
        QMutexLocker lock(&g_mutex);
        state().file = std::move(file);
    }

    // Create the notifier on this (GUI) thread rather than on whichever thread logs first.
    (void)notifier();
    if (!g_handlerInstalled.exchange(true))
        g_previousHandler.store(qInstallMessageHandler(messageHandler));

    if (!privateFile)
        qCWarning(lcSystem()).noquote() << QStringLiteral("log file permissions not restricted path=\"%1\"").arg(path);
    if (!keepFailure.isEmpty())
        qCWarning(lcSystem()).noquote()
            << QStringLiteral("previous log not kept path=\"%1\"").arg(keepFailure);

    g_flushTimer = new QTimer;
    g_flushTimer->setInterval(kFlushIntervalMs);
    QObject::connect(g_flushTimer, &QTimer::timeout, [] { flush(); });
    g_flushTimer->start();
}

void shutdown()
{
    delete g_flushTimer;
    g_flushTimer = nullptr;
    {
        QMutexLocker lock(&g_mutex);
        State &s = state();
        if (s.file) {
            s.file->flush();
            s.file->close();
            s.file.reset();
        }
    }
    if (g_handlerInstalled.exchange(false))
        qInstallMessageHandler(g_previousHandler.load());
}

int level()
{
    bool ok = false;
    const int value = QSettings().value(QLatin1String(settings::logging::kLevel), kDefaultLevel).toInt(&ok);
    // Text that is no number at all reads as the default, not as the lowest level.
    return clampLevel(ok ? value : kDefaultLevel);
}

void setLevel(int newLevel)
{
    const int clamped = clampLevel(newLevel);
    QSettings().setValue(QLatin1String(settings::logging::kLevel), clamped);
    applyLevel(clamped);
}

void useLevel(int newLevel) { applyLevel(clampLevel(newLevel)); }

bool isVerbose() { return g_verbose.load(std::memory_order_relaxed); }

QList<Entry> entries()
{
    QMutexLocker lock(&g_mutex);
    const State &s = state();
    return QList<Entry>(s.entries.begin(), s.entries.end());
}

bool clear()
{
    bool emptied = false;
    {
        QMutexLocker lock(&g_mutex);
        State &s = state();
        s.entries.clear();
        s.batch.clear();
        s.batchDropped = 0;
        if (s.file) {
            s.file->flush();
            // No new byte-order mark or banner: the next line starts the file.
            emptied = s.file->resize(0) && s.file->seek(0);
        }
    }
    if (emptied)
        emit notifier()->cleared();
    return emptied;
}

void setFileCapForTests(qint64 headBytes, qint64 capBytes)
{
    g_headBytes.store(headBytes);
    g_capBytes.store(capBytes);
}

void flush()
{
    QMutexLocker lock(&g_mutex);
    State &s = state();
    if (s.file)
        s.file->flush();
}

QString logFilePath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (base.isEmpty())
        return {};
    return base + QLatin1String("/logs/app.log");
}

QString previousLogFilePath()
{
    const QString path = logFilePath();
    return path.isEmpty() ? path : QFileInfo(path).absolutePath() + QLatin1String("/app.previous.log");
}

QString categoryTag(const QString &categoryName) { return QString(tagFor(categoryName)); }

Notifier *notifier()
{
    // Never deleted: messages may still arrive while statics are torn down.
    static Notifier *const instance = [] {
        registerEntryType();
        return new Notifier;
    }();
    return instance;
}

} // namespace logger
