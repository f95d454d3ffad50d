// Live, archive and back-to-live plays routed by the playlist page and played
// by the real libVLC 3 engine, on its own X server: the addresses in the local
// panel's journal are the ones the player itself asked for.
#include "browse/panelpage.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/livepane.h"
#include "platform/vlcpaths.h"
#include "player/player.h"
#include "storage/playlistdb.h"
#include "support/dummyaudio.h"
#include "support/localpanel.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

#include <ctime>
#include <memory>

using namespace Qt::StringLiterals;
using namespace orvanto::test;
using player::Player;

namespace {

constexpr int kWaitMs = 30000;
constexpr int kPanelOffset = 19800; // the panel's clock, five and a half hours east

} // namespace

class TstPlaybackRoutingVlc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playerAsksTheRoutedAddresses();

private:
    [[nodiscard]] bool asked(const QString &path) const { return !m_panel->server().requestsTo(path).isEmpty(); }
    [[nodiscard]] storage::ContentRow channel(ovui::PlaylistDetailPage *page, int streamId) const;

    std::unique_ptr<WidgetTestEnv> m_env;
    std::unique_ptr<LocalPanel> m_panel;
};

void TstPlaybackRoutingVlc::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (runs under xvfb-run)");
    const QString ts = QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts");
    if (platform::systemVlcDir().isEmpty() || !QFileInfo::exists(ts))
        QSKIP("needs the system libVLC and the panel's clips (ffmpeg)");
    m_env = std::make_unique<WidgetTestEnv>();
    m_env->resetSettings();
    theme::initialize();
    useDummyAudioOutput();
    qRegisterMetaType<storage::PlaylistDb::ContentCountsByType>();
    qRegisterMetaType<storage::SyncContentDiff>();
    // The machine's zone is far from the panel's.
    qputenv("TZ", "America/Los_Angeles");
    tzset();
    m_panel = std::make_unique<LocalPanel>();
    m_panel->setCredentials(u"user"_s, u"s3cret"_s);
    m_panel->setMediaFiles(ts, QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
    m_panel->setServerClock(u"Asia/Kolkata"_s, kPanelOffset);
    QVERIFY(m_panel->start(HttpTestServer::ThreadMode::OwnThread));
}

void TstPlaybackRoutingVlc::cleanupTestCase()
{
    storage::PlaylistDb::deleteCacheFile(u"panel-1"_s);
}

storage::ContentRow TstPlaybackRoutingVlc::channel(ovui::PlaylistDetailPage *page, int streamId) const
{
    storage::PlaylistDb *store = page->session()->store();
    for (const storage::CategoryRow &category : store->categoriesFor(u"live"_s))
        for (const storage::ContentRow &row : store->contentFor(category.id, u"live"_s, 0, 0, 100))
            if (row.xtreamId == streamId)
                return row;
    return {};
}

void TstPlaybackRoutingVlc::playerAsksTheRoutedAddresses()
{
    QWidget window;
    auto *page = buildPanelPage<ovui::PlaylistDetailPage>(&window);
    window.resize(1180, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(loadIntoBrowser(page, panelPlaylist(*m_panel), kWaitMs));
    ovui::CategoryBrowserView *browser = page->browser();
    Player *player = browser->livePane()->inlinePlayer();
    QVERIFY(player);

    // A channel activated in the list plays its live address.
    emit browser->contentSelected(channel(page, 4));
    QTRY_VERIFY_WITH_TIMEOUT(asked(u"/live/user/s3cret/4.ts"_s), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);

    // Ninety minutes back: the archive from the panel's wall clock, 330 minutes long.
    const qint64 target = QDateTime::currentSecsSinceEpoch() - 90 * 60;
    const QString start = QDateTime::fromSecsSinceEpoch(target + kPanelOffset, Qt::UTC).toString(u"yyyy-MM-dd:HH-mm"_s);
    emit browser->timeshiftSeekRequested(target);
    QTRY_VERIFY_WITH_TIMEOUT(asked(u"/timeshift/user/s3cret/330/%1/4.ts"_s.arg(start)), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);

    // Catch-up of another channel, then back to live: the catch-up channel.
    const qint64 programme = QDateTime::currentSecsSinceEpoch() - 2 * 3600;
    const QString programmeStart =
        QDateTime::fromSecsSinceEpoch(programme + kPanelOffset, Qt::UTC).toString(u"yyyy-MM-dd:HH-mm"_s);
    emit browser->catchupRequested(channel(page, 8), programme);
    QTRY_VERIFY_WITH_TIMEOUT(asked(u"/timeshift/user/s3cret/360/%1/8.ts"_s.arg(programmeStart)), kWaitMs);
    emit browser->goLiveRequested();
    QTRY_VERIFY_WITH_TIMEOUT(asked(u"/live/user/s3cret/8.ts"_s), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(player->state(), Player::Playing, kWaitMs);
    QVERIFY(!asked(u"/live/user/s3cret/3.ts"_s));

    page->reset();
}

QTEST_MAIN(TstPlaybackRoutingVlc)
#include "tst_playbackrouting_vlc.moc"
