// The log window's list: the capped model with its level counts, the level
// and text filter, and the row painter with its tool tip.
#include "ovui/dialogs/logdelegate.h"
#include "ovui/dialogs/logfilterproxy.h"
#include "ovui/dialogs/logmodel.h"
#include "support/widgettestenv.h"

#include <QAbstractItemModelTester>
#include <QHelpEvent>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolTip>

using ovui::LogDelegate;
using ovui::LogFilterProxy;
using ovui::LogModel;

namespace {

logger::Entry entry(int level, const QString &category, const QString &message)
{
    logger::Entry e;
    e.time = QDateTime(QDate(2026, 3, 1), QTime(12, 3, 4, 5));
    e.level = level;
    e.category = category;
    e.message = message;
    return e;
}

// Levels cycle 0..4, messages number the entries.
QList<logger::Entry> numbered(int count, int from = 0)
{
    QList<logger::Entry> out;
    out.reserve(count);
    for (int i = from; i < from + count; ++i)
        out.append(entry(i % 5, QStringLiteral("app"), QStringLiteral("line %1").arg(i)));
    return out;
}

QList<int> counts(const LogModel &model)
{
    QList<int> out;
    for (int level = 0; level < 5; ++level)
        out.append(model.countForLevel(level));
    return out;
}

QList<int> countsOf(const QList<logger::Entry> &entries)
{
    QList<int> out(5, 0);
    for (const logger::Entry &e : entries)
        if (e.level >= 0 && e.level < 5)
            ++out[e.level];
    return out;
}

// Counts how often the filter runs, to see that an unchanged setting does not re-run it.
class CountingProxy : public LogFilterProxy {
public:
    using LogFilterProxy::LogFilterProxy;
    mutable int calls = 0;

protected:
    bool filterAcceptsRow(int row, const QModelIndex &parent) const override
    {
        ++calls;
        return LogFilterProxy::filterAcceptsRow(row, parent);
    }
};

} // namespace

class TestLogModel : public QObject {
    Q_OBJECT

private slots:
    void modelsPassTheTester();
    void dataRoles();
    void batchPastTheCapDropsTheOldestAsOneBlock();
    void setEntriesKeepsTheNewest();
    void batchLargerThanTheCapInsertsOnlyItsNewest();
    void emptyBatchDoesNothing();
    void unknownLevelsAreListedButNotCounted();
    void levelMask_data();
    void levelMask();
    void searchText_data();
    void searchText();
    void unchangedSettingsDoNotFilterAgain();
    void levelTag_data();
    void levelTag();
    void rowHeightIsUniform();
    void paintsTagAndBackground_data();
    void paintsTagAndBackground();
    void toolTipOnlyForCutMessages_data();
    void toolTipOnlyForCutMessages();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestLogModel::modelsPassTheTester()
{
    LogModel model;
    LogFilterProxy proxy;
    proxy.setSourceModel(&model);
    QAbstractItemModelTester modelTester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setEntries(numbered(4990));
    model.appendEntries(numbered(20, 4990)); // past the cap
    model.appendEntries(numbered(6000, 6000)); // larger than the cap
    // Filtering splits the rows into many ranges: a smaller list keeps the checks quick.
    model.setEntries(numbered(300));
    proxy.setLevelMask(8);
    model.appendEntries(numbered(7, 300));
    proxy.setSearchText(QStringLiteral("line 30"));
    model.appendEntries(numbered(5000, 400)); // past the cap while filtered
    proxy.setSearchText({});
    proxy.setLevelMask(LogFilterProxy::kAllLevels);
    model.clear();
    model.appendEntries(numbered(3));
    QCOMPARE(proxy.rowCount(), 3);
}

void TestLogModel::dataRoles()
{
    LogModel model;
    const logger::Entry e = entry(2, QStringLiteral("network"), QStringLiteral("slow answer"));
    model.setEntries({e});
    const QModelIndex index = model.index(0);
    QCOMPARE(index.data(Qt::DisplayRole).toString(), e.message);
    QCOMPARE(index.data(LogModel::MessageRole).toString(), e.message);
    QCOMPARE(index.data(LogModel::LevelRole).toInt(), 2);
    const auto back = index.data(LogModel::EntryRole).value<logger::Entry>();
    QCOMPARE(back.time, e.time);
    QCOMPARE(back.category, e.category);
    QVERIFY(!index.data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(1).data().isValid());
    QVERIFY(!QModelIndex().data().isValid());
    QCOMPARE(model.rowCount(index), 0); // a list: no children
}

void TestLogModel::batchPastTheCapDropsTheOldestAsOneBlock()
{
    LogModel model;
    const QList<logger::Entry> first = numbered(4995);
    model.setEntries(first);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &LogModel::countsChanged);
    const QList<logger::Entry> batch = numbered(10, 4995);
    model.appendEntries(batch);

    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 4995);
    QCOMPARE(inserted.at(0).at(2).toInt(), 5004);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 4);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rowCount(), 5000);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("line 5"));
    QCOMPARE(model.index(4999).data().toString(), QStringLiteral("line 5004"));
    // The five removed entries (one of each level) are no longer counted.
    QCOMPARE(counts(model), countsOf(model.entries()));
    QCOMPARE(counts(model), QList<int>({1000, 1000, 1000, 1000, 1000}));
}

void TestLogModel::setEntriesKeepsTheNewest()
{
    LogModel model;
    model.appendEntries(numbered(3));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &LogModel::countsChanged);
    QList<logger::Entry> many = numbered(6000);
    many[5999].level = 3; // the newest is an error: counted as one
    model.setEntries(many);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rowCount(), 5000);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("line 1000"));
    QCOMPARE(model.index(4999).data().toString(), QStringLiteral("line 5999"));
    QCOMPARE(counts(model), countsOf(many.mid(1000)));
}

void TestLogModel::batchLargerThanTheCapInsertsOnlyItsNewest()
{
    LogModel model;
    model.setEntries(numbered(100));
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    const QList<logger::Entry> flood = numbered(12000, 100);
    model.appendEntries(flood);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt() - inserted.at(0).at(1).toInt() + 1, 5000);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(2).toInt(), 99); // the 100 old rows, as one block
    QCOMPARE(model.rowCount(), 5000);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("line 7100"));
    QCOMPARE(model.index(4999).data().toString(), QStringLiteral("line 12099"));
    QCOMPARE(counts(model), countsOf(flood.mid(7000)));
}

void TestLogModel::emptyBatchDoesNothing()
{
    LogModel model;
    model.setEntries(numbered(4));
    QSignalSpy changed(&model, &LogModel::countsChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
    model.appendEntries({});
    QCOMPARE(changed.size(), 0);
    QCOMPARE(inserted.size(), 0);
    model.clear();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(counts(model), QList<int>(5, 0));
}

void TestLogModel::unknownLevelsAreListedButNotCounted()
{
    LogModel model;
    model.setEntries({entry(7, "app", "odd"), entry(-1, "app", "odder"), entry(3, "app", "bad")});
    model.appendEntries({entry(9, "app", "later")});
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(counts(model), QList<int>({0, 0, 0, 1, 0}));
    QCOMPARE(model.countForLevel(7), 0);
    QCOMPARE(model.countForLevel(-1), 0);
    // Trimmed away again: no count goes below zero.
    model.appendEntries(numbered(5000, 10));
    QCOMPARE(counts(model), QList<int>(5, 1000));
}

void TestLogModel::levelMask_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("all five levels") << 31 << QStringList{"d", "i", "w", "e", "v"};
    QTest::newRow("none") << 0 << QStringList{};
    QTest::newRow("errors only") << 8 << QStringList{"e"};
    QTest::newRow("warnings and errors") << 12 << QStringList{"w", "e"};
    QTest::newRow("bit 7 shows level 7") << (31 | 1 << 7) << QStringList{"d", "i", "w", "e", "v", "seven"};
}

void TestLogModel::levelMask()
{
    QFETCH(int, mask);
    QFETCH(QStringList, shown);
    LogModel model;
    model.setEntries({entry(0, "app", "d"), entry(1, "app", "i"), entry(2, "app", "w"), entry(3, "app", "e"),
                      entry(4, "verbose", "v"), entry(7, "app", "seven"), entry(-3, "app", "negative"),
                      entry(40, "app", "past 31")});
    LogFilterProxy proxy;
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.levelMask(), LogFilterProxy::kAllLevels);
    proxy.setLevelMask(mask);
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.append(proxy.index(row, 0).data().toString());
    QCOMPARE(rows, shown);
}

void TestLogModel::searchText_data()
{
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("shown");
    const QStringList all{"connected", "Network is slow", "NETWORK DOWN", "guide loaded", "opened"};
    QTest::newRow("nothing") << "" << all;
    QTest::newRow("blanks only") << "   " << all;
    QTest::newRow("network: the tag and the word in any case")
        << "network" << QStringList{"connected", "Network is slow", "NETWORK DOWN"};
    QTest::newRow("playlists is not the tag PLAYLIST") << "playlists" << QStringList{};
    QTest::newRow("playlist matches the tag") << "playlist" << QStringList{"opened"};
    QTest::newRow("trimmed") << "  guide  " << QStringList{"guide loaded"};
    QTest::newRow("the time is not searched") << "12:03" << QStringList{};
    QTest::newRow("the level tag is not searched") << "WARN" << QStringList{};
}

void TestLogModel::searchText()
{
    QFETCH(QString, search);
    QFETCH(QStringList, shown);
    LogModel model;
    model.setEntries({entry(1, "network", "connected"), entry(2, "app", "Network is slow"),
                      entry(3, "ui", "NETWORK DOWN"), entry(1, "epg", "guide loaded"),
                      entry(1, "playlists", "opened")});
    LogFilterProxy proxy;
    proxy.setSourceModel(&model);
    proxy.setSearchText(search);
    QCOMPARE(proxy.searchText(), search.trimmed());
    QStringList rows;
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.append(proxy.index(row, 0).data().toString());
    QCOMPARE(rows, shown);
    // The same rule for entries that are not in the model.
    QCOMPARE(proxy.accepts(entry(1, "network", "connected")), shown.contains("connected"));
}

void TestLogModel::unchangedSettingsDoNotFilterAgain()
{
    LogModel model;
    model.setEntries(numbered(50));
    CountingProxy proxy;
    proxy.setSourceModel(&model);
    QCOMPARE(proxy.rowCount(), 50); // the proxy maps rows only once asked
    proxy.calls = 0;
    proxy.setSearchText(QStringLiteral(" line 4 "));
    QCOMPARE(proxy.searchText(), QStringLiteral("line 4"));
    QVERIFY(proxy.calls > 0);
    const int rows = proxy.rowCount();
    proxy.calls = 0;
    proxy.setSearchText(QStringLiteral("line 4  "));
    proxy.setLevelMask(LogFilterProxy::kAllLevels);
    QCOMPARE(proxy.calls, 0);
    QCOMPARE(proxy.rowCount(), rows);
    proxy.setLevelMask(1);
    QVERIFY(proxy.calls > 0);
}

void TestLogModel::levelTag_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("tag");
    QTest::newRow("debug") << 0 << "DEBUG";
    QTest::newRow("info") << 1 << "INFO";
    QTest::newRow("warning") << 2 << "WARN";
    QTest::newRow("error") << 3 << "ERROR";
    QTest::newRow("verbose") << 4 << "VERB";
    QTest::newRow("level 7") << 7 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestLogModel::levelTag()
{
    QFETCH(int, level);
    QFETCH(QString, tag);
    QCOMPARE(LogDelegate::levelTag(level), tag);
}

void TestLogModel::rowHeightIsUniform()
{
    LogDelegate delegate;
    LogModel model;
    model.setEntries({entry(1, "app", "short"), entry(3, "app", QString(400, u'x'))});
    const QStyleOptionViewItem option;
    const QSize first = delegate.sizeHint(option, model.index(0));
    QCOMPARE(first, delegate.sizeHint(option, model.index(1)));
    QCOMPARE(first.width(), 0);
    QVERIFY(first.height() > 10);
}

void TestLogModel::paintsTagAndBackground_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("tagColor");
    QTest::addColumn<int>("fillAlpha");
    const int none = int(QStyle::State_None);
    QTest::newRow("error") << 3 << none << QColor(255, 107, 107) << 0;
    QTest::newRow("warning, hovered") << 2 << int(QStyle::State_MouseOver) << QColor(242, 176, 61) << 12;
    QTest::newRow("debug, selected and hovered")
        << 0 << int(QStyle::State_Selected | QStyle::State_MouseOver) << QColor(138, 147, 160) << 24;
    QTest::newRow("level 7: the default colour") << 7 << none << QColor(201, 203, 209) << 0;
}

void TestLogModel::paintsTagAndBackground()
{
    QFETCH(int, level);
    QFETCH(int, state);
    QFETCH(QColor, tagColor);
    QFETCH(int, fillAlpha);
    LogDelegate delegate;
    LogModel model;
    model.setEntries({entry(level, "network", "a message")});
    QImage image(800, 26, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 800, 26);
    option.state = QStyle::State(state);
    {
        QPainter painter(&image);
        delegate.paint(&painter, option, model.index(0));
    }
    // The background left of the first column: black, or white at the alpha.
    const QColor corner = image.pixelColor(4, 2);
    QVERIFY2(qAbs(corner.red() - fillAlpha) <= 1, qPrintable(QString::number(corner.red())));
    // The tag column holds pixels of exactly the level colour over that background.
    bool found = false;
    for (int x = LogDelegate::kTagX; x < LogDelegate::kTagX + LogDelegate::kTagWidth && !found; ++x)
        for (int y = 0; y < 26 && !found; ++y) {
            const QColor c = image.pixelColor(x, y);
            found = qAbs(c.red() - tagColor.red()) <= 3 && qAbs(c.green() - tagColor.green()) <= 3
                    && qAbs(c.blue() - tagColor.blue()) <= 3;
        }
    QCOMPARE(found, !LogDelegate::levelTag(level).isEmpty());
}

void TestLogModel::toolTipOnlyForCutMessages_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("tip");
    QTest::newRow("fits") << "short message" << false;
    QTest::newRow("too long for the row") << QString("long ").repeated(80) << true;
    QTest::newRow("markup is shown as text") << "<b>" + QString("bold? ").repeated(60) + "</b>" << true;
}

void TestLogModel::toolTipOnlyForCutMessages()
{
    QFETCH(QString, message);
    QFETCH(bool, tip);
    LogModel model;
    model.setEntries({entry(1, "app", message)});
    QListView view;
    view.setModel(&model);
    view.resize(900, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    LogDelegate delegate;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 880, 26);
    QHelpEvent event(QEvent::ToolTip, QPoint(400, 10), view.viewport()->mapToGlobal(QPoint(400, 10)));
    QVERIFY(delegate.helpEvent(&event, &view, option, model.index(0)));
    if (tip) {
        QTRY_VERIFY(QToolTip::isVisible());
        // The whole message, escaped: never read as markup.
        QVERIFY(QToolTip::text().contains(message.toHtmlEscaped().trimmed()));
    } else {
        QVERIFY(!QToolTip::isVisible());
    }
    QToolTip::hideText();
    // Other events go to the base class.
    QHelpEvent other(QEvent::WhatsThis, QPoint(1, 1), QPoint(1, 1));
    (void)delegate.helpEvent(&other, &view, option, model.index(0));
}

QTEST_MAIN(TestLogModel)
#include "tst_logmodel.moc"
