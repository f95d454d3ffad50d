#include "logger/logger.h"
#include "support/testenv.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace orvanto;

namespace {

std::atomic<int> g_passedOn{0};
QMutex g_lastMutex;
QString g_lastPassedOn;

// Stands in for the handler the logger replaces: counts what it is handed, prints nothing.
void countingHandler(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_passedOn.fetch_add(1);
    QMutexLocker lock(&g_lastMutex);
    g_lastPassedOn = message;
}

void logAs(const QString &category, QtMsgType type, const QString &text)
{
    static const QHash<QString, const QLoggingCategory &(*)()> kCats = {
        {"app", logger::lcApp},         {"database", logger::lcDatabase},
        {"epg", logger::lcEpg},         {"network", logger::lcNetwork},
        {"playlists", logger::lcPlaylists}, {"verbose", logger::lcVerbose},
        {"vlc", logger::lcVlc},         {"system", logger::lcSystem},
    };
    static QLoggingCategory foreign("qt.orvanto.foreign");
    const QLoggingCategory *cat = nullptr;
    if (category == QLatin1String("default"))
        cat = QLoggingCategory::defaultCategory();
    else if (category == QLatin1String("foreign"))
        cat = &foreign;
    else
        cat = &kCats.value(category)();
    const QMessageLogger log(__FILE__, __LINE__, nullptr, cat->categoryName());
    const QByteArray utf8 = text.toUtf8();
    switch (type) {
    case QtDebugMsg:
        log.debug(*cat, "%s", utf8.constData());
        break;
    case QtInfoMsg:
        log.info(*cat, "%s", utf8.constData());
        break;
    case QtWarningMsg:
        log.warning(*cat, "%s", utf8.constData());
        break;
    default:
        log.critical(*cat, "%s", utf8.constData());
        break;
    }
}

QByteArray readLog()
{
    QFile f(logger::logFilePath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QStringList logLines()
{
    QByteArray data = readLog();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const char *const kEndWithoutShutdown = "--end-without-shutdown";

void silentHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

std::atomic<bool> g_lateLogWanted{false};

void lateLog()
{
    if (g_lateLogWanted.load())
        qCWarning(logger::lcApp()).noquote() << "late warning";
}

// Registered while statics are being built, before the logger's own, so it
// runs after they are torn down: a message that late must still be handled.
const int g_lateLogRegistered = std::atexit(lateLog);

// Child process: starts logging and leaves main without logger::shutdown().
int endWithoutShutdown(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Dunmere"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanto"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    qInstallMessageHandler(silentHandler);
    logger::init();
    qCInfo(logger::lcApp()).noquote() << "pending info";
    g_lateLogWanted = g_lateLogRegistered == 0;
    return 0;
}

class Writer : public QThread {
public:
    Writer(int id, int count) : m_id(id), m_count(count) {}

protected:
    void run() override
    {
        for (int i = 0; i < m_count; ++i)
            qCInfo(logger::lcNetwork(), "writer=%d seq=%d", m_id, i);
    }

private:
    int m_id;
    int m_count;
};

} // namespace

class LogFileTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithBannerAndBom();
    void linesFollowLevelAndCategory_data();
    void linesFollowLevelAndCategory();
    void everyMessageReachesPreviousHandler();
    void levelSettingIsClamped_data();
    void levelSettingIsClamped();
    void setLevelStoresAndSwitchesCategories();
    void warningsFlushAtOnceInfoByTimer();
    void oldestEntryEvictedAtCapacity();
    void clearEmptiesFileAndList();
    void secondInitKeepsFile();
    void shutdownStopsAndInitRestarts();
    void concurrentWritersKeepLinesWhole();
    void entryAddedCrossesThreads();
    void floodArrivesInOneBoundedBatch_data();
    void floodArrivesInOneBoundedBatch();
    void clearDropsEntriesNotHandedOver();
    void unopenableFileKeepsNothing();
    void processEndWithoutShutdownKeepsLines();
    void fileAndFolderAreOwnerOnly();
    void previousSessionIsKeptBeside();
    void sizeCapKeepsHeadAndNewest();

private:
    std::unique_ptr<test::TestEnv> m_env;
    QtMessageHandler m_testHandler = nullptr;
};

void LogFileTest::init()
{
    m_env = std::make_unique<test::TestEnv>();
    g_passedOn = 0;
    m_testHandler = qInstallMessageHandler(countingHandler);
    logger::setLevel(3);
    logger::init();
    QVERIFY(QFile::exists(logger::logFilePath()));
    QVERIFY(logger::logFilePath().startsWith(m_env->root()));
    // The session banner is part of the file; tests look only at their own lines.
    QVERIFY(logger::clear());
}

void LogFileTest::cleanup()
{
    logger::shutdown();
    logger::clear();
    qInstallMessageHandler(m_testHandler);
    m_env.reset();
}

void LogFileTest::startsWithBannerAndBom()
{
    logger::shutdown();
    logger::init();
    const QByteArray data = readLog();
    QVERIFY(data.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0), QString(80, QLatin1Char('=')));
    QCOMPARE(lines.at(2), QString(80, QLatin1Char('=')));
    const QRegularExpression banner(QStringLiteral("^===== Session started at (\\S+) =====$"));
    const auto match = banner.match(lines.at(1));
    QVERIFY2(match.hasMatch(), qPrintable(lines.at(1)));
    QVERIFY(QDateTime::fromString(match.captured(1), Qt::ISODate).isValid());
}

void LogFileTest::linesFollowLevelAndCategory_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected"); // text after the time stamp; empty: dropped
    QTest::addColumn<int>("entryLevel");

    QTest::newRow("3 debug dropped") << 3 << "network" << int(QtDebugMsg) << QString() << -1;
    QTest::newRow("3 info") << 3 << "network" << int(QtInfoMsg)
                            << "  INFO   NETWORK   m" << 1;
    QTest::newRow("3 default warning dropped") << 3 << "default" << int(QtWarningMsg) << QString() << -1;
    QTest::newRow("3 default critical") << 3 << "default" << int(QtCriticalMsg)
                                        << "  ERROR  SYSTEM    m" << 3;
    QTest::newRow("3 foreign info dropped") << 3 << "foreign" << int(QtInfoMsg) << QString() << -1;
    QTest::newRow("3 foreign critical") << 3 << "foreign" << int(QtCriticalMsg)
                                        << "  ERROR  SYSTEM    m" << 3;
    QTest::newRow("1 warning dropped") << 1 << "playlists" << int(QtWarningMsg) << QString() << -1;
    QTest::newRow("1 critical fills width") << 1 << "playlists" << int(QtCriticalMsg)
                                            << "  ERROR  PLAYLIST  m" << 3;
    QTest::newRow("2 warning") << 2 << "epg" << int(QtWarningMsg) << "  WARN   EPG       m" << 2;
    QTest::newRow("2 info dropped") << 2 << "epg" << int(QtInfoMsg) << QString() << -1;
    QTest::newRow("4 debug padded") << 4 << "app" << int(QtDebugMsg) << "  DEBUG  APP       m" << 0;
    QTest::newRow("4 verbose dropped") << 4 << "verbose" << int(QtWarningMsg) << QString() << -1;
    QTest::newRow("5 verbose warning") << 5 << "verbose" << int(QtWarningMsg)
                                       << "  VERB   VERBOSE   m" << 4;
    QTest::newRow("5 verbose debug") << 5 << "verbose" << int(QtDebugMsg)
                                     << "  VERB   VERBOSE   m" << 4;
    QTest::newRow("5 database debug") << 5 << "database" << int(QtDebugMsg)
                                      << "  DEBUG  DATABASE  m" << 0;
    QTest::newRow("5 vlc info") << 5 << "vlc" << int(QtInfoMsg) << "  INFO   VLC       m" << 1;
    QTest::newRow("5 default debug dropped") << 5 << "default" << int(QtDebugMsg) << QString() << -1;
}

void LogFileTest::linesFollowLevelAndCategory()
{
    QFETCH(int, level);
    QFETCH(QString, category);
    QFETCH(int, type);
    QFETCH(QString, expected);
    QFETCH(int, entryLevel);

    logger::setLevel(level);
    logAs(category, QtMsgType(type), QStringLiteral("m"));
    logger::flush();

    const QStringList lines = logLines();
    const QList<logger::Entry> entries = logger::entries();
    if (expected.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
        QVERIFY(entries.isEmpty());
        return;
    }
    QCOMPARE(lines.size(), 1);
    QCOMPARE(entries.size(), 1);
    const QString &line = lines.first();
    QCOMPARE(line.mid(23), expected);
    const QDateTime stamp = QDateTime::fromString(line.left(23), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    QVERIFY2(stamp.isValid(), qPrintable(line));
    const logger::Entry &e = entries.first();
    QCOMPARE(stamp, e.time);
    QCOMPARE(e.level, entryLevel);
    QCOMPARE(e.message, QStringLiteral("m"));
    const QString name = category == QLatin1String("foreign") ? QStringLiteral("qt.orvanto.foreign")
                                                              : category;
    QCOMPARE(e.category, name);
}

void LogFileTest::everyMessageReachesPreviousHandler()
{
    qCInfo(logger::lcApp()) << "one";
    qCWarning(logger::lcUi()) << "two";
    qCritical("three");
    QCOMPARE(g_passedOn.load(), 3);
    QCOMPARE(logger::entries().size(), 3);
}

void LogFileTest::levelSettingIsClamped_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("missing") << QVariant() << 3;
    QTest::newRow("in range") << QVariant(4) << 4;
    QTest::newRow("zero") << QVariant(0) << 1;
    QTest::newRow("negative") << QVariant(-7) << 1;
    QTest::newRow("too high") << QVariant(12) << 5;
    QTest::newRow("text number") << QVariant(QStringLiteral("2")) << 2;
    QTest::newRow("not a number") << QVariant(QStringLiteral("loud")) << 3;
}

void LogFileTest::levelSettingIsClamped()
{
    QFETCH(QVariant, stored);
    QFETCH(int, expected);
    {
        QSettings s;
        if (stored.isValid())
            s.setValue("logging/level", stored);
        else
            s.remove("logging/level");
    }
    QCOMPARE(logger::level(), expected);
}

void LogFileTest::setLevelStoresAndSwitchesCategories()
{
    logger::setLevel(9);
    QCOMPARE(QSettings().value("logging/level").toInt(), 5);
    QVERIFY(logger::isVerbose());
    QVERIFY(logger::lcVerbose().isDebugEnabled());

    logger::setLevel(4);
    QCOMPARE(logger::level(), 4);
    QVERIFY(!logger::isVerbose());
    QVERIFY(!logger::lcVerbose().isWarningEnabled());
    QVERIFY(logger::lcNetwork().isDebugEnabled());

    logger::setLevel(-1);
    QCOMPARE(logger::level(), 1);
    QVERIFY(!logger::lcSystem().isWarningEnabled());
    QVERIFY(logger::lcSystem().isCriticalEnabled());
}

void LogFileTest::warningsFlushAtOnceInfoByTimer()
{
    qCWarning(logger::lcNetwork()).noquote() << "request failed";
    QVERIFY(readLog().contains("request failed"));

    qCInfo(logger::lcNetwork()).noquote() << "request done";
    QTRY_VERIFY(readLog().contains("request done"));
}

void LogFileTest::oldestEntryEvictedAtCapacity()
{
    QSignalSpy added(logger::notifier(), &logger::Notifier::entryAdded);
    for (int i = 0; i < 5001; ++i)
        qCInfo(logger::lcApp(), "n=%d", i);
    const QList<logger::Entry> entries = logger::entries();
    QCOMPARE(entries.size(), 5000);
    QCOMPARE(entries.first().message, QStringLiteral("n=1"));
    QCOMPARE(entries.last().message, QStringLiteral("n=5000"));
    QCOMPARE(added.size(), 5001);
    // The file keeps every line; only the memory list is bounded.
    logger::flush();
    QCOMPARE(logLines().size(), 5001);
}

void LogFileTest::clearEmptiesFileAndList()
{
    qCWarning(logger::lcApp()) << "before";
    QSignalSpy cleared(logger::notifier(), &logger::Notifier::cleared);
    QVERIFY(logger::clear());
    QCOMPARE(cleared.size(), 1);
    QVERIFY(logger::entries().isEmpty());
    QCOMPARE(QFileInfo(logger::logFilePath()).size(), 0);

    qCWarning(logger::lcApp()).noquote() << "after";
    const QByteArray data = readLog();
    QVERIFY2(QChar(data.at(0)).isDigit(), data.constData()); // no mark, no banner, no gap
    QVERIFY(data.endsWith("APP       after\n"));
    QCOMPARE(data.count('\n'), 1);
}

void LogFileTest::secondInitKeepsFile()
{
    qCWarning(logger::lcApp()).noquote() << "kept";
    logger::init();
    qCWarning(logger::lcApp()).noquote() << "next";
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith("kept"));
    // Only one handler: the message must not be recorded twice.
    QCOMPARE(logger::entries().size(), 2);
    QCOMPARE(g_passedOn.load(), 2);
}

void LogFileTest::shutdownStopsAndInitRestarts()
{
    qCWarning(logger::lcApp()).noquote() << "first session";
    logger::shutdown();
    QVERIFY(qInstallMessageHandler(countingHandler) == &countingHandler);

    qCWarning(logger::lcApp()).noquote() << "between";
    QCOMPARE(g_passedOn.load(), 2);
    QCOMPARE(logger::entries().size(), 1);
    QVERIFY(!readLog().contains("between"));
    QVERIFY(!logger::clear());

    logger::init();
    qCWarning(logger::lcApp()).noquote() << "second session";
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines.at(1).startsWith("===== Session started at"));
    QVERIFY(lines.at(3).endsWith("APP       second session"));
}

void LogFileTest::concurrentWritersKeepLinesWhole()
{
    constexpr int kThreads = 4;
    constexpr int kEach = 1000;
    std::vector<std::unique_ptr<Writer>> writers;
    for (int i = 0; i < kThreads; ++i)
        writers.push_back(std::make_unique<Writer>(i, kEach));
    for (auto &w : writers)
        w->start();
    for (auto &w : writers)
        QVERIFY(w->wait());

    QCOMPARE(logger::entries().size(), kThreads * kEach);
    QCOMPARE(g_passedOn.load(), kThreads * kEach);
    logger::flush();
    const QStringList lines = logLines();
    QCOMPARE(lines.size(), kThreads * kEach);
    const QRegularExpression shape(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}  INFO   NETWORK   writer=\\d seq=\\d+$"));
    QList<int> next(kThreads, 0);
    for (const QString &line : lines) {
        QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
        const int writer = line.section(QLatin1String("writer="), 1).section(' ', 0, 0).toInt();
        const int seq = line.section(QLatin1String("seq="), 1).toInt();
        QCOMPARE(seq, next[writer]++); // each thread's lines stay in its own order
    }
}

void LogFileTest::entryAddedCrossesThreads()
{
    QList<logger::Entry> received;
    QObject receiver;
    connect(logger::notifier(), &logger::Notifier::entryAdded, &receiver,
            [&](const logger::Entry &e) {
                QCOMPARE(QThread::currentThread(), receiver.thread());
                received.append(e);
            },
            Qt::QueuedConnection);
    Writer writer(7, 3);
    writer.start();
    QVERIFY(writer.wait());
    QTRY_COMPARE(received.size(), 3);
    QVERIFY(QMetaType::fromName("logger::Entry").isValid());
    QCOMPARE(received.at(2).message, QStringLiteral("writer=7 seq=2"));
    QCOMPARE(received.at(2).category, QStringLiteral("network"));
}

void LogFileTest::floodArrivesInOneBoundedBatch_data()
{
    QTest::addColumn<int>("perWriter");
    QTest::addColumn<int>("dropped");
    QTest::newRow("few") << 3 << 0;
    QTest::newRow("past the cap") << 1500 << 1000;
}

// The GUI thread is blocked while four threads log: everything they logged
// reaches it in one delivery, on its own thread, newest kept, each thread's
// lines in their order.
void LogFileTest::floodArrivesInOneBoundedBatch()
{
    QFETCH(int, perWriter);
    QFETCH(int, dropped);
    QList<logger::Entry> received;
    QList<int> droppedCounts;
    QObject receiver;
    connect(logger::notifier(), &logger::Notifier::entriesAdded, &receiver,
            [&](const QList<logger::Entry> &entries, int d) {
                QCOMPARE(QThread::currentThread(), receiver.thread());
                received.append(entries);
                droppedCounts.append(d);
            });
    std::vector<std::unique_ptr<Writer>> writers;
    for (int id = 0; id < 4; ++id)
        writers.push_back(std::make_unique<Writer>(id, perWriter));
    for (auto &w : writers)
        w->start();
    for (auto &w : writers)
        QVERIFY(w->wait());
    const int total = 4 * perWriter;
    QTRY_COMPARE(received.size(), total - dropped);
    QCoreApplication::sendPostedEvents(logger::notifier());
    QCOMPARE(droppedCounts, QList<int>{dropped});
    QCOMPARE(received.last().message, logger::entries().last().message);
    QList<int> next(4, -1);
    for (const logger::Entry &e : received) {
        const int writer = e.message.section(QLatin1String("writer="), 1).section(' ', 0, 0).toInt();
        const int seq = e.message.section(QLatin1String("seq="), 1).toInt();
        QVERIFY2(seq > next[writer], qPrintable(e.message));
        next[writer] = seq;
    }
    for (int last : next)
        QCOMPARE(last, perWriter - 1);
}

void LogFileTest::clearDropsEntriesNotHandedOver()
{
    int deliveries = 0;
    QList<logger::Entry> received;
    QObject receiver;
    connect(logger::notifier(), &logger::Notifier::entriesAdded, &receiver,
            [&](const QList<logger::Entry> &entries, int) {
                ++deliveries;
                received.append(entries);
            });
    qCInfo(logger::lcApp()) << "before";
    QVERIFY(logger::clear());
    qCInfo(logger::lcApp()) << "after";
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().message, QStringLiteral("after"));
    QCOMPARE(deliveries, 1);
}

void LogFileTest::unopenableFileKeepsNothing()
{
    logger::shutdown();
    const QString path = logger::logFilePath();
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path)); // a folder where the file should be

    logger::init();
    QCOMPARE(g_passedOn.load(), 1);
    QVERIFY2(g_lastPassedOn.startsWith(QStringLiteral("log file open failed path=\"%1\" reason=\"").arg(path)),
             qPrintable(g_lastPassedOn));
    QVERIFY(qInstallMessageHandler(countingHandler) == &countingHandler);
    qCWarning(logger::lcApp()) << "lost";
    QVERIFY(logger::entries().isEmpty());
    QVERIFY(!logger::clear());
    // Filter rules still apply even without a file.
    QVERIFY(!logger::lcNetwork().isDebugEnabled());
}

void LogFileTest::processEndWithoutShutdownKeepsLines()
{
    logger::shutdown(); // the child rewrites the same file
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndWithoutShutdown)});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray err = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0 && err.isEmpty(), err.constData());

    const QStringList lines = logLines();
    QCOMPARE(lines.size(), 5);
    QVERIFY2(lines.at(3).endsWith("INFO   APP       pending info"), qPrintable(lines.at(3)));
    QVERIFY2(lines.at(4).endsWith("WARN   APP       late warning"), qPrintable(lines.at(4)));
}

namespace {

constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

} // namespace

void LogFileTest::fileAndFolderAreOwnerOnly()
{
    const QString path = logger::logFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    QCOMPARE(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFileDevice::Permissions());
    QVERIFY(QFileInfo(folder).permissions() & QFileDevice::ExeOwner);

    // Left readable to all by an earlier release: tightened at the next start.
    logger::shutdown();
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
    logger::init();
    QCOMPARE(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFileDevice::Permissions());
}

void LogFileTest::previousSessionIsKeptBeside()
{
    const QString path = logger::logFilePath();
    const QString previous = QFileInfo(path).absolutePath() + QStringLiteral("/app.previous.log");
    const auto read = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    qCWarning(logger::lcApp()).noquote() << "the session that went wrong";
    logger::shutdown();
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    logger::init();
    QVERIFY(read(previous).contains("APP       the session that went wrong"));
    QVERIFY(!read(path).contains("the session that went wrong"));
    QCOMPARE(QFileInfo(previous).permissions() & kOthers, QFileDevice::Permissions());
    QCOMPARE(QFileInfo(path).permissions() & kOthers, QFileDevice::Permissions());

    // One session back, not more: the next start replaces it.
    qCWarning(logger::lcApp()).noquote() << "the next session";
    logger::shutdown();
    logger::init();
    QVERIFY(read(previous).contains("the next session"));
    QVERIFY(!read(previous).contains("the session that went wrong"));
    QVERIFY(read(path).contains("===== Session started at"));
    QVERIFY(!read(path).contains("the next session"));
}

// A stream that logs without end: the file stays under its cap and keeps the
// session's first lines and its newest ones.
void LogFileTest::sizeCapKeepsHeadAndNewest()
{
    logger::setFileCapForTests(2000, 20000);
    for (int i = 0; i < 2000; ++i)
        qCWarning(logger::lcVlc(), "flood seq=%04d", i);
    logger::flush();
    logger::setFileCapForTests(1024 * 1024, 10 * 1024 * 1024);
    const QByteArray data = readLog();
    QVERIFY2(data.size() <= 20000, QByteArray::number(data.size()).constData());
    const QStringList lines = logLines();
    QVERIFY(lines.first().endsWith(QLatin1String("flood seq=0000")));
    QVERIFY(lines.last().endsWith(QLatin1String("flood seq=1999")));
    const auto marker = std::find_if(lines.cbegin(), lines.cend(), [](const QString &l) {
        return l.contains(QLatin1String("log file size cap reached cap=20000 dropped="));
    });
    QVERIFY(marker != lines.cend());
    // Whole lines in order on both sides of the cut, none twice.
    int previous = -1;
    for (const QString &line : lines) {
        const qsizetype at = line.indexOf(QLatin1String("flood seq="));
        if (at < 0)
            continue;
        const int seq = line.mid(at + 10).toInt();
        QVERIFY2(seq > previous, qPrintable(line));
        previous = seq;
    }
    // The log window's list is not touched by the cap.
    QCOMPARE(int(logger::entries().size()), 2000);
}

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], kEndWithoutShutdown) == 0)
        return endWithoutShutdown(argc, argv);
    QCoreApplication app(argc, argv);
    LogFileTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_logfile.moc"
