#include "ovui/kit/iconbutton.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QApplication>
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
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

using ovui::PlaylistCard;
using ovui::PlaylistCarousel;

namespace {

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

QList<int> range(int n)
{
    QList<int> ids;
    for (int i = 1; i <= n; ++i)
        ids << i;
    return ids;
}

} // namespace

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
    void screenshots_data();
    void screenshots();

private:
    // The carousel in a window whose viewport is exactly width × height.
    void resizeViewport(int width, int height);

    orvanto::test::WidgetTestEnv m_env;
    std::unique_ptr<QWidget> m_window;
    PlaylistCarousel *m_carousel = nullptr;
};

void TestPlaylistCarousel::initTestCase()
{
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

void TestPlaylistCarousel::init()
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    m_carousel = new PlaylistCarousel(m_window.get());
    layout->addWidget(m_carousel);
    m_window->resize(1200, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestPlaylistCarousel::cleanup() { m_window.reset(); }

void TestPlaylistCarousel::resizeViewport(int width, int height)
{
    // The arrows may come and go; settle on a window size giving this viewport.
    for (int i = 0; i < 4; ++i) {
        const QSize now = m_carousel->scrollArea()->viewport()->size();
        if (now == QSize(width, height))
            return;
        m_carousel->setFixedHeight(height);
        m_window->resize(m_window->width() + width - now.width(), height);
        QApplication::processEvents();
    }
}

void TestPlaylistCarousel::positions_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("viewportWidth");
    QTest::addColumn<int>("viewportHeight");
    QTest::addColumn<int>("trackWidth");
    QTest::addColumn<int>("firstX");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("arrows");
    QTest::newRow("none") << 0 << 1000 << 328 << 1000 << -1 << -1 << false;
    QTest::newRow("three fit, centred") << 3 << 1000 << 328 << 1000 << 120 << 24 << false;
    QTest::newRow("eight overflow") << 8 << 1000 << 328 << 2084 << 12 << 24 << true;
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
    m_carousel->setPlaylists(playlists(range(cards)));
    resizeViewport(viewportWidth, viewportHeight);
    QCOMPARE(m_carousel->scrollArea()->viewport()->size(), QSize(viewportWidth, viewportHeight));
    QCOMPARE(m_carousel->track()->size(), QSize(trackWidth, viewportHeight));
    const QList<PlaylistCard *> shown = m_carousel->cards();
    QCOMPARE(shown.size(), cards);
    for (int i = 0; i < cards; ++i)
        QCOMPARE(shown.at(i)->pos(), QPoint(firstX + i * 260, y));
    QCOMPARE(m_carousel->leftArrow()->isVisible(), arrows);
    QCOMPARE(m_carousel->rightArrow()->isVisible(), arrows);
    if (arrows) {
        QVERIFY(!m_carousel->leftArrow()->isEnabled());
        QVERIFY(m_carousel->rightArrow()->isEnabled());
    }
}

void TestPlaylistCarousel::arrowClicksAddUp()
{
    m_carousel->setPlaylists(playlists(range(12)));
    resizeViewport(1000, 328);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    QCOMPARE(bar->value(), 0);
    for (int i = 0; i < 3; ++i)
        m_carousel->rightArrow()->click();
    QTRY_COMPARE(bar->value(), qMin(780, bar->maximum()));
    QVERIFY(m_carousel->leftArrow()->isEnabled());
    // At the end a further click does nothing and the right arrow is disabled.
    while (bar->value() < bar->maximum()) {
        m_carousel->rightArrow()->click();
        QTRY_VERIFY(m_carousel->scrollAnimation()->state() != QAbstractAnimation::Running);
    }
    QVERIFY(!m_carousel->rightArrow()->isEnabled());
    m_carousel->rightArrow()->click();
    QCOMPARE(m_carousel->scrollAnimation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(bar->value(), bar->maximum());
}

void TestPlaylistCarousel::reuseById()
{
    m_carousel->setPlaylists(playlists({1, 2, 3}));
    const QList<PlaylistCard *> before = m_carousel->cards();
    QPointer<PlaylistCard> dropped = before.at(1);
    m_carousel->setPlaylists(playlists({3, 1, 4}));
    const QList<PlaylistCard *> after = m_carousel->cards();
    QCOMPARE(after.size(), 3);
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
    m_carousel->setPlaylists(playlists({5, 5}));
    QCOMPARE(m_carousel->cards().size(), 2); // a second card for the taken id
    QCOMPARE(m_carousel->cardFor(5), m_carousel->cards().first());
    const QList<PlaylistCard *> twins = m_carousel->cards();
    m_carousel->setPlaylists(playlists({5}));
    QCOMPARE(m_carousel->cards(), QList<PlaylistCard *>{twins.first()});
    QPointer<PlaylistCard> second = twins.at(1);
    QTRY_VERIFY(!second);
    QTRY_COMPARE(m_carousel->track()->findChildren<PlaylistCard *>(Qt::FindDirectChildrenOnly).size(), 1);
}

void TestPlaylistCarousel::removeFadesAndSlides()
{
    m_carousel->setPlaylists(playlists({1, 2, 3}));
    resizeViewport(1000, 328);
    PlaylistCard *third = m_carousel->cardFor(3);
    QPointer<PlaylistCard> second = m_carousel->cardFor(2);
    m_carousel->removePlaylist(42); // unknown: nothing
    QCOMPARE(m_carousel->cards().size(), 3);
    m_carousel->removePlaylist(2);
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
    m_carousel->setPlaylists(playlists({1, 2, 3, 4}));
    resizeViewport(1100, 328);
    m_carousel->removePlaylist(1);
    QVariantAnimation *slide = m_carousel->slideAnimation();
    QVERIFY(slide && slide->state() == QAbstractAnimation::Running);
    // A refresh deletes a card the slide is still moving.
    QPointer<PlaylistCard> gone = m_carousel->cardFor(4);
    delete gone.data();
    QVERIFY(!gone);
    QTRY_COMPARE(slide->state(), QAbstractAnimation::Stopped);
    QCOMPARE(m_carousel->cardFor(2)->pos().y(), 24);
}

void TestPlaylistCarousel::signalsPassThrough()
{
    m_carousel->setPlaylists(playlists({8}));
    PlaylistCard *card = m_carousel->cardFor(8);
    QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
    QSignalSpy reload(m_carousel, &PlaylistCarousel::reloadCacheRequested);
    emit card->clicked(8);
    emit card->reloadCacheRequested(8, QStringLiteral("pl-8"));
    QCOMPARE(clicked.value(0).value(0).toInt(), 8);
    QCOMPARE(reload.value(0), (QVariantList{8, QStringLiteral("pl-8")}));
}

void TestPlaylistCarousel::scrollingDragNeverClicks()
{
    m_carousel->setPlaylists(playlists(range(10)));
    resizeViewport(1000, 328);
    PlaylistCard *card = m_carousel->cardFor(2);
    QSignalSpy clicked(m_carousel, &PlaylistCarousel::cardClicked);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    QWidget *viewport = m_carousel->scrollArea()->viewport();
    const QPoint start = card->mapTo(viewport, card->rect().center());
    // A drag leftwards through the viewport, as the window system sends it.
    QTest::mousePress(viewport->window()->windowHandle(), Qt::LeftButton, {},
                      viewport->mapTo(viewport->window(), start));
    for (int dx = 10; dx <= 300; dx += 10)
        QTest::mouseMove(viewport->window()->windowHandle(), viewport->mapTo(viewport->window(), start - QPoint(dx, 0)));
    QTRY_VERIFY(bar->value() > 0);
    QTest::mouseRelease(viewport->window()->windowHandle(), Qt::LeftButton, {},
                        viewport->mapTo(viewport->window(), start - QPoint(300, 0)));
    QTRY_VERIFY(QScroller::scroller(viewport)->state() == QScroller::Inactive);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!card->isPressed());
}

void TestPlaylistCarousel::scrollToEnd()
{
    m_carousel->setPlaylists(playlists(range(9)));
    resizeViewport(1000, 328);
    QScrollBar *bar = m_carousel->scrollArea()->horizontalScrollBar();
    m_carousel->scrollToEnd();
    QCOMPARE(bar->value(), 0); // on the next turn, not at once
    QTRY_COMPARE(bar->value(), bar->maximum());
    QVERIFY(!m_carousel->rightArrow()->isEnabled());
}

void TestPlaylistCarousel::screenshots_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("count");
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
    m_window->setObjectName("Host");
    m_window->setStyleSheet(QStringLiteral("QWidget#Host { background: %1; }").arg(theme::palette().background));
    m_carousel->setPlaylists(playlists(range(count)));
    resizeViewport(1100, 328);
    QVERIFY(!m_env.saveScreenshot(m_window.get(), QStringLiteral("playlist-carousel-%1-%2").arg(count).arg(key)).isEmpty());
    theme::setThemeKey("light");
}

QTEST_MAIN(TestPlaylistCarousel)
#include "tst_playlistcarousel.moc"
