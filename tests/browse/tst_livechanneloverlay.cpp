// The channel card over the live player, on a store filled the way a sync fills it.
#include "browse/liverows.h"
#include "imagecache/service.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livechanneloverlay.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/panechrome.h"
#include "storage/readerhold.h"
#include "storage/storagefixture.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QGraphicsEffect>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::LiveChannelDelegate;
using ovui::LiveChannelOverlay;

namespace {

constexpr qint64 kNow = 1767268800; // 2026-01-01 12:00 UTC

// Stands in for the picture under the card.
class VideoStandIn : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, QColor(0x2a, 0x6f, 0x97));
        g.setColorAt(0.5, QColor(0xc8, 0x7a, 0x32));
        g.setColorAt(1, QColor(0x1d, 0x3a, 0x2a));
        p.fillRect(rect(), g);
    }
};

QStringList channelNames(const LiveChannelOverlay &o)
{
    QStringList out;
    for (int i = 0; i < o.channelList()->count(); ++i)
        out << o.channelList()->item(i)->text();
    return out;
}

QStringList categoryNames(const LiveChannelOverlay &o)
{
    QStringList out;
    for (const storage::CategoryRow &c : o.categories())
        out << c.name;
    return out;
}

QList<int> listedXtreamIds(const LiveChannelOverlay &o)
{
    return orvanto::test::listedXtreamIds(*o.channelList());
}

// Ticks until the fill ends; false when it does not within a bound.
bool fillToEnd(LiveChannelOverlay &o)
{
    for (int i = 0; i < 1000 && o.isFilling(); ++i) {
        o.runFillTick();
        // The later pages come from the store's reader.
        if (o.isReadingPage() && !QTest::qWaitFor([&o] { return !o.isReadingPage(); }, 10000))
            return false;
    }
    return !o.isFilling();
}

QPoint centreOf(QListWidget *list, int row)
{
    return list->visualItemRect(list->item(row)).center();
}

} // namespace

class TstLiveChannelOverlay : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void categoryChoice_data();
    void categoryChoice();
    void previousAndNext();
    void categoriesPage();
    void progressiveFill();
    void nextCategoryFromTheTop();
    void pagedListing_data();
    void pagedListing();
    void playingMark();
    void programmeLinesAndTick();
    void onAirFromTheGuideTable_data();
    void onAirFromTheGuideTable();
    void programmesFollowTheRows();
    void staleOnAirAnswerDropped();
    void onAirReadOutlivedByCard();
    void laterPageFromTheReader();
    void openingOnTheReader_data();
    void openingOnTheReader();
    void lateLogoForAnotherCategory();
    void dismissal_data();
    void dismissal();
    void hiddenWithThePlayer();
    void geometry_data();
    void geometry();
    void screenshot_data();
    void screenshot();

private:
    // Live category panelId named name holding n channels "<name> i"
    // (xtream id panelId * 100 + i, guide id "<xtream id>.tv").
    void category(int panelId, const QString &name, int n);
    // News (3), Sport (4), Kids (2, gated by the tests' predicate), Movies (5).
    void fourCategories();
    int localId(int panelId) const { return m_raw->categoryLocalId(panelId, u"live"_s); }
    // The player stand-in with the card over it, shown.
    std::unique_ptr<VideoStandIn> makeHost(QSize size = {1000, 600});
    LiveChannelOverlay *makeOverlay(QWidget *host);
    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
};

void TstLiveChannelOverlay::initTestCase()
{
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    theme::initialize();
}

void TstLiveChannelOverlay::init() { QVERIFY(openStore(u"overlay"_s)); }

void TstLiveChannelOverlay::cleanup()
{
    theme::setThemeKey(u"light"_s);
    QVERIFY(closeStore());
}

void TstLiveChannelOverlay::category(int panelId, const QString &name, int n)
{
    m_raw->transaction();
    m_raw->category(panelId, u"live"_s, name, panelId);
    for (int i = 1; i <= n; ++i) {
        const int id = panelId * 100 + i;
        m_raw->live(id, u"%1 %2"_s.arg(name).arg(i), i, u"%1.tv"_s.arg(id));
        m_raw->link(u"live"_s, id, panelId);
    }
    m_raw->commit();
}

void TstLiveChannelOverlay::fourCategories()
{
    category(11, u"News"_s, 3);
    category(12, u"Sport"_s, 4);
    category(13, u"Kids"_s, 2);
    category(14, u"Movies"_s, 5);
}

std::unique_ptr<VideoStandIn> TstLiveChannelOverlay::makeHost(QSize size)
{
    auto host = std::make_unique<VideoStandIn>();
    host->resize(size);
    host->show();
    return host;
}

LiveChannelOverlay *TstLiveChannelOverlay::makeOverlay(QWidget *host)
{
    auto *o = new LiveChannelOverlay(m_db.get(), host);
    o->setClock([] { return kNow; });
    o->setCategoryLockPredicate([](const storage::CategoryRow &c) { return c.name == u"Kids"_s; });
    return o;
}

void TstLiveChannelOverlay::categoryChoice_data()
{
    QTest::addColumn<int>("panelId"); // 0: no such id; -1: the pane's All Channels
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("gateAll");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("channels");
    QTest::newRow("by id") << 12 << u"Sport"_s << false << u"Sport"_s << 1 << 4;
    QTest::newRow("the id wins over the name") << 14 << u"Sport"_s << false << u"Movies"_s << 2 << 5;
    QTest::newRow("gone id: same name") << 0 << u"Movies"_s << false << u"Movies"_s << 2 << 5;
    QTest::newRow("All Channels: same name") << -1 << u"Sport"_s << false << u"Sport"_s << 1 << 4;
    QTest::newRow("name differs in case: first") << 0 << u"sport"_s << false << u"News"_s << 0 << 3;
    QTest::newRow("no name: first") << 0 << QString() << false << u"News"_s << 0 << 3;
    QTest::newRow("gated id: first") << 13 << u"Kids"_s << false << u"News"_s << 0 << 3;
    QTest::newRow("everything gated") << 12 << u"Sport"_s << true << u"Channels"_s << -1 << 0;
}

void TstLiveChannelOverlay::categoryChoice()
{
    QFETCH(int, panelId);
    QFETCH(QString, name);
    QFETCH(bool, gateAll);
    QFETCH(QString, title);
    QFETCH(int, index);
    QFETCH(int, channels);
    fourCategories();
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    // A first opening leaves rows behind; the second must not show them.
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QCOMPARE(o->channelList()->count(), 3);
    if (gateAll)
        o->setCategoryLockPredicate([](const storage::CategoryRow &) { return true; });
    const int id = panelId > 0 ? localId(panelId) : (panelId == -1 ? -1 : 999999);
    o->open(-1, id, name);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QCOMPARE(categoryNames(*o), gateAll ? QStringList() : (QStringList{u"News"_s, u"Sport"_s, u"Movies"_s}));
    QCOMPARE(o->titleButton()->text(), title);
    QCOMPARE(o->currentIndex(), index);
    QCOMPARE(o->channelList()->count(), channels);
    QCOMPARE(o->previousButton()->isVisibleTo(o), !gateAll);
    QCOMPARE(o->nextButton()->isVisibleTo(o), !gateAll);
    QVERIFY(o->isOpen());
}

void TstLiveChannelOverlay::previousAndNext()
{
    fourCategories();
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    const struct {
        ovui::IconButton *button;
        QString title;
        bool previousEnabled;
        bool nextEnabled;
        QString firstChannel;
    } steps[] = {
        {o->previousButton(), u"News"_s, false, true, u"News 1"_s}, // the first: nothing
        {o->nextButton(), u"Sport"_s, true, true, u"Sport 1"_s},
        {o->nextButton(), u"Movies"_s, true, false, u"Movies 1"_s}, // Kids is gated
        {o->nextButton(), u"Movies"_s, true, false, u"Movies 1"_s}, // the last: nothing
        {o->previousButton(), u"Sport"_s, true, true, u"Sport 1"_s},
    };
    for (const auto &s : steps) {
        // A click on a disabled chevron does nothing by itself; the step guards as well.
        emit s.button->clicked();
        QCOMPARE(o->titleButton()->text(), s.title);
        QCOMPARE(o->previousButton()->isEnabled(), s.previousEnabled);
        QCOMPARE(o->nextButton()->isEnabled(), s.nextEnabled);
        QCOMPARE(channelNames(*o).value(0), s.firstChannel);
    }
    QCOMPARE(o->rows().size(), 4);
}

void TstLiveChannelOverlay::categoriesPage()
{
    fourCategories();
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(-1, localId(12), u"Sport"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QTest::mouseClick(o->titleButton(), Qt::LeftButton);
    QVERIFY(o->isCategoriesMode());
    QCOMPARE(o->titleButton()->text(), u"Categories"_s);
    QVERIFY(!o->previousButton()->isVisibleTo(o) && !o->nextButton()->isVisibleTo(o));
    QListWidget *list = o->categoryList();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->count(), 3);
    const struct {
        QString name;
        QString count;
        bool current;
    } expected[] = {{u"News"_s, u"3"_s, false}, {u"Sport"_s, u"4"_s, true}, {u"Movies"_s, u"5"_s, false}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list->item(i)->text(), expected[i].name);
        QCOMPARE(list->item(i)->data(Qt::UserRole + 1).toString(), expected[i].count);
        QCOMPARE(list->item(i)->data(Qt::UserRole + 2).toBool(), expected[i].current);
        QCOMPARE(list->item(i)->data(Qt::UserRole + 3).toInt(), i);
    }
    // The title again leaves the page and keeps the category.
    QTest::mouseClick(o->titleButton(), Qt::LeftButton);
    QVERIFY(!o->isCategoriesMode());
    QCOMPARE(o->titleButton()->text(), u"Sport"_s);
    QTRY_VERIFY(o->channelList()->isVisible());
    // A picked category is listed and the channel page comes back.
    QTest::mouseClick(o->titleButton(), Qt::LeftButton);
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 2));
    QVERIFY(!o->isCategoriesMode());
    QCOMPARE(o->titleButton()->text(), u"Movies"_s);
    QCOMPARE(o->currentIndex(), 2);
    QCOMPARE(channelNames(*o).value(4), u"Movies 5"_s);
    QTRY_VERIFY(o->channelList()->isVisible());
    QVERIFY(o->isOpen());
}

void TstLiveChannelOverlay::progressiveFill()
{
    category(11, u"News"_s, 120);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    // The playing channel is among the queued rows: marked and centred once it is listed.
    o->open(1190, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QCOMPARE(o->channelList()->count(), 50);
    QCOMPARE(o->pendingCount(), 70);
    QVERIFY(o->isFilling());
    for (const int expected : {80, 110, 120}) {
        o->runFillTick();
        QCOMPARE(o->channelList()->count(), expected);
    }
    QVERIFY(!o->isFilling());
    QCOMPARE(o->rows().size(), 120);
    QCOMPARE(o->channelList()->item(119)->data(LiveChannelDelegate::XtreamIdRole).toInt(), 1220);
    QCOMPARE(o->channelDelegate()->activeXtreamId(), 1190);
    QTRY_VERIFY(o->channelList()->verticalScrollBar()->maximum() > 0);
    const QRect playing = o->channelList()->visualItemRect(o->channelList()->item(89));
    QVERIFY(o->channelList()->viewport()->rect().contains(playing));
    // The gutter beside the scroll bar, only while there is something to scroll.
    QCOMPARE(o->channelList()->viewportMargins().right(), 4);
    // The timer drives the same fill on its own, and a dismissal stops it.
    o->open(1190, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QCOMPARE(o->channelList()->count(), 50);
    QTRY_COMPARE(o->channelList()->count(), 120);
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    o->dismiss();
    QVERIFY(!o->isFilling());
    QCOMPARE(o->channelList()->count(), 50);
}

void TstLiveChannelOverlay::nextCategoryFromTheTop()
{
    category(11, u"News"_s, 120);
    category(14, u"Sport"_s, 80); // ids clear of News' 1101 to 1220
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    // The playing row near News' end is centred: the list is scrolled down.
    o->open(1190, localId(11), u"News"_s);
    deliverReads(*m_db->reader());
    QVERIFY(fillToEnd(*o));
    QScrollBar *bar = o->channelList()->verticalScrollBar();
    QTRY_VERIFY(bar->value() > 0);
    // The next category starts at its first row.
    o->nextButton()->click();
    QCOMPARE(channelNames(*o).value(0), u"Sport 1"_s);
    QTRY_VERIFY(bar->maximum() > 0); // the list lays the new rows out
    QCOMPARE(bar->value(), 0);
    QVERIFY(o->channelList()->viewport()->rect().contains(o->channelList()->visualItemRect(o->channelList()->item(0))));
}

void TstLiveChannelOverlay::pagedListing_data()
{
    QTest::addColumn<QString>("interruption"); // what happens once the second page is being listed
    QTest::newRow("none") << QString();
    QTest::newRow("next category") << u"next"_s;
    QTest::newRow("opened again") << u"reopen"_s;
    QTest::newRow("dismissed, opened again") << u"dismiss"_s;
}

// A category larger than the store's page is read page by page: the rows and
// their order equal the whole category's, and an opening or a category change
// mid-way leaves nothing of the listing it replaced.
void TstLiveChannelOverlay::pagedListing()
{
    QFETCH(QString, interruption);
    const int n = LiveChannelOverlay::kFirstPageSize + LiveChannelOverlay::kPageSize + 37;
    m_raw->transaction();
    m_raw->category(11, u"live"_s, u"News"_s, 11);
    for (int i = 1; i <= n; ++i) {
        const int id = 11000 + i;
        // Own order unlike the ids, in pairs of equal numbers across the page edges.
        m_raw->live(id, u"News %1"_s.arg(i), ((i * 7) % n) / 2, u"%1.tv"_s.arg(id));
        m_raw->link(u"live"_s, id, 11);
    }
    m_raw->commit();
    category(12, u"Sport"_s, 4);
    const QList<int> news = xtreamIds(m_db->contentFor(localId(11), u"live"_s, 0, 0, -1));
    QCOMPARE(news.size(), n);
    const int playingAt = n - 27; // on the last page
    const int playing = news.at(playingAt);

    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(playing, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QCOMPARE(o->channelList()->count(), 50);
    QCOMPARE(o->pendingCount(), LiveChannelOverlay::kFirstPageSize - 50); // one page read, not the category
    QVERIFY(o->isFilling());
    while (o->channelList()->count() <= LiveChannelOverlay::kFirstPageSize + 40) {
        o->runFillTick();
        if (o->isReadingPage())
            QTRY_VERIFY(!o->isReadingPage()); // the next page, from the store's reader
    }
    QVERIFY(o->isFilling());

    QList<int> expected = news;
    if (interruption == u"next"_s) {
        o->nextButton()->click();
        expected = {1201, 1202, 1203, 1204};
    } else if (interruption == u"reopen"_s) {
        o->open(playing, localId(11), u"News"_s);
        deliverReads(*m_db->reader()); // the opening is read on the store's reader
        QCOMPARE(o->channelList()->count(), 50);
    } else if (interruption == u"dismiss"_s) {
        QSignalSpy closed(o, &LiveChannelOverlay::closed);
        o->dismiss();
        QTRY_COMPARE(closed.count(), 1);
        QCOMPARE(o->channelList()->count(), 0);
        o->open(playing, localId(11), u"News"_s);
        deliverReads(*m_db->reader()); // the opening is read on the store's reader
    }
    QVERIFY(fillToEnd(*o));
    QCOMPARE(xtreamIds(o->rows()), expected);
    QCOMPARE(listedXtreamIds(*o), expected);
    if (expected != news)
        return;
    // Row ids stay unique across the pages: a click finds its own row.
    QListWidget *list = o->channelList();
    QSignalSpy activated(o, &LiveChannelOverlay::channelActivated);
    // The playing row, past the first pages, is centred once listed.
    QTRY_VERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(playingAt))));
    QCOMPARE(o->channelDelegate()->activeXtreamId(), playing);
    const int other = playingAt + 1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, other));
    QCOMPARE(activated.count(), 1);
    QCOMPARE(activated.at(0).at(0).value<storage::ContentRow>().xtreamId, news.at(other));
}

void TstLiveChannelOverlay::playingMark()
{
    category(11, u"News"_s, 3);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    QSignalSpy activated(o, &LiveChannelOverlay::channelActivated);
    o->open(1102, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(o->channelDelegate()->activeXtreamId(), 1102);
    QCOMPARE(o->channelDelegate()->playingState(), int(LiveChannelDelegate::Playing));
    // The owner passes the player's states on.
    const struct {
        int state;
        int id;
        int painted;
    } states[] = {{LiveChannelDelegate::Buffering, 1102, LiveChannelDelegate::Buffering},
                  {LiveChannelDelegate::Paused, 1102, LiveChannelDelegate::Paused},
                  {LiveChannelDelegate::None, -1, LiveChannelDelegate::None},
                  {LiveChannelDelegate::Playing, 1102, LiveChannelDelegate::Playing}};
    for (const auto &s : states) {
        o->setPlayingState(s.state);
        QCOMPARE(o->channelDelegate()->activeXtreamId(), s.id);
        QCOMPARE(o->channelDelegate()->playingState(), s.painted);
    }
    QListWidget *list = o->channelList();
    // The channel that plays: nothing.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 1));
    QCOMPARE(activated.count(), 0);
    // Another one: its row, connecting at once, the card stays.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOf(list, 2));
    QCOMPARE(activated.count(), 1);
    const auto row = activated.at(0).at(0).value<storage::ContentRow>();
    QCOMPARE(row.xtreamId, 1103);
    QCOMPARE(row.name, u"News 3"_s);
    QCOMPARE(row.type, u"live"_s);
    QCOMPARE(o->activeXtreamId(), 1103);
    QCOMPARE(o->channelDelegate()->activeXtreamId(), 1103);
    QCOMPARE(o->channelDelegate()->playingState(), int(LiveChannelDelegate::Connecting));
    QVERIFY(o->isOpen() && o->isVisible());
    // While closed the state is only kept.
    o->dismiss();
    o->setPlayingState(LiveChannelDelegate::Error);
    QCOMPARE(o->channelDelegate()->playingState(), int(LiveChannelDelegate::Connecting));
    // Opened with no channel playing: no mark.
    o->open(0, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->channelDelegate()->activeXtreamId(), -1);
}

void TstLiveChannelOverlay::programmeLinesAndTick()
{
    category(11, u"News"_s, 4);
    m_raw->exec(u"UPDATE live_streams SET epg_channel_id = '' WHERE stream_id = 1104"_s);
    m_raw->programme(u"1101.tv"_s, kNow - 600, kNow + 60, u"Headlines"_s);
    m_raw->programme(u"1101.tv"_s, kNow + 60, kNow + 1860, u"Weather"_s);
    m_raw->programme(u"1102.tv"_s, kNow - 600, QVariant(), u"Open End"_s);
    m_raw->programme(u"1103.tv"_s, kNow - 600, kNow + 600, QString()); // untitled
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    qint64 now = kNow;
    o->setClock([&now] { return now; });
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QListWidget *list = o->channelList();
    const auto data = [list](int row, int role) { return list->item(row)->data(role); };
    const struct {
        bool hasNow;
        QString title;
        qint64 stop;
    } lines[] = {{true, u"Headlines"_s, kNow + 60}, {true, u"Open End"_s, 0}, {false, {}, 0}, {false, {}, 0}};
    QTRY_VERIFY(!o->isReadingOnAir()); // the store's reader answers after the rows
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(data(i, LiveChannelDelegate::HasNowRole).toBool(), lines[i].hasNow);
        QCOMPARE(data(i, LiveChannelDelegate::NowTitleRole).toString(), lines[i].title);
        QCOMPARE(data(i, LiveChannelDelegate::NowStopRole).toLongLong(), lines[i].stop);
        QVERIFY(!data(i, LiveChannelDelegate::FavoriteRole).toBool());
    }
    QVERIFY(o->isGuideTimerRunning());
    // Before any stop: the lines stay, even when the guide changed meanwhile.
    m_raw->exec(u"UPDATE epg_programmes SET title = 'Changed' WHERE title = 'Open End'"_s);
    now = kNow + 59;
    o->runGuideTick();
    QCOMPARE(data(1, LiveChannelDelegate::NowTitleRole).toString(), u"Open End"_s);
    // Past a stop every row is read again.
    now = kNow + 60;
    o->runGuideTick();
    QTRY_VERIFY(!o->isReadingOnAir());
    QCOMPARE(data(0, LiveChannelDelegate::NowTitleRole).toString(), u"Weather"_s);
    QCOMPARE(data(0, LiveChannelDelegate::NowStartRole).toLongLong(), kNow + 60);
    QCOMPARE(data(0, LiveChannelDelegate::NowStopRole).toLongLong(), kNow + 1860);
    QCOMPARE(data(1, LiveChannelDelegate::NowTitleRole).toString(), u"Changed"_s);
    QVERIFY(!data(3, LiveChannelDelegate::HasNowRole).toBool());
    // Hidden, the minute tick stops.
    QSignalSpy closed(o, &LiveChannelOverlay::closed);
    o->dismiss();
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!o->isGuideTimerRunning());
}

void TstLiveChannelOverlay::onAirFromTheGuideTable_data()
{
    QTest::addColumn<bool>("covered");
    QTest::addColumn<QString>("title");
    QTest::newRow("the table covers now") << true << u"From the table"_s;
    QTest::newRow("it does not: the store") << false << u"From the store"_s;
}

void TstLiveChannelOverlay::onAirFromTheGuideTable()
{
    QFETCH(bool, covered);
    QFETCH(QString, title);
    category(11, u"News"_s, 2);
    m_raw->programme(u"1101.tv"_s, kNow - 600, kNow + 600, u"From the store"_s);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    QList<qint64> asked;
    o->setOnAirSource([&](qint64 now) -> std::optional<QHash<QString, storage::EpgProgrammeRow>> {
        asked << now;
        if (!covered)
            return std::nullopt;
        storage::EpgProgrammeRow row;
        row.channelId = u"1101.tv"_s;
        row.startUtc = kNow - 60;
        row.stopUtc = kNow + 60;
        row.title = u"From the table"_s;
        return QHash<QString, storage::EpgProgrammeRow>{{row.channelId, row}};
    });
    o->open(-1, localId(11), u"News"_s);
    {
        // The opening lands, and asks for the programmes.
        ReaderHold hold(*m_db->reader(), ReaderHold::Start::Queued);
        hold.waitUntilHeld();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(asked, QList<qint64>{kNow});
        QCOMPARE(o->isReadingOnAir(), !covered); // the table answers at once
    }
    QTRY_VERIFY(!o->isReadingOnAir());
    QCOMPARE(o->channelList()->item(0)->data(LiveChannelDelegate::NowTitleRole).toString(), title);
    QVERIFY(!o->channelList()->item(1)->data(LiveChannelDelegate::HasNowRole).toBool());
}

void TstLiveChannelOverlay::programmesFollowTheRows()
{
    category(11, u"News"_s, 80);
    m_raw->programme(u"1101.tv"_s, kNow - 600, kNow + 1200, u"Morning"_s);
    m_raw->programme(u"1103.tv"_s, kNow - 60, QVariant(), u"Evening"_s);
    m_raw->programme(u"1175.tv"_s, kNow - 60, kNow + 60, u"Late Row"_s);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    const auto title = [o](int row) {
        return o->channelList()->item(row)->data(LiveChannelDelegate::NowTitleRole).toString();
    };
    o->open(-1, localId(11), u"News"_s);
    {
        // The opening lands; the programmes it asks for wait behind the hold.
        ReaderHold hold(*m_db->reader(), ReaderHold::Start::Queued);
        hold.waitUntilHeld();
        QCoreApplication::sendPostedEvents();
        // The rows first, the programmes when the reader answers.
        QCOMPARE(o->channelList()->count(), 50);
        QVERIFY(o->isReadingOnAir());
        QVERIFY(!o->channelList()->item(0)->data(LiveChannelDelegate::HasNowRole).toBool());
    }
    QTRY_VERIFY(!o->isReadingOnAir());
    QVERIFY(fillToEnd(*o));
    // As the store's own read gives them, row by row, later rows too.
    const QHash<QString, storage::EpgProgrammeRow> expected = m_db->currentProgrammesForAllChannels(kNow);
    QCOMPARE(expected.size(), 3);
    QCOMPARE(o->channelList()->count(), 80);
    QCOMPARE(programmeMismatch(*o->channelList(), expected), QString());
    QCOMPARE(title(0), u"Morning"_s);
    QCOMPARE(title(74), u"Late Row"_s);
}

void TstLiveChannelOverlay::staleOnAirAnswerDropped()
{
    category(11, u"News"_s, 2);
    category(12, u"Sport"_s, 2);
    m_raw->programme(u"1101.tv"_s, kNow - 600, kNow + 1200, u"Old Guide"_s);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    const auto title = [o](int row) {
        return o->channelList()->item(row)->data(LiveChannelDelegate::NowTitleRole).toString();
    };
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening, which asks for the programmes
    ReaderHold second(*m_db->reader(), ReaderHold::Start::Queued);
    second.waitUntilHeld(); // the programmes read on the old guide; their answer is on its way
    // The guide is replaced meanwhile, and the next category listed.
    QVERIFY(m_raw->transaction());
    QCOMPARE(m_raw->exec(u"DELETE FROM epg_programmes"_s), QString());
    m_raw->programme(u"1201.tv"_s, kNow - 300, kNow + 900, u"New Guide"_s);
    m_raw->programme(u"1101.tv"_s, kNow - 300, kNow + 900, u"New News"_s);
    QVERIFY(m_raw->commit());
    QTest::mouseClick(o->nextButton(), Qt::LeftButton);
    QCOMPARE(o->titleButton()->text(), u"Sport"_s);
    QCoreApplication::processEvents(); // the old answer lands, too late to be shown
    QVERIFY(o->isReadingOnAir());
    QCOMPARE(title(0), QString());
    second.release();
    QTRY_VERIFY(!o->isReadingOnAir());
    QCOMPARE(title(0), u"New Guide"_s);
    QVERIFY(!o->channelList()->item(1)->data(LiveChannelDelegate::HasNowRole).toBool());
    // Back to News: the new guide there as well.
    QTest::mouseClick(o->previousButton(), Qt::LeftButton);
    QTRY_VERIFY(!o->isReadingOnAir());
    QCOMPARE(title(0), u"New News"_s);
}

void TstLiveChannelOverlay::onAirReadOutlivedByCard()
{
    category(11, u"News"_s, 3);
    m_raw->programme(u"1101.tv"_s, kNow - 600, kNow + 1200, u"Unseen"_s);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening, which asks for the programmes
    {
        ReaderHold hold(*m_db->reader());
        QVERIFY(o->isReadingOnAir());
        delete o;
    }
    // The answer comes back to no one.
    QVERIFY(readAndWait<int>(*m_db->reader(), [](const storage::PlaylistDb &) { return 0; }));
}

void TstLiveChannelOverlay::laterPageFromTheReader()
{
    const int n = LiveChannelOverlay::kFirstPageSize + 60;
    m_raw->transaction();
    m_raw->category(11, u"live"_s, u"News"_s, 11);
    for (int i = 1; i <= n; ++i) {
        m_raw->live(11000 + i, u"News %1"_s.arg(i), i, u"%1.tv"_s.arg(11000 + i));
        m_raw->link(u"live"_s, 11000 + i, 11);
    }
    m_raw->commit();
    category(12, u"Sport"_s, 4);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_VERIFY(!o->isReadingOnAir());
    {
        ReaderHold hold(*m_db->reader());
        for (int i = 0; i < 100 && !o->isReadingPage(); ++i)
            o->runFillTick();
        QVERIFY(o->isReadingPage());
        // The first page listed whole meanwhile; the fill waits for the next.
        while (o->pendingCount() > 0)
            o->runFillTick();
        o->runFillTick();
        QVERIFY(o->isFilling());
        QCOMPARE(o->channelList()->count(), LiveChannelOverlay::kFirstPageSize);
        // Another category before the page comes: its rows alone.
        o->nextButton()->click();
        QVERIFY(!o->isReadingPage());
    }
    QVERIFY(readAndWait<int>(*m_db->reader(), [](const storage::PlaylistDb &) { return 0; }));
    QVERIFY(fillToEnd(*o));
    QCOMPARE(listedXtreamIds(*o), (QList<int>{1201, 1202, 1203, 1204}));
    // Back to News: every row, in the store's order.
    o->previousButton()->click();
    QVERIFY(fillToEnd(*o));
    QCOMPARE(listedXtreamIds(*o), xtreamIds(m_db->contentFor(localId(11), u"live"_s, 0, 0, -1)));
}

void TstLiveChannelOverlay::openingOnTheReader_data()
{
    QTest::addColumn<QString>("meanwhile"); // what happens while the opening is read
    QTest::newRow("nothing") << QString();
    QTest::newRow("opened again") << u"reopen"_s;
    QTest::newRow("title clicked") << u"title"_s;
    QTest::newRow("dismissed") << u"dismiss"_s;
    QTest::newRow("store closed") << u"close"_s;
    QTest::newRow("card deleted") << u"delete"_s;
    QTest::newRow("no reader") << u"noreader"_s;
}

void TstLiveChannelOverlay::openingOnTheReader()
{
    QFETCH(QString, meanwhile);
    fourCategories();
    auto host = makeHost();
    QPointer<LiveChannelOverlay> o = makeOverlay(host.get());
    if (meanwhile == u"noreader"_s) {
        FileMovedAside aside(m_db->filePath());
        QVERIFY(aside.moved());
        o->open(-1, localId(12), u"Sport"_s);
        QTRY_VERIFY(!o->isReadingOpening()); // answered here once the reader failed
        QVERIFY(aside.restore());
        QVERIFY(!m_db->reader()->isUsable());
        QCOMPARE(o->titleButton()->text(), u"Sport"_s);
        QCOMPARE(channelNames(*o).value(3), u"Sport 4"_s);
        // The next opening, at once.
        o->open(-1, localId(14), u"Movies"_s);
        QVERIFY(!o->isReadingOpening());
        QCOMPARE(channelNames(*o).size(), 5);
        return;
    }
    {
        ReaderHold hold(*m_db->reader());
        o->open(1202, localId(12), u"Sport"_s);
        // The card is there at once, empty, while its categories are read.
        QVERIFY(o->isOpen() && o->isVisible());
        QVERIFY(o->isReadingOpening());
        QVERIFY(o->categories().isEmpty());
        QCOMPARE(o->channelList()->count(), 0);
        QCOMPARE(o->titleButton()->text(), u"Channels"_s);
        QVERIFY(!o->nextButton()->isVisibleTo(o));
        if (meanwhile == u"reopen"_s) {
            o->open(1402, localId(14), u"Movies"_s);
        } else if (meanwhile == u"title"_s) {
            QTest::mouseClick(o->titleButton(), Qt::LeftButton);
            QCOMPARE(o->categoryList()->count(), 0);
        } else if (meanwhile == u"dismiss"_s) {
            o->dismiss();
        } else if (meanwhile == u"close"_s) {
            hold.releaseElsewhere();
            m_db->close();
        } else if (meanwhile == u"delete"_s) {
            delete o;
        }
    }
    if (meanwhile == u"delete"_s) {
        QVERIFY(drainReader(*m_db->reader())); // the answer comes back to no one
        return;
    }
    if (meanwhile == u"close"_s) {
        QCoreApplication::processEvents();
        QVERIFY(!o->isReadingOpening());
        QVERIFY(o->categories().isEmpty());
        QCOMPARE(o->channelList()->count(), 0);
        return;
    }
    deliverReads(*m_db->reader());
    QVERIFY(!o->isReadingOpening());
    if (meanwhile == u"dismiss"_s) {
        // Too late for the card that went: nothing listed.
        QVERIFY(o->categories().isEmpty());
        QCOMPARE(o->channelList()->count(), 0);
        return;
    }
    const bool movies = meanwhile == u"reopen"_s;
    QCOMPARE(categoryNames(*o), (QStringList{u"News"_s, u"Sport"_s, u"Movies"_s}));
    QCOMPARE(o->currentIndex(), movies ? 2 : 1);
    QCOMPARE(listedXtreamIds(*o), xtreamIds(m_db->contentFor(localId(movies ? 14 : 12), u"live"_s, 0, 0, -1)));
    QCOMPARE(o->channelDelegate()->activeXtreamId(), movies ? 1402 : 1202);
    if (meanwhile == u"title"_s) {
        // The categories page asked for meanwhile fills in, the current one marked.
        QCOMPARE(o->titleButton()->text(), u"Categories"_s);
        QCOMPARE(o->categoryList()->count(), 3);
        QVERIFY(o->categoryList()->item(1)->data(Qt::UserRole + 2).toBool());
        QCOMPARE(o->categoryList()->item(1)->data(Qt::UserRole + 1).toString(), u"4"_s);
    } else {
        QCOMPARE(o->titleButton()->text(), movies ? u"Movies"_s : u"Sport"_s);
        QVERIFY(o->nextButton()->isVisibleTo(o));
    }
    // The programmes come after the rows.
    QTRY_VERIFY(!o->isReadingOnAir());
}

void TstLiveChannelOverlay::lateLogoForAnotherCategory()
{
    category(11, u"News"_s, 2);
    category(12, u"Sport"_s, 2);
    // A shared address waits for one image; addresses without a scheme are never fetched.
    m_raw->exec(u"UPDATE live_streams SET stream_icon = 'logo-shared' WHERE stream_id IN (1101, 1102, 1201)"_s);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    imagecache::Service *cache = imagecache::Service::instance();
    QVERIFY(cache);
    QImage logo(24, 24, QImage::Format_ARGB32);
    logo.fill(Qt::green);
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    emit cache->imageReady(u"logo-other"_s, logo);
    emit cache->imageReady(u"logo-shared"_s, logo);
    for (int row : {0, 1})
        QCOMPARE(o->channelList()->item(row)->data(LiveChannelDelegate::LogoImageRole).value<QImage>(), logo);
    // Listed again, then moved on before the logo came: the next category's row stays without it.
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    emit o->nextButton()->clicked();
    QCOMPARE(o->titleButton()->text(), u"Sport"_s);
    QImage other(24, 24, QImage::Format_ARGB32);
    other.fill(Qt::red);
    emit cache->imageReady(u"icon1101"_s, other);
    QVERIFY(!o->channelList()->item(0)->data(LiveChannelDelegate::LogoImageRole).isValid());
    emit cache->imageReady(u"logo-shared"_s, other);
    QCOMPARE(o->channelList()->item(0)->data(LiveChannelDelegate::LogoImageRole).value<QImage>(), other);
    QVERIFY(!o->channelList()->item(1)->data(LiveChannelDelegate::LogoImageRole).isValid());
}

void TstLiveChannelOverlay::dismissal_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");
    QTest::newRow("Escape") << u"escape"_s << true;
    QTest::newRow("close button") << u"close"_s << true;
    QTest::newRow("left press outside") << u"outside"_s << true;
    QTest::newRow("right press outside") << u"right"_s << false;
    QTest::newRow("press inside the card") << u"inside"_s << false;
}

void TstLiveChannelOverlay::dismissal()
{
    QFETCH(QString, how);
    QFETCH(bool, closes);
    category(11, u"News"_s, 3);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    QSignalSpy closed(o, &LiveChannelOverlay::closed);
    o->open(1101, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(o->pos(), o->panelGeometry().topLeft());
    if (how == u"escape"_s)
        QTest::keyClick(o, Qt::Key_Escape);
    else if (how == u"close"_s)
        QTest::mouseClick(o->closeButton(), Qt::LeftButton);
    else if (how == u"outside"_s)
        QTest::mouseClick(host.get(), Qt::LeftButton, {}, QPoint(20, 300));
    else if (how == u"right"_s)
        QTest::mouseClick(host.get(), Qt::RightButton, {}, QPoint(20, 300));
    else
        QTest::mouseClick(host.get(), Qt::LeftButton, {}, o->geometry().topLeft() + QPoint(8, 8));
    QCOMPARE(o->isOpen(), !closes);
    if (closes) {
        // Slides out to the right edge, then hides and says so once.
        QTRY_COMPARE(closed.count(), 1);
        QVERIFY(!o->isVisible());
        QCOMPARE(o->x(), host->width());
        QVERIFY(!o->isGuideTimerRunning());
        QCOMPARE(o->channelList()->count(), 0); // nothing kept for the next opening
        // Dismissing a closed card does nothing more.
        o->dismiss();
        QCOMPARE(closed.count(), 1);
    } else {
        QVERIFY(o->isVisible());
        QCOMPARE(closed.count(), 0);
    }
}

void TstLiveChannelOverlay::hiddenWithThePlayer()
{
    category(11, u"News"_s, 3);
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    QSignalSpy closed(o, &LiveChannelOverlay::closed);
    o->open(1101, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    // The player leaves (another tab, full screen): the owner hears of it and
    // its next toggle opens the card again instead of doing nothing.
    host->hide();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!o->isOpen());
    QVERIFY(!o->isGuideTimerRunning());
    // Back with the player, the card left over goes at the first Escape.
    host->show();
    QVERIFY(o->isVisible());
    QTest::keyClick(o, Qt::Key_Escape);
    QVERIFY(!o->isVisible());
    QCOMPARE(closed.count(), 2);
    o->open(1101, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QVERIFY(o->isOpen() && o->isVisible());
}

void TstLiveChannelOverlay::geometry_data()
{
    QTest::addColumn<QSize>("second");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("30 % of the width") << QSize(1400, 800) << QRect(968, 12, 420, 776);
    QTest::newRow("at least 360") << QSize(800, 500) << QRect(428, 12, 360, 476);
    QTest::newRow("at most 460") << QSize(1920, 1080) << QRect(1448, 12, 460, 1056);
    QTest::newRow("at least 160 high") << QSize(700, 150) << QRect(328, 12, 360, 160);
}

void TstLiveChannelOverlay::geometry()
{
    QFETCH(QSize, second);
    QFETCH(QRect, expected);
    category(11, u"News"_s, 3);
    // Opened on 1000 x 600, then the window is resized under the open card.
    auto host = makeHost();
    LiveChannelOverlay *o = makeOverlay(host.get());
    o->open(-1, localId(11), u"News"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(o->geometry(), QRect(628, 12, 360, 576));
    host->resize(second);
    QCOMPARE(o->panelGeometry(), expected);
    QCOMPARE(o->geometry(), expected);
}

void TstLiveChannelOverlay::screenshot_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::addColumn<bool>("categoriesPage");
    QTest::newRow("light") << u"light"_s << false;
    QTest::newRow("dark") << u"dark"_s << false;
    QTest::newRow("light categories") << u"light"_s << true;
    QTest::newRow("dark categories") << u"dark"_s << true;
}

void TstLiveChannelOverlay::screenshot()
{
    QFETCH(QString, themeKey);
    QFETCH(bool, categoriesPage);
    theme::setThemeKey(themeKey);
    fourCategories();
    category(15, u"Documentaries and Nature from Around the World"_s, 1);
    category(16, u"Music"_s, 14);
    m_raw->exec(u"UPDATE live_streams SET name = 'Music Television Classic Hits of the Eighties' WHERE stream_id = 1603"_s);
    m_raw->exec(u"UPDATE live_streams SET direct_source = 'http://direct.test/x' WHERE stream_id = 1605"_s);
    m_raw->programme(u"1601.tv"_s, kNow - 1200, kNow + 2400, u"Morning <b>Mix</b>"_s);
    m_raw->programme(u"1602.tv"_s, kNow - 3000, kNow + 600, u"Top 40 Countdown"_s);
    m_raw->programme(u"1604.tv"_s, kNow - 300, QVariant(), u"Live from the Studio"_s);
    auto host = makeHost({1100, 640});
    LiveChannelOverlay *o = makeOverlay(host.get());
    QImage logo(64, 64, QImage::Format_ARGB32);
    logo.fill(QColor(0x3d, 0x9b, 0xe9));
    o->open(1602, localId(16), u"Music"_s);
    deliverReads(*m_db->reader()); // the opening is read on the store's reader
    QTRY_VERIFY(!o->isReadingOnAir());
    o->channelList()->item(0)->setData(LiveChannelDelegate::LogoImageRole, logo);
    QTRY_COMPARE(o->slideAnimation()->state(), QAbstractAnimation::Stopped);
    QTRY_COMPARE(o->channelDelegate()->activeXtreamId(), 1602);
    o->channelDelegate()->setAnimationElapsed([] { return qint64(300); });
    if (categoriesPage) {
        QTest::mouseClick(o->titleButton(), Qt::LeftButton);
        QTRY_VERIFY(o->categoryList()->isVisible());
        // The cross-fade ends with the effect switched off.
        const auto *pages = o->findChild<QStackedWidget *>(u"LiveChannelOverlayPages"_s);
        QVERIFY(pages && pages->graphicsEffect());
        QVERIFY(pages->graphicsEffect()->isEnabled());
        QTRY_VERIFY(!pages->graphicsEffect()->isEnabled());
    }
    QTRY_VERIFY(QTest::qWaitForWindowExposed(host.get()));
    const QString name = u"browse_channel_overlay_"_s + (categoriesPage ? u"categories_"_s : QString()) + themeKey;
    const QString path = m_widgetEnv->saveScreenshot(host.get(), name);
    QVERIFY(!path.isEmpty());
    // The card darkens the picture: its inside is darker than the picture beside it.
    const QImage shot(path);
    const QPoint inside = o->geometry().center() + QPoint(0, o->height() / 3);
    const QPoint beside(o->x() - 40, inside.y());
    QVERIFY(qGray(shot.pixel(inside)) + 30 < qGray(shot.pixel(beside)));
}

QTEST_MAIN(TstLiveChannelOverlay)
#include "tst_livechanneloverlay.moc"
