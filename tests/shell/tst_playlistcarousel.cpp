/*
 * Drives a live PlaylistCarousel and checks card positions, card reuse, removal, scrolling,
 * building over several event loop turns and the reading of sync ages. init() puts a fresh
 * carousel in a shown window before each test function or data row, and cleanup() destroys both. A
 * test then sets a list, through showAll() when it needs every card, or directly with a fill
 * budget of 0 when it wants to act while cards are still missing. Tests that compare exact
 * positions also call resizeViewport(). Deletion, sliding and filling end in later turns, so their
 * results are awaited.
 */
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "storage/playlistdb.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScroller>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

using ovui::PlaylistCard;
using ovui::PlaylistCarousel;

namespace {

// Fills in only id, name and publicId, each derived from the id, so that tests can foresee a
// card's text: id 7 gives "Playlist 7" and "pl-7". Repeated ids stay separate entries, which
// duplicateIdsLeaveNoStrayCard() relies on.
QList<ApiClient::Playlist> playlists(const QList<int> &ids)
{
    QList<ApiClient::Playlist> out;
    for (int id : ids) {
        ApiClient::Playlist p;
        p.id = id;
        p.name = QStringLiteral("Playlist %1").arg(id);
        p.publicId = QStringLiteral("pl-%1").arg(id);
        out << p;
    }
    return out;
}

// Counts from 1, so the card at index i carries id i + 1; range(0) gives an empty list.
QList<int> range(int n)
{
    QList<int> ids;
    for (int i = 1; i <= n; ++i)
        ids << i;
    return ids;
}

} // namespace

// QtTest calls the private slots by itself: initTestCase() once, init() and cleanup() around each
// test function and data row, and a slot ending in _data ahead of its test to supply the rows.
class TestPlaylistCarousel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void positions_data();
    void positions();
    void arrowClicksAddUp();
    void reuseById();
    void duplicateIdsLeaveNoStrayCard();
    void removeFadesAndSlides();
    void cardRemovedMidSlide();
    void signalsPassThrough();
    void scrollingDragNeverClicks();
    void scrollToEnd();
    void fillsInTurns();
    void newListMidFillReplaces_data();
    void newListMidFillReplaces();
    void cardAskedForMidFillIsBuiltInPlace();
    void removedMidFill_data();
    void removedMidFill();
    void deletedMidFill();
    void syncAgesReadInOnePass();
    void screenshots_data();
    void screenshots();

private:
    // Sets the list and waits until every card of it is built.
    void showAll(const QList<ApiClient::Playlist> &list);
    // The carousel in a window whose viewport is exactly width × height.
    void resizeViewport(int width, int height);

    orvanto::test::WidgetTestEnv m_env;
    // Owns the carousel through the Qt parent link, so resetting the window deletes the carousel
    // and its cards as well.
    std::unique_ptr<QWidget> m_window;
    // Not owned. Valid from init() until m_window is reset, which some tests do themselves before
    // cleanup().
    PlaylistCarousel *m_carousel = nullptr;
};

void TestPlaylistCarousel::initTestCase()
{
    // The reset has to come first or it would wipe the theme key, and the key is stored before the
    // theme is initialized. Light is also the theme screenshots() returns to.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestPlaylistCarousel::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    // Without margins the carousel gets the whole window, which the sums in resizeViewport()
    // depend on.
    layout->setContentsMargins(0, 0, 0, 0);
    m_carousel = new PlaylistCarousel(m_window.get());
    layout->addWidget(m_carousel);
    m_window->resize(1200, 400);
    m_window->show();
    // Visibility checks need a window on screen, and the drag test sends its mouse events to the
    // native window handle.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Does nothing after a test that has already reset the window.
void TestPlaylistCarousel::cleanup() { m_window.reset(); }

void TestPlaylistCarousel::showAll(const QList<ApiClient::Playlist> &list)
{
    // May return with only part of the list built, hence the wait for the fill to end.
    m_carousel->setPlaylists(list);
    QVERIFY(QTest::qWaitFor([this] { return !m_carousel->isFilling(); }));
}

void TestPlaylistCarousel::resizeViewport(int width, int height)
{
    // The arrows may come and go; settle on a window size giving this viewport.
    for (int i = 0; i < 4; ++i) {
        const QSize now = m_carousel->scrollArea()->viewport()->size();
        if (now == QSize(width, height))
            return;
        m_carousel->setFixedHeight(height);
        // Corrects the window by the viewport's error and keeps the width that the parts around
        // the viewport take. A window of 1100 with a viewport of 1020 becomes 1100 + 1000 - 1020 =
        // 1080 for a wanted 1000.
        m_window->resize(m_window->width() + width - now.width(), height);
        // The new layout arrives through events, so the next round would otherwise measure the old
        // viewport.
        QApplication::processEvents();
    }
}

// Cards stand 260 apart, and n of them take n × 260 - 20. The track is the wider of the viewport
// and that total plus 24, with the cards centred in it. Three cards take 760 and start at (1000 -
// 760) / 2 = 120; eight take 2060, so the track grows to 2084 and they start at 12.
void TestPlaylistCarousel::positions_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("viewportWidth");
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("trackWidth");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("arrows");
    // With no cards the position loop does not run, so the two -1 values are never compared.
    QTest::newRow("none") << 0 << 1000 << 328 << 1000 << -1 << -1 << false;
    QTest::newRow("three fit, centred") << 3 << 1000 << 328 << 1000 << 120 << 24 << false;
    QTest::newRow("eight overflow") << 8 << 1000 << 328 << 2084 << 12 << 24 << true;
    // The y values follow (height - 280) / 2 with a floor of 0: 328 gives 24, 300 gives 10, and
    // 250 gives 0 instead of a negative offset.
    QTest::newRow("300 px high") << 3 << 1000 << 300 << 1000 << 120 << 10 << false;
    QTest::newRow("250 px high") << 3 << 1000 << 250 << 1000 << 120 << 0 << false;
}

void TestPlaylistCarousel::positions()
{
    QFETCH(int, cards);
    QFETCH(int, viewportWidth);
    QFETCH(int, viewportHeight);
    QFETCH(int, trackWidth);
    QFETCH(int, firstX);
    QFETCH(int, y);
    QFETCH(bool, arrows);
    showAll(playlists(range(cards)));
    // Resized after the list is set, because the number of cards decides whether the arrows show
    // and so how much width the viewport keeps.
    resizeViewport(viewportWidth, viewportHeight);
    // resizeViewport() gives up after four rounds without reporting it; this check stops the row
    // before its numbers are compared against a wrong size.
    QCOMPARE(m_carousel->scrollArea()->viewport()->size(), QSize(viewportWidth, viewportHeight));
    QCOMPARE(m_carousel->track()->size(), QSize(trackWidth, viewportHeight));
    const QList<PlaylistCard *> shown = m_carousel->cards();
    QCOMPARE(shown.size(), cards);
    for (int i = 0; i < cards; ++i)
        QCOMPARE(shown.at(i)->pos(), QPoint(firstX + i * 260, y));
    QCOMPARE(m_carousel->leftArrow()->isVisible(), arrows);
    QCOMPARE(m_carousel->rightArrow()->isVisible(), arrows);
    if (arrows) {
        // The carousel starts at scroll value 0, so there is nothing to the left and more to the
        // right.
        QVERIFY(!m_carousel->leftArrow()->isEnabled());
        QVERIFY(m_carousel->rightArrow()->isEnabled());
    }
}

void TestPlaylistCarousel::arrowClicksAddUp()
{
    showAll(playlists(range(12)));
    resizeViewport(1000, 328);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    QCOMPARE(bar->value(), 0);
    // The clicks come faster than the animation runs, so each must add 260 to the pending target
    // and not to the bar's current value: 3 × 260 = 780. Twelve cards make a track of 3124 and a
    // maximum of 2124, so qMin does not cut the sum here.
    for (int i = 0; i < 3; ++i)
        m_carousel->rightArrow()->click();
    QTRY_COMPARE(bar->value(), qMin(780, bar->maximum()));
    QVERIFY(m_carousel->leftArrow()->isEnabled());
    // At the end a further click does nothing and the right arrow is disabled.
    while (bar->value() < bar->maximum()) {
        m_carousel->rightArrow()->click();
        // Waiting for the animation lets the loop condition read a settled value and keeps clicks
        // from piling up past the end.
        QTRY_VERIFY(m_carousel->scrollAnimation()->state() != QAbstractAnimation::Running);
    }
    QVERIFY(!m_carousel->rightArrow()->isEnabled());
    m_carousel->rightArrow()->click();
    QCOMPARE(m_carousel->scrollAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestPlaylistCarousel::reuseById()
{
    showAll(playlists({1, 2, 3}));
    const QList<PlaylistCard *> before = m_carousel->cards();
    // Turns null when the card is deleted. The raw pointers in the list are only compared after
    // the second showAll(), not dereferenced.
    QPointer<PlaylistCard> dropped = before.at(1);
    showAll(playlists({3, 1, 4}));
    const QList<PlaylistCard *> after = m_carousel->cards();
    QCOMPARE(after.size(), 3);
    // From 1, 2, 3 to 3, 1, 4: the cards of 3 and 1 are the same widgets in new places, 4 gets a
    // new one and 2 is dropped.
    QCOMPARE(after.at(0), before.at(2));
    QCOMPARE(after.at(1), before.at(0));
    QVERIFY(!before.contains(after.at(2)));
    QCOMPARE(m_carousel->cardFor(4), after.at(2));
    QVERIFY(after.at(0)->pos().x() < after.at(1)->pos().x()); // shown in the new order
    QTRY_VERIFY(!dropped);
    QVERIFY(!m_carousel->cardFor(2));
}

void TestPlaylistCarousel::duplicateIdsLeaveNoStrayCard()
{
    showAll(playlists({5, 5}));
    QCOMPARE(m_carousel->cards().size(), 2); // a second card for the taken id
    // With an id used twice, the lookup gives the first card.
    QCOMPARE(m_carousel->cardFor(5), m_carousel->cards().first());
    const QList<PlaylistCard *> twins = m_carousel->cards();
    showAll(playlists({5}));
    QCOMPARE(m_carousel->cards(), QList<PlaylistCard *>{twins.first()});
    QPointer<PlaylistCard> second = twins.at(1);
    QTRY_VERIFY(!second);
    // Counts the track's children instead of cards(), since a stray twin would be absent from
    // cards() and still sit on the track.
    QTRY_COMPARE(m_carousel->track()->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), 1);
}

void TestPlaylistCarousel::removeFadesAndSlides()
{
    showAll(playlists({1, 2, 3}));
    resizeViewport(1000, 328);
    PlaylistCard *third = m_carousel->cardFor(3);
    QPointer<PlaylistCard> second = m_carousel->cardFor(2);
    m_carousel->removePlaylist(42); // unknown: nothing
    QCOMPARE(m_carousel->cards().size(), 3);
    m_carousel->removePlaylist(2);
    // cards() and cardFor() forget the playlist at once, while the widget is deleted later and a
    // label takes its place for the fade.
    QCOMPARE(m_carousel->cards().size(), 2);
    QVERIFY(!m_carousel->cardFor(2));
    QVERIFY(m_carousel->track()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)); // the fading snapshot
    QTRY_VERIFY(!second);
    // Two cards: total 500, x0 250; the third slides to 510.
    QTRY_COMPARE(third->pos(), QPoint(510, 24));
    QTRY_VERIFY(!m_carousel->track()->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly));
}

void TestPlaylistCarousel::cardRemovedMidSlide()
{
    showAll(playlists({1, 2, 3, 4}));
    // Four cards take 1020 and start at 40; the three that remain take 760 and start at 170. Card
    // 2 has to travel from 300 to 170, so there is a slide to interrupt.
    resizeViewport(1100, 328);
    m_carousel->removePlaylist(1);
    QVariantAnimation *slide = m_carousel->slideAnimation();
    QVERIFY(slide && slide->state() == QAbstractAnimation::Running);
    // A refresh deletes a card the slide is still moving.
    QPointer<PlaylistCard> gone = m_carousel->cardFor(4);
    // Deleted directly and not through removePlaylist(), so the slide gets no notice. It must find
    // its target gone and still run to its end for the other cards.
    delete gone.data();
    QVERIFY(!gone);
    QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
    QCOMPARE(m_carousel->cardFor(2)->pos().y(), 24);
}

void TestPlaylistCarousel::signalsPassThrough()
{
    showAll(playlists({8}));
    PlaylistCard *card = m_carousel->cardFor(8);
    QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
    QSignalSpy reload(m_carousel, &PlaylistCarousel::reloadCacheRequested);
    // Emitted by hand, so this covers the forwarding by the carousel and not the card's own mouse
    // handling.
    emit card->clicked(8);
    emit card->reloadCacheRequested(8, QStringLiteral("pl-8"));
    // value() gives an empty default when nothing was recorded, so a lost signal fails as 0
    // against 8 instead of running into an index out of range.
    QCOMPARE(clicked.value(0).value(0).toInt(), 8);
    QCOMPARE(reload.value(0), (QVariantList{8, QStringLiteral("pl-8")}));
}

void TestPlaylistCarousel::scrollingDragNeverClicks()
{
    showAll(playlists(range(10)));
    resizeViewport(1000, 328);
    PlaylistCard *card = m_carousel->cardFor(2);
    QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    QWidget *viewport = m_carousel->scrollArea()->viewport();
    // The centre of card 2 lies at x = 12 + 260 + 120 = 392, so a drag of 300 to the left ends at
    // 92, still inside the viewport.
    const QPoint start = card->mapTo(viewport, card->rect().center());
    // A drag leftwards through the viewport, as the window system sends it.
    QTest::mousePress(viewport->window()->windowHandle(), Qt::LeftButton, {},
                      viewport->mapTo(viewport->window(), start));
    for (int dx = 10; dx <= 300; dx += 10)
        QTest::mouseMove(viewport->window()->windowHandle(), viewport->mapTo(viewport->window(), start - QPoint(dx, 0)));
    QTRY_VERIFY(bar->value() > 0);
    QTest::mouseRelease(viewport->window()->windowHandle(), Qt::LeftButton, {},
                        viewport->mapTo(viewport->window(), start - QPoint(300, 0)));
    // The scroller may coast on after the release, so the click count is final only once it is at
    // rest.
    QTRY_VERIFY(QScroller::scroller(viewport)->state() == QScroller::Inactive);
    QCOMPARE(clicked.count(), 0);
    // The press that began the drag must be withdrawn too, or the card would stay drawn as
    // pressed.
    QVERIFY(!card->isPressed());
}

void TestPlaylistCarousel::scrollToEnd()
{
    showAll(playlists(range(9)));
    resizeViewport(1000, 328);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    m_carousel->scrollToEnd();
    QCOMPARE(bar->value(), 0); // on the next turn, not at once
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(!m_carousel->rightArrow()->isEnabled());
}

// Every place is final from the first turn; the cards fill them in order.
void TestPlaylistCarousel::fillsInTurns()
{
    resizeViewport(1000, 328);
    m_carousel->setFillBudgetNs(0); // one card a turn
    // Even with no budget the call itself builds one card, so it returns with the first card in
    // place and seven to come.
    m_carousel->setPlaylists(playlists(range(8)));
    QCOMPARE(m_carousel->cards().size(), 1);
    QVERIFY(m_carousel->isFilling());
    // Already sized for eight cards, 8 × 260 - 20 + 24 = 2084, so cards built later move nothing
    // and the scroll range does not grow.
    QCOMPARE(m_carousel->track()->size(), QSize(2084, 328));
    QCOMPARE(m_carousel->cards().first()->pos(), QPoint(12, 24));
    QVERIFY(m_carousel->cards().first()->isVisible());
    QVERIFY(m_carousel->rightArrow()->isVisible());
    QVERIFY(QTest::qWaitFor([this] { return !m_carousel->isFilling(); }));
    const QList<PlaylistCard *> cards = m_carousel->cards();
    QCOMPARE(cards.size(), 8);
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(cards.at(i)->playlist().id, i + 1);
        QCOMPARE(cards.at(i)->playlist().name, QStringLiteral("Playlist %1").arg(i + 1));
        QCOMPARE(cards.at(i)->pos(), QPoint(12 + i * 260, 24));
        QVERIFY(cards.at(i)->isVisible());
    }
    // As many children as listed cards means that no step built a card twice.
    QCOMPARE(m_carousel->track()->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), 8);
}

void TestPlaylistCarousel::newListMidFillReplaces_data()
{
    QTest::addColumn<QList<int>>("second");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("other playlists") << QList<int>{20, 21, 22} << QString();
    // The ids stay the same, so the card already built is kept but must take over the new name.
    QTest::newRow("the same, renamed") << range(8) << QStringLiteral(" (new)");
    // Only id 1 has a card when this list arrives, and that card moves to second place. Id 7 was
    // still waiting and gets its card from the new fill.
    QTest::newRow("some of them, reordered") << QList<int>{7, 1, 30} << QString();
    // Leaves nothing to build: the fill has to end, and the one card already there has to go.
    QTest::newRow("none") << QList<int>{} << QString();
}

// A list that comes while the last one is still being built: the old
// list's steps stop, and what is left is exactly the new list.
void TestPlaylistCarousel::newListMidFillReplaces()
{
    QFETCH(QList<int>, second);
    QFETCH(QString, suffix);
    resizeViewport(1000, 328);
    m_carousel->setFillBudgetNs(0);
    m_carousel->setPlaylists(playlists(range(8)));
    const QList<PlaylistCard *> early = m_carousel->cards(); // the first card only
    QCOMPARE(early.size(), 1);
    QList<ApiClient::Playlist> next = playlists(second);
    for (ApiClient::Playlist &p : next)
        p.name += suffix;
    m_carousel->setPlaylists(next);
    QVERIFY(QTest::qWaitFor([this] { return !m_carousel->isFilling(); }));
    // Carries out pending deleteLater() calls now, so that dropped cards are not counted among the
    // track's children below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<PlaylistCard *> cards = m_carousel->cards();
    QCOMPARE(cards.size(), second.size());
    for (int i = 0; i < second.size(); ++i) {
        QCOMPARE(cards.at(i)->playlist().id, second.at(i));
        QCOMPARE(cards.at(i)->playlist().name, QStringLiteral("Playlist %1%2").arg(second.at(i)).arg(suffix));
        // A card built before the new list came is kept for its id.
        const int before = int(second.at(i)) - 1;
        // Id 1 gives 0, the only early card. Id 7 gives 6 and id 20 gives 19, both past the end,
        // so no reuse is expected for them.
        if (before >= 0 && before < early.size())
            QCOMPARE(cards.at(i), early.at(before));
    }
    QCOMPARE(m_carousel->track()->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), second.size());
    // An empty list gives -20, and the qMax below then falls back to the viewport's width.
    const int total = int(second.size()) * 260 - 20;
    // Without cards the arrows go and the viewport widens.
    const int viewport = m_carousel->scrollArea()->viewport()->width();
    const int trackWidth = qMax(viewport, total + 24);
    QTRY_COMPARE(m_carousel->track()->width(), trackWidth);
    for (int i = 0; i < second.size(); ++i)
        QCOMPARE(cards.at(i)->pos().x(), (trackWidth - total) / 2 + i * 260);
}

// The dashboard marks a card busy as soon as it opens a playlist: a card not
// built yet is built at once, in its place, and the fill goes on around it.
void TestPlaylistCarousel::cardAskedForMidFillIsBuiltInPlace()
{
    resizeViewport(1000, 328);
    m_carousel->setFillBudgetNs(0);
    m_carousel->setPlaylists(playlists(range(6)));
    // During a fill cardFor() is more than a lookup: asking for a waiting playlist builds its
    // card.
    PlaylistCard *fifth = m_carousel->cardFor(5);
    QVERIFY(fifth);
    QCOMPARE(fifth->playlist().id, 5);
    QCOMPARE(fifth->pos(), QPoint(12 + 4 * 260, 24));
    // cards() lists built cards only, in list order, so the fifth playlist's card follows the
    // first directly.
    QCOMPARE(m_carousel->cards().size(), 2);
    QCOMPARE(m_carousel->cards().last(), fifth);
    fifth->setBusy(true);
    // An id outside the list gives null and builds nothing.
    QVERIFY(!m_carousel->cardFor(42));
    QVERIFY(QTest::qWaitFor([this] { return !m_carousel->isFilling(); }));
    const QList<PlaylistCard *> cards = m_carousel->cards();
    QCOMPARE(cards.size(), 6);
    // The same pointer at index 4 shows that the fill passed over the finished card, which is also
    // why its busy mark survives.
    QCOMPARE(cards.at(4), fifth);
    QVERIFY(fifth->isBusy());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(cards.at(i)->playlist().id, i + 1);
}

void TestPlaylistCarousel::removedMidFill_data()
{
    QTest::addColumn<int>("removed");
    // Id 5 has no card yet, so its removal must reach the waiting part of the list; id 1 got its
    // card within setPlaylists().
    QTest::newRow("not built yet") << 5;
    QTest::newRow("built") << 1;
}

void TestPlaylistCarousel::removedMidFill()
{
    QFETCH(int, removed);
    resizeViewport(1000, 328);
    m_carousel->setFillBudgetNs(0);
    m_carousel->setPlaylists(playlists(range(6)));
    m_carousel->removePlaylist(removed);
    QVERIFY(QTest::qWaitFor([this] { return !m_carousel->isFilling(); }));
    // The animation pointer may be null, which counts as no slide to wait for.
    QTRY_VERIFY(m_carousel->slideAnimation() == nullptr
                || m_carousel->slideAnimation()->state() == QAbstractAnimation::Stopped);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<PlaylistCard *> cards = m_carousel->cards();
    QCOMPARE(cards.size(), 5);
    QList<int> ids;
    for (PlaylistCard *card : cards)
        ids << card->playlist().id;
    QList<int> expected = range(6);
    expected.removeOne(removed);
    QCOMPARE(ids, expected);
    QCOMPARE(m_carousel->track()->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), 5);
    // Five cards: total 1280, overflowing from 12.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(cards.at(i)->pos(), QPoint(12 + i * 260, 24));
}

void TestPlaylistCarousel::deletedMidFill()
{
    m_carousel->setFillBudgetNs(0);
    m_carousel->setPlaylists(playlists(range(8)));
    QVERIFY(m_carousel->isFilling());
    m_window.reset();
    // The carousel went with its window, and a raw pointer does not notice that.
    m_carousel = nullptr;
    QTest::qWait(0);
    QCoreApplication::processEvents(); // a late step would touch the deleted carousel
}

// The cards' sync lines are read in one pass off the GUI thread: nothing
// changes in the asking turn, every card shows its new age when the pass
// comes back, and a carousel deleted meanwhile is left alone.
void TestPlaylistCarousel::syncAgesReadInOnePass()
{
    // Records a full sync that ended the given number of seconds ago. The database object is
    // local, so it is gone before the carousel reads the ages.
    const auto finishedAgo = [](const QString &id, qint64 secs) {
        storage::PlaylistDb db;
        return db.open(1, id) && db.setLastFullSyncAt(QDateTime::currentMSecsSinceEpoch() - secs * 1000);
    };
    // pl-2 gets no entry on purpose; its card has to say "Never synced".
    QVERIFY(finishedAgo("pl-1", 11 * 60));
    QVERIFY(finishedAgo("pl-3", 3 * 3600));
    showAll(playlists({1, 2, 3}));
    const QList<PlaylistCard *> cards = m_carousel->cards();
    QCOMPARE(cards.at(0)->syncLabel()->text(), QStringLiteral("Synced 11 min ago"));
    QCOMPARE(cards.at(1)->syncLabel()->text(), QStringLiteral("Never synced"));
    QCOMPARE(cards.at(2)->syncLabel()->text(), QStringLiteral("Synced 3 h ago"));

    QVERIFY(finishedAgo("pl-1", 0));
    // The extra minute keeps the age clear of the exact two-day limit.
    QVERIFY(finishedAgo("pl-2", 2 * 86400 + 60));
    m_carousel->refreshSyncAges();
    QCOMPARE(cards.at(0)->syncLabel()->text(), QStringLiteral("Synced 11 min ago"));
    QTRY_COMPARE(cards.at(0)->syncLabel()->text(), QStringLiteral("Synced just now"));
    QTRY_COMPARE(cards.at(1)->syncLabel()->text(), QStringLiteral("Synced 2 d ago"));
    QCOMPARE(cards.at(2)->syncLabel()->text(), QStringLiteral("Synced 3 h ago"));

    m_carousel->refreshSyncAges();
    m_window.reset();
    // Lets the pass finish in the pool first, so that whatever it posts back is already queued
    // when the events are processed.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents(); // the late pass must not touch the deleted cards
    for (const char *id : {"pl-1", "pl-2", "pl-3"}) {
        const QString path = storage::PlaylistDb::cachePathFor(QLatin1String(id));
        // The -wal and -shm files are SQLite's side files and have to go together with the
        // database they belong to.
        for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(path + suffix);
    }
}

void TestPlaylistCarousel::screenshots_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
    // Two themes by three counts make six rows. One and three cards fit into 1100 px; twelve
    // overflow.
    for (const char *key : {"light", "dark"})
        for (int count : {1, 3, 12})
            QTest::addRow("%s, %d", key, count) << QString::fromLatin1(key) << count;
}

void TestPlaylistCarousel::screenshots()
{
    QFETCH(QString, key);
    QFETCH(int, count);
    theme::setThemeKey(key);
    QTRY_COMPARE(theme::palette().key, key);
    // The name ties the background rule to this window; a bare QWidget rule would also colour the
    // widgets inside it.
    m_window->setObjectName("Host");
    m_window->setStyleSheet(QStringLiteral("QWidget#Host { background: %1; }").arg(theme::palette().background));
    showAll(playlists(range(count)));
    resizeViewport(1100, 328);
    QVERIFY(!m_env.saveScreenshot(m_window.get(), QStringLiteral("playlist-carousel-%1-%2").arg(count).arg(key)).isEmpty());
    // The theme is shared by the whole process, so it is put back for whatever runs next.
    theme::setThemeKey("light");
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output has to be included below.
QTEST_MAIN(TestPlaylistCarousel)
#include "tst_playlistcarousel.moc"
