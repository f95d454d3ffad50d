// A local-panel channel played inline on the real libVLC 3 engine, on its own
// X server: frames reach the pane's player, the row shows Playing and the
// channel lands in the watch history.
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/browse/livepane.h"
#include "platform/vlcpaths.h"
#include "player/engines/vlcvideowidget.h"
#include "player/player.h"
#include "player/videosurface.h"
#include "storage/storagefixture.h"
#include "support/dummyaudio.h"
#include "support/localpanel.h"
#include "support/widgettestenv.h"
#include "browse/themedpage.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using ovui::LiveChannelDelegate;
using ovui::LivePane;
using player::Player;

// Plays one live channel from a local HTTP panel through a LivePane and checks each stage:
// connecting, playing, frames, on-air programme, picture content and history entry. The setup
// skips the run without an X server, libVLC or the clips, then starts the panel and opens the
// store last. The single test function runs once for each theme key against that same panel and
// store. It therefore seeds the store only when it holds no live channels, and clears the history
// before it plays.
class TstLivePreviewVlc : public QObject, public StoreFixture {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelChannelPlaysInline_data();
    void panelChannelPlaysInline();

private:
    std::unique_ptr<WidgetTestEnv> m_widgetEnv;
    std::unique_ptr<LocalPanel> m_panel;
};

void TstLivePreviewVlc::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (runs under xvfb-run)");
    const QString ts = QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts");
    if (platform::systemVlcDir().isEmpty() || !QFileInfo::exists(ts))
        QSKIP("needs the system libVLC and the panel's clips (ffmpeg)");
    m_widgetEnv = std::make_unique<WidgetTestEnv>();
    m_widgetEnv->resetSettings();
    theme::initialize();
    useDummyAudioOutput();
    // The history entry after one second of playing.
    QSettings().setValue(u"customize/history_min_secs"_s, 1);
    m_panel = std::make_unique<LocalPanel>();
    m_panel->setCredentials(u"u"_s, u"p"_s);
    QVERIFY(m_panel->start(HttpTestServer::ThreadMode::OwnThread));
    m_panel->setMediaFiles(ts, QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
    QVERIFY(openStore(u"livepreviewvlc"_s));
}

void TstLivePreviewVlc::cleanupTestCase()
{
    // cleanupTestCase also runs after a skip or an early failure in initTestCase. The store is
    // opened in its last step, so there may be nothing to close here.
    if (m_db)
        QVERIFY(closeStore());
}

void TstLivePreviewVlc::panelChannelPlaysInline_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("dark") << u"dark"_s;
    QTest::newRow("light") << u"light"_s;
}

void TstLivePreviewVlc::panelChannelPlaysInline()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The "dark" run finds no channels and seeds them; the "light" run finds them and keeps the
    // first run's programme times. "Test Card Hour" began 600 s before the seeding and lasts 1800
    // s after it, far longer than the waits below, so it is still on air in the second run.
    if (m_db->contentCountFor(-1, u"live"_s) == 0) {
        m_raw->transaction();
        m_raw->category(1001, u"live"_s, u"Panel News"_s);
        m_raw->live(1, u"Panel One"_s, 1, u"one.panel"_s);
        m_raw->live(2, u"Panel Two"_s, 2, u"two.panel"_s);
        m_raw->link(u"live"_s, 1, 1001);
        m_raw->link(u"live"_s, 2, 1001);
        m_raw->programme(u"one.panel"_s, now - 600, now + 1800, u"Test Card Hour"_s);
        m_raw->programme(u"one.panel"_s, now + 1800, now + 5400, u"Late News"_s);
        m_raw->commit();
    }
    // Both runs share one store, so without this the second would start with the first one's entry
    // in its history.
    m_db->clearWatchHistory(u"live"_s);
    storage::CategoryRow category;
    category.id = m_raw->categoryLocalId(1001, u"live"_s);
    category.xtreamId = 1001;
    category.type = u"live"_s;
    category.name = u"Panel News"_s;

    QWidget page;
    makeThemedPage(page, QSize(1180, 760));
    // The pane has two owners, the unique_ptr and its parent page. It is declared after the page,
    // so it is destroyed first, also on an early return from a failed check, and leaves the page's
    // child list before the page deletes its children.
    auto pane = std::make_unique<LivePane>(m_db.get(), &page);
    pane->setGeometry(16, 16, 1148, 728);
    pane->setPlaylistContext(u"livepreviewvlc"_s, true);
    pane->setLogoSource({[](const QString &) { return QImage(); }, [](const QString &) {}});
    pane->showCategory(category);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // value(0) gives a default row for an empty list, so a pane without channels fails the compare
    // instead of reading out of range.
    const storage::ContentRow row = pane->shownRows().value(0);
    QCOMPARE(row.xtreamId, 1);
    player::PlaybackContext ctx;
    ctx.url = m_panel->url(u"/live/u/p/1.ts"_s).toString();
    ctx.title = row.name;
    Player *player = pane->inlinePlayer();
    // Attached before playing starts, so the first frames are counted too.
    QSignalSpy frames(player, &Player::framePresented);
    pane->playInline(ctx, row);
    // Read before the event loop runs again: playInline itself must set Connecting, not a later
    // engine event.
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::Connecting));
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, 20000);
    // The Playing state alone does not show that pictures arrive, so several presented frames are
    // required.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 5, 15000);
    QCOMPARE(pane->delegate()->activeXtreamId(), 1);
    QCOMPARE(pane->delegate()->playingState(), int(LiveChannelDelegate::Playing));
    QCOMPARE(pane->nowNextStrip()->now().title, u"Test Card Hour"_s);

    auto *video = qobject_cast<player::VlcVideoWidget *>(player->surface()->videoWidget());
    QVERIFY(video);
    const QImage picture = video->renderedPicture();
    QVERIFY(!picture.isNull());
    // The test pattern: different colours across one line.
    const int y = picture.height() / 3;
    // In a 640 x 360 picture this compares the pixels (128,120) and (512,120). A blank or
    // single-coloured frame has equal colours there and fails.
    QVERIFY(picture.pixelColor(picture.width() / 5, y) != picture.pixelColor(picture.width() * 4 / 5, y));

    QTRY_VERIFY_WITH_TIMEOUT(pane->isHistoryRecorded(), 10000);
    const QList<storage::ContentRow> history = m_db->watchHistory(u"live"_s, {}, 10);
    QCOMPARE(history.size(), 1);
    QCOMPARE(history.at(0).xtreamId, 1);
    QVERIFY(!m_widgetEnv->saveScreenshot(&page, u"browse_live_preview_vlc_"_s + themeKey).isEmpty());

    pane->teardown();
    // The player comes from the pane, so its state is read before the pane is destroyed.
    QCOMPARE(player->state(), Player::Idle);
    pane.reset();
}

QTEST_MAIN(TstLivePreviewVlc)
#include "tst_livepreview_vlc.moc"
