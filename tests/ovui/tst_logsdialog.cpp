// The log window over the real logger with its log file open: one window at
// most and where it opens, live batches from logging threads, following the
// newest entry and the new-logs pill, Copy, Clear and Save.
#include "ovui/dialogs/logfilterproxy.h"
#include "ovui/dialogs/logmodel.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/toast.h"
#include "platform/titlebar.h"
#include "support/widgettestenv.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>
#include <vector>

using ovui::LogsDialog;

namespace {

void silentHandler(QtMsgType, const QMessageLogContext &, const QString &) {}

logger::Entry entry(int level, const QString &category, const QString &message,
                    QTime time = QTime(12, 3, 4, 5))
{
    logger::Entry e;
    e.time = QDateTime(QDate(2026, 3, 1), time);
    e.level = level;
    e.category = category;
    e.message = message;
    return e;
}

// As the logger would announce them from any thread.
void announce(const QList<logger::Entry> &entries)
{
    emit logger::notifier()->entriesAdded(entries, 0);
}

QList<logger::Entry> numbered(int count, int level = 1)
{
    QList<logger::Entry> out;
    for (int i = 0; i < count; ++i)
        out.append(entry(level, QStringLiteral("app"), QStringLiteral("row %1").arg(i)));
    return out;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The list's last row is inside the visible part of the list.
bool newestRowShown(LogsDialog *w)
{
    QListView *list = w->listView();
    const int rows = list->model()->rowCount();
    return rows > 0 && list->viewport()->rect().contains(list->visualRect(list->model()->index(rows - 1, 0)).center());
}

bool loggerHas(const QString &text)
{
    const QList<logger::Entry> all = logger::entries();
    return std::any_of(all.cbegin(), all.cend(), [&](const logger::Entry &e) { return e.message.contains(text); });
}

} // namespace

class TestLogsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void formatLine_data();
    void formatLine();
    void levelText_data();
    void levelText();
    void placement_data();
    void placement();
    void oneWindowAtMost();
    void revealedAfterPaintingCloaked();
    void entriesFromFourThreadsArriveInOrder();
    void followsTheTailUntilScrolledUp();
    void pillCountsOnlyVisibleNewEntries();
    void floodKeepsWhatTheListHoldsAndCountsTheRest();
    void pillsCountEveryEntryWhateverTheFilter();
    void searchIsDebouncedAndClearable();
    void copyKeepsRowOrder();
    void copyWithNothingVisibleCopiesNothing();
    void clearEmptiesTheWindowAndTheFile();
    void exportCopiesTheLogFile_data();
    void exportCopiesTheLogFile();
    void failedExportKeepsTheOldFile();
    void longMessageToolTip();

private:
    // A shown window with these entries in its model, following the tail.
    LogsDialog *openWith(const QList<logger::Entry> &entries);
    void flush(LogsDialog *w);
    QString shot(QWidget *w, const QString &name) { return m_env.saveScreenshot(w, QStringLiteral("logs-") + name); }

    orvanto::test::WidgetTestEnv m_env;
    QString m_savePath;
    int m_prompts = 0;
};

void TestLogsDialog::initTestCase()
{
    qInstallMessageHandler(silentHandler); // the logger passes lines on to it
    logger::init();
    QVERIFY(QFileInfo::exists(logger::logFilePath()));
    LogsDialog::setSavePathPrompt([this](QWidget *, const QString &title, const QString &suggested, const QString &) {
        ++m_prompts;
        [&] {
            QCOMPARE(title, QStringLiteral("Save Logs"));
            QVERIFY(QFileInfo(suggested).fileName().startsWith(QStringLiteral("orvanto-")));
            QVERIFY(suggested.endsWith(QStringLiteral(".log")));
        }();
        return m_savePath;
    });
}

void TestLogsDialog::init()
{
    QVERIFY(logger::clear()); // also empties any window still open
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestLogsDialog::cleanup()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (w->isWindow() && w->isVisible())
            w->close();
    QTRY_VERIFY(!LogsDialog::openWindow());
}

void TestLogsDialog::cleanupTestCase()
{
    LogsDialog::setSavePathPrompt({});
    logger::shutdown();
}

LogsDialog *TestLogsDialog::openWith(const QList<logger::Entry> &entries)
{
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    if (!w)
        return nullptr;
    w->model()->setEntries(entries);
    QApplication::processEvents();
    w->listView()->scrollToBottom();
    return w;
}

// Delivers the queued notifications, then flushes them at once (the timer may
// have taken some of them already).
void TestLogsDialog::flush(LogsDialog *w)
{
    QApplication::processEvents();
    w->flushPending();
    QCOMPARE(w->pendingCount(), 0);
}

void TestLogsDialog::formatLine_data()
{
    QTest::addColumn<logger::Entry>("entry");
    QTest::addColumn<QString>("line");
    QTest::newRow("warning of network")
        << entry(2, "network", "slow") << QStringLiteral("12:03:04.005  WARN   NETWORK   slow");
    QTest::newRow("short tag padded to 8") << entry(1, "ui", "shown") << QStringLiteral("12:03:04.005  INFO   UI        shown");
    QTest::newRow("long tag not cut")
        << entry(3, "database", "locked") << QStringLiteral("12:03:04.005  ERROR  DATABASE  locked");
    QTest::newRow("unknown category and level")
        << entry(9, "qt.network", "odd") << QStringLiteral("12:03:04.005  ?????  SYSTEM    odd");
    QTest::newRow("milliseconds and the late evening")
        << entry(0, "epg", "", QTime(23, 59, 58, 999)) << QStringLiteral("23:59:58.999  DEBUG  EPG       ");
}

void TestLogsDialog::formatLine()
{
    QFETCH(logger::Entry, entry);
    QFETCH(QString, line);
    QCOMPARE(LogsDialog::formatLine(entry), line);
}

void TestLogsDialog::levelText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("debug") << 0 << "DEBUG";
    QTest::newRow("info") << 1 << "INFO ";
    QTest::newRow("warning") << 2 << "WARN ";
    QTest::newRow("error") << 3 << "ERROR";
    QTest::newRow("verbose") << 4 << "VERB ";
    QTest::newRow("level 5") << 5 << "?????";
    QTest::newRow("negative") << -1 << "?????";
}

void TestLogsDialog::levelText()
{
    QFETCH(int, level);
    QFETCH(QString, text);
    QCOMPARE(LogsDialog::levelText(level), text);
}

void TestLogsDialog::placement_data()
{
    QTest::addColumn<QRect>("anchor"); // the frame; empty: no window to open over
    QTest::addColumn<QSize>("size");
    QTest::newRow("1000 x 500 is raised to the minimum") << QRect(100, 80, 1000, 500) << QSize(960, 460);
    QTest::newRow("90 % of a large window") << QRect(40, 30, 1601, 1001) << QSize(1441, 901);
    QTest::newRow("no window") << QRect() << QSize(960, 640);
}

void TestLogsDialog::placement()
{
    QFETCH(QRect, anchor);
    QFETCH(QSize, size);
    std::unique_ptr<QWidget> main;
    if (!anchor.isEmpty()) {
        main = std::make_unique<QWidget>();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
        // The anchor is the window's frame, title bar and borders included.
        const QSize frameExtra = main->frameGeometry().size() - main->size();
        main->resize(anchor.size() - frameExtra);
        main->move(anchor.topLeft());
        QTRY_COMPARE(main->frameGeometry(), anchor);
        QApplication::setActiveWindow(main.get());
    }
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    QVERIFY(w);
    QCOMPARE(w->size(), size);
    if (main) {
        QCOMPARE(w->pos(), QPoint(anchor.x() + (anchor.width() - size.width()) / 2,
                                  anchor.y() + (anchor.height() - size.height()) / 2));
    }
    // Asked again, also from the log window itself: neither resized nor moved.
    const QRect before = w->geometry();
    w->showMinimized();
    QApplication::setActiveWindow(w);
    LogsDialog::showLogsWindow();
    QCOMPARE(LogsDialog::openWindow(), w);
    QVERIFY(!w->isMinimized());
    QCOMPARE(w->geometry(), before);
}

void TestLogsDialog::oneWindowAtMost()
{
    qCInfo(logger::lcApp()).noquote() << "before the window";
    QWidget main;
    main.resize(1000, 700);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(!LogsDialog::openWindow());
    LogsDialog::showLogsWindow();
    QPointer<LogsDialog> logs = LogsDialog::openWindow();
    QVERIFY(logs);
    QVERIFY(logs->isWindow());
    QVERIFY(logs->isVisible());
    QCOMPARE(logs->objectName(), QStringLiteral("LogsDialog"));
    // The in-memory log is loaded on the first show.
    QCOMPARE(logs->model()->entries().constLast().message, QStringLiteral("before the window"));
    LogsDialog::showLogsWindow();
    QCOMPARE(LogsDialog::openWindow(), logs.data());
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += w->objectName() == QStringLiteral("LogsDialog") ? 1 : 0;
    QCOMPARE(count, 1);
    logs->findChild<QPushButton *>("LogsDialogClose")->click();
    QTRY_VERIFY(!logs); // closed windows go away
    QVERIFY(!LogsDialog::openWindow());

    // Esc closes it too; the next one reloads the log.
    qCInfo(logger::lcApp()).noquote() << "while it was closed";
    LogsDialog::showLogsWindow();
    logs = LogsDialog::openWindow();
    QVERIFY(logs);
    QCOMPARE(logs->model()->entries().constLast().message, QStringLiteral("while it was closed"));
    QApplication::setActiveWindow(logs);
    QTest::keyClick(logs.data(), Qt::Key_Escape);
    QTRY_VERIFY(!logs);
}

void TestLogsDialog::revealedAfterPaintingCloaked()
{
    auto recording = std::make_unique<platform::RecordingTitleBar>();
    platform::RecordingTitleBar *calls = recording.get();
    platform::setTitleBarBackend(std::move(recording));
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    QVERIFY(w);
    const auto ops = [calls] {
        QStringList out;
        for (const auto &c : calls->calls)
            if (c.op != QLatin1String("apply"))
                out.append(c.op + (c.flag ? "+" : "-"));
        return out;
    };
    // Hidden from composition and without the opening animation until it has painted.
    QCOMPARE(ops(), QStringList({"transitions+", "cloak+"}));
    QTRY_COMPARE(ops(), QStringList({"transitions+", "cloak+", "cloak-", "transitions-"}));
    for (const auto &c : calls->calls)
        if (c.op == QLatin1String("apply")) {
            QVERIFY(c.look.dark);
            QCOMPARE(c.look.caption, 0x282C34u);
        }
    platform::setTitleBarBackend(nullptr);
}

void TestLogsDialog::entriesFromFourThreadsArriveInOrder()
{
    LogsDialog *w = openWith({});
    QVERIFY(w);
    QSignalSpy inserted(w->model(), &QAbstractItemModel::rowsInserted);
    constexpr int kPerThread = 400;
    std::vector<std::unique_ptr<QThread>> writers;
    for (int id = 0; id < 4; ++id)
        writers.emplace_back(QThread::create([id] {
            for (int i = 0; i < kPerThread; ++i)
                qCInfo(logger::lcNetwork()).noquote() << QStringLiteral("writer %1 line %2").arg(id).arg(i);
        }));
    for (auto &writer : writers)
        writer->start();
    for (auto &writer : writers)
        QVERIFY(writer->wait(30000));
    const auto mine = [w] {
        QList<QStringList> perThread(4);
        for (const logger::Entry &e : w->model()->entries()) {
            const QStringList parts = e.message.split(' ');
            if (parts.size() == 4 && parts.at(0) == QLatin1String("writer"))
                perThread[parts.at(1).toInt()].append(parts.at(3));
        }
        return perThread;
    };
    QTRY_VERIFY_WITH_TIMEOUT(mine().at(0).size() + mine().at(1).size() + mine().at(2).size() + mine().at(3).size()
                                 == 4 * kPerThread,
                             20000);
    QStringList expected;
    for (int i = 0; i < kPerThread; ++i)
        expected.append(QString::number(i));
    for (const QStringList &lines : mine())
        QCOMPARE(lines, expected);
    // In batches, never one row at a time.
    QVERIFY2(inserted.size() < 4 * kPerThread / 4, qPrintable(QString::number(inserted.size())));
    QCOMPARE(w->model()->countForLevel(1), int(w->model()->rowCount()));
    QTRY_COMPARE(w->levelPill(1)->text(), QStringLiteral("Info  %1").arg(w->model()->rowCount()));
    // Following the tail: the newest row is at the bottom.
    QScrollBar *bar = w->listView()->verticalScrollBar();
    QTRY_COMPARE(bar->value(), bar->maximum());
}

void TestLogsDialog::followsTheTailUntilScrolledUp()
{
    LogsDialog *w = openWith(numbered(300));
    QVERIFY(w);
    QScrollBar *bar = w->listView()->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(w->followsTail());
    shot(w, "following");

    announce(numbered(5, 3));
    flush(w);
    QTRY_VERIFY(newestRowShown(w));
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!w->newLogsPill()->isVisible());

    // Within 4 of the bottom still follows; further up does not.
    bar->setValue(bar->maximum() - 4);
    QVERIFY(w->followsTail());
    bar->setValue(0);
    QVERIFY(!w->followsTail());
    announce(numbered(2, 2));
    flush(w);
    QCOMPARE(bar->value(), 0);
    QVERIFY(w->newLogsPill()->isVisible());
    QCOMPARE(w->newCount(), 2);
    shot(w, "scrolled-up-with-pill");

    // The pill takes the list back to the bottom.
    QTest::mouseClick(w->newLogsPill(), Qt::LeftButton);
    QVERIFY(w->followsTail());
    QVERIFY(!w->newLogsPill()->isVisible());
    QCOMPARE(w->newCount(), 0);
    QCOMPARE(bar->value(), bar->maximum());

    // A Clear while scrolled up hides the pill and follows again.
    bar->setValue(0);
    announce(numbered(3, 3));
    flush(w);
    QVERIFY(w->newLogsPill()->isVisible());
    w->findChild<QPushButton *>("LogsDialogClear")->click();
    QTRY_COMPARE(w->model()->rowCount(), 0);
    QVERIFY(w->followsTail());
    QVERIFY(!w->newLogsPill()->isVisible());
    QCOMPARE(w->newCount(), 0);
}

void TestLogsDialog::pillCountsOnlyVisibleNewEntries()
{
    LogsDialog *w = openWith(numbered(300));
    QVERIFY(w);
    QScrollBar *bar = w->listView()->verticalScrollBar();
    w->levelPill(0)->click(); // Debug off
    QCOMPARE(w->proxy()->levelMask(), 31 & ~1);
    QApplication::processEvents();
    bar->setValue(0);
    QVERIFY(!w->followsTail());
    QList<logger::Entry> arriving = numbered(3, 3);
    arriving.append(numbered(2, 0));
    announce(arriving);
    flush(w);
    QCOMPARE(w->newCount(), 3);
    QVERIFY(w->newLogsPill()->isVisible());
    QCOMPARE(w->newLogsPill()->text(), QStringLiteral("3 new logs"));
    // Centred over the list, 14 px above its bottom.
    const QRect list = w->listView()->geometry();
    const QRect pill = w->newLogsPill()->geometry();
    QVERIFY(qAbs(pill.center().x() - list.center().x()) <= 1);
    QCOMPARE(pill.bottom(), list.bottom() - 14 - 1);

    // Hidden new entries neither show nor grow it.
    announce(numbered(4, 0));
    flush(w);
    QCOMPARE(w->newCount(), 3);

    // Scrolling back down resets it; the next batch scrolls the list.
    bar->setValue(bar->maximum());
    QVERIFY(w->followsTail());
    QVERIFY(!w->newLogsPill()->isVisible());
    QCOMPARE(w->newCount(), 0);
    announce(numbered(20, 2));
    flush(w);
    QTRY_VERIFY(newestRowShown(w));
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(!w->newLogsPill()->isVisible());
}

void TestLogsDialog::floodKeepsWhatTheListHoldsAndCountsTheRest()
{
    LogsDialog *w = openWith(numbered(300));
    QVERIFY(w);
    w->flushPending();
    w->findChild<QTimer *>("LogsFlushTimer")->stop(); // all of it in one flush
    w->levelPill(0)->click();                           // Debug off
    QApplication::processEvents();
    w->listView()->verticalScrollBar()->setValue(0);
    QList<logger::Entry> flood;
    for (int i = 0; i < 7000; ++i)
        flood.append(entry(i % 2 ? 1 : 0, "network", QStringLiteral("flood %1").arg(i)));
    announce(flood);
    QApplication::processEvents();
    QCOMPARE(w->pendingCount(), ovui::LogModel::kMaxEntries); // never more than the list can hold
    w->flushPending();
    QCOMPARE(w->model()->rowCount(), ovui::LogModel::kMaxEntries);
    QCOMPARE(w->model()->entries().constFirst().message, QStringLiteral("flood 2000"));
    QCOMPARE(w->model()->entries().constLast().message, QStringLiteral("flood 6999"));
    // Every info line of the flood counts, also those the list had no room for.
    QCOMPARE(w->newCount(), 3500);
    QCOMPARE(w->newLogsPill()->text(), QStringLiteral("3500 new logs"));
}

void TestLogsDialog::pillsCountEveryEntryWhateverTheFilter()
{
    QList<logger::Entry> entries = numbered(3, 3);
    entries += numbered(2, 2);
    entries += numbered(1, 4);
    entries += numbered(4, 0);
    entries.append(entry(7, "app", "odd level"));
    LogsDialog *w = openWith(entries);
    QVERIFY(w);
    for (const int level : {3, 2, 1, 0, 4})
        w->levelPill(level)->click();
    QCOMPARE(w->proxy()->levelMask(), 0);
    QCOMPARE(w->proxy()->rowCount(), 0);
    QCOMPARE(w->levelPill(3)->text(), QStringLiteral("Error  3"));
    QCOMPARE(w->levelPill(2)->text(), QStringLiteral("Warning  2"));
    QCOMPARE(w->levelPill(1)->text(), QStringLiteral("Info  0"));
    QCOMPARE(w->levelPill(0)->text(), QStringLiteral("Debug  4"));
    QCOMPARE(w->levelPill(4)->text(), QStringLiteral("Verbose  1"));
    // Wide enough for three digits from the start.
    const int width = w->levelPill(0)->width();
    w->model()->setEntries(numbered(999, 0));
    QApplication::processEvents();
    QCOMPARE(w->levelPill(0)->text(), QStringLiteral("Debug  999"));
    QCOMPARE(w->levelPill(0)->width(), width);
    // Warnings and errors only.
    QList<logger::Entry> mixed;
    for (int i = 0; i < 60; ++i)
        mixed.append(entry(i % 5, i % 2 ? "network" : "playlists", QStringLiteral("request %1 finished").arg(i)));
    w->model()->setEntries(mixed);
    w->levelPill(2)->click();
    w->levelPill(3)->click();
    QCOMPARE(w->proxy()->levelMask(), 12);
    QCOMPARE(w->proxy()->rowCount(), 24);
    shot(w, "filtered");
}

void TestLogsDialog::searchIsDebouncedAndClearable()
{
    QList<logger::Entry> entries = numbered(10);
    entries.append(entry(2, "network", "timed out"));
    LogsDialog *w = openWith(entries);
    QVERIFY(w);
    QLineEdit *field = w->searchField();
    auto *clear = field->findChild<QAction *>("LogSearchClear");
    QVERIFY(clear);
    QVERIFY(!clear->isVisible());
    auto *timer = w->findChild<QTimer *>("LogsSearchTimer");
    QTest::keyClicks(field, QStringLiteral(" netw"));
    QVERIFY(clear->isVisible());
    QVERIFY(timer->isActive()); // the filter waits for the typing to pause
    QCOMPARE(w->proxy()->rowCount(), 11);
    QTRY_COMPARE(w->proxy()->rowCount(), 1);
    QCOMPARE(w->proxy()->searchText(), QStringLiteral("netw"));
    shot(w, "searched");
    clear->trigger();
    QCOMPARE(field->text(), QString());
    QVERIFY(!clear->isVisible());
    QTRY_COMPARE(w->proxy()->rowCount(), 11);
}

void TestLogsDialog::copyKeepsRowOrder()
{
    QList<logger::Entry> entries;
    for (int i = 0; i < 10; ++i)
        entries.append(entry(i % 4, "network", QStringLiteral("row %1").arg(i), QTime(10, 0, i)));
    LogsDialog *w = openWith(entries);
    QVERIFY(w);
    QItemSelectionModel *selection = w->listView()->selectionModel();
    for (const int row : {7, 2, 5})
        selection->select(w->proxy()->index(row, 0), QItemSelectionModel::Select);
    w->findChild<QPushButton *>("LogsDialogCopy")->click();
    const QStringList expected{LogsDialog::formatLine(entries.at(2)), LogsDialog::formatLine(entries.at(5)),
                               LogsDialog::formatLine(entries.at(7))};
    QCOMPARE(QGuiApplication::clipboard()->text(), expected.join('\n'));
    auto *toast = w->findChild<ovui::Toast *>();
    QVERIFY(toast);
    QCOMPARE(toast->text(), QStringLiteral("Copied to clipboard"));
    QCOMPARE(toast->kind(), ovui::Toast::Success);

    // Copy all takes the rows the filter shows, in order, selection or not.
    w->levelPill(0)->click();
    w->levelPill(1)->click();
    w->findChild<QPushButton *>("LogsDialogCopyAll")->click();
    QStringList visible;
    for (const logger::Entry &e : entries)
        if (e.level >= 2)
            visible.append(LogsDialog::formatLine(e));
    QCOMPARE(QGuiApplication::clipboard()->text(), visible.join('\n'));

    // Copy without a selection is Copy all.
    selection->clearSelection();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    w->findChild<QPushButton *>("LogsDialogCopy")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), visible.join('\n'));
}

void TestLogsDialog::copyWithNothingVisibleCopiesNothing()
{
    LogsDialog *w = openWith(numbered(5, 1));
    QVERIFY(w);
    w->levelPill(1)->click();
    QCOMPARE(w->proxy()->rowCount(), 0);
    w->findChild<QPushButton *>("LogsDialogCopy")->click();
    w->findChild<QPushButton *>("LogsDialogCopyAll")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(!w->findChild<ovui::Toast *>());
}

void TestLogsDialog::clearEmptiesTheWindowAndTheFile()
{
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    QVERIFY(w);
    qCWarning(logger::lcNetwork()).noquote() << "kept until cleared";
    logger::flush();
    QTRY_VERIFY(w->model()->rowCount() > 0
                && w->model()->entries().constLast().message == QLatin1String("kept until cleared"));
    QVERIFY(readFile(logger::logFilePath()).contains("kept until cleared"));
    QCOMPARE(w->levelPill(2)->text(), QStringLiteral("Warning  1"));
    w->findChild<QPushButton *>("LogsDialogClear")->click();
    QTRY_COMPARE(w->model()->rowCount(), 0);
    QCOMPARE(w->levelPill(2)->text(), QStringLiteral("Warning  0"));
    QCOMPARE(QFileInfo(logger::logFilePath()).size(), 0);
    QVERIFY(logger::entries().isEmpty());
    // Logging goes on into the emptied file and the window.
    qCInfo(logger::lcApp()).noquote() << "after the clear";
    logger::flush();
    QTRY_VERIFY(w->model()->rowCount() > 0
                && w->model()->entries().constLast().message == QLatin1String("after the clear"));
    QVERIFY(readFile(logger::logFilePath()).contains("after the clear"));
    QVERIFY(!readFile(logger::logFilePath()).contains("kept until cleared"));
}

void TestLogsDialog::exportCopiesTheLogFile_data()
{
    QTest::addColumn<QString>("target"); // in the test's folder; empty: cancelled
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<bool>("saved");
    QTest::newRow("new file") << "saved.log" << QByteArray() << true;
    QTest::newRow("over an existing file") << "old.log" << QByteArray("an older export\n").repeated(500) << true;
    QTest::newRow("cancelled") << "" << QByteArray() << false;
    QTest::newRow("into a missing folder") << "missing/saved.log" << QByteArray() << false;
    QTest::newRow("onto a folder") << "folder" << QByteArray() << false;
}

void TestLogsDialog::exportCopiesTheLogFile()
{
    QFETCH(QString, target);
    QFETCH(QByteArray, existing);
    QFETCH(bool, saved);
    const QString dir = m_env.root() + QStringLiteral("/exports/") + QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(QDir().mkpath(dir + QStringLiteral("/folder")));
    m_savePath = target.isEmpty() ? QString() : dir + u'/' + target;
    if (!existing.isEmpty())
        QVERIFY(writeFile(m_savePath, existing));
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    QVERIFY(w);
    qCWarning(logger::lcPlaylists()).noquote() << "line for the export";
    m_prompts = 0;
    w->findChild<QPushButton *>("LogsDialogSave")->click();
    QCOMPARE(m_prompts, 1);
    const QByteArray log = readFile(logger::logFilePath()); // flushed before the copy
    QVERIFY(log.contains("line for the export"));
    if (saved) {
        QCOMPARE(readFile(m_savePath), log);
        // For the user's eyes only, like the log; no temporary file left beside it.
        QCOMPARE(QFileInfo(m_savePath).permissions(),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{QFileInfo(m_savePath).fileName()});
        QVERIFY(loggerHas(QStringLiteral("Logs · exported · \"%1\"").arg(m_savePath)));
        QVERIFY(!w->findChild<ovui::Toast *>());
    } else if (!target.isEmpty()) {
        QVERIFY(loggerHas(QStringLiteral("Logs · export failed · \"%1\"").arg(m_savePath)));
        auto *toast = w->findChild<ovui::Toast *>();
        QVERIFY(toast);
        QCOMPARE(toast->kind(), ovui::Toast::Warning);
        QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList()); // no half-written file left
    } else {
        QVERIFY(!w->findChild<ovui::Toast *>());
        QVERIFY(!loggerHas(QStringLiteral("Logs · ex")));
    }
}

void TestLogsDialog::failedExportKeepsTheOldFile()
{
    const QString dir = m_env.root() + QStringLiteral("/exports/kept");
    QVERIFY(QDir().mkpath(dir));
    m_savePath = dir + QStringLiteral("/old.log");
    QVERIFY(writeFile(m_savePath, "the export from yesterday\n"));
    LogsDialog::showLogsWindow();
    LogsDialog *w = LogsDialog::openWindow();
    QVERIFY(w);
    // The log file cannot be read: moved away (the logger keeps writing to it).
    const QString log = logger::logFilePath();
    QVERIFY(QFile::rename(log, log + QStringLiteral(".away")));
    w->findChild<QPushButton *>("LogsDialogSave")->click();
    QVERIFY(QFile::rename(log + QStringLiteral(".away"), log));
    QCOMPARE(readFile(m_savePath), QByteArray("the export from yesterday\n"));
    QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"old.log"});
    QVERIFY(w->findChild<ovui::Toast *>());

    // Saving onto the log itself leaves the log file open and written.
    m_savePath = log;
    const qint64 before = QFileInfo(log).size();
    w->findChild<QPushButton *>("LogsDialogSave")->click();
    qCWarning(logger::lcApp()).noquote() << "still logging";
    logger::flush();
    QVERIFY(QFileInfo(log).size() > before);
    QVERIFY(readFile(log).contains("still logging"));
}

void TestLogsDialog::longMessageToolTip()
{
    QList<logger::Entry> entries = numbered(40);
    entries.append(entry(3, "network", QStringLiteral("request failed url=\"http://panel.example:8080/player_api.php\" ")
                                           + QStringLiteral("reason=\"Connection refused\" ").repeated(8)));
    entries.append(entry(1, "ui", "short"));
    LogsDialog *w = openWith(entries);
    QVERIFY(w);
    QListView *list = w->listView();
    QApplication::processEvents();
    const QModelIndex longRow = w->proxy()->index(40, 0);
    const QRect rect = list->visualRect(longRow);
    QVERIFY(rect.isValid() && list->viewport()->rect().contains(rect.center()));
    const QPoint at = rect.center();
    QHelpEvent tip(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &tip);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("Connection refused")));
    // The window and the tip over it, as the screen shows them.
    QWidget *label = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            label = top;
    QVERIFY(label);
    QImage composed = w->grab().toImage();
    {
        QPainter painter(&composed);
        painter.drawPixmap(label->pos() - w->pos(), label->grab());
    }
    composed.save(m_env.screenshotDir() + QStringLiteral("/logs-tooltip.png"));

    const QModelIndex shortRow = w->proxy()->index(41, 0);
    const QPoint at2 = list->visualRect(shortRow).center();
    QHelpEvent none(QEvent::ToolTip, at2, list->viewport()->mapToGlobal(at2));
    QApplication::sendEvent(list->viewport(), &none);
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(TestLogsDialog)
#include "tst_logsdialog.moc"
