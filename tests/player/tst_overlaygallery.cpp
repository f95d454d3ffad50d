/*
 * Renders one status layer or card per data row over a still picture and saves a screenshot named
 * after the row. The still is loaded once in initTestCase and shared by the rows, while each row
 * builds its own player and a single overlay on it. Control then branches on the row's text to
 * fill that overlay and bring it to a steady state before the grab. Timer scale and theme are set
 * through free functions and outlast a row, so cleanupTestCase sets both again at the end.
 */
#include "overlaystage.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/episodepickeroverlay.h"
#include "player/overlays/playerendedoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playernoticeoverlay.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/resumeoverlay.h"
#include "support/testclips.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QFileInfo>
#include <QGraphicsEffect>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTest>

using orvanto::test::PlayerStandIn;

// Every status layer and card over a still of the test pattern, at the inline
// and the full-screen scale, saved for looking at.
class TestOverlayGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void layersAndCards_data();
    void layersAndCards();

private:
    orvanto::test::WidgetTestEnv m_env;
    orvanto::test::TestClips m_clips;
    // Null until initTestCase loads it. Its 1280 by 720 size matches the player made for each row
    // and the region cut out for the poster.
    QImage m_still;
};

namespace {

// Builds four seasons, the first with 14 episodes and the others with 8, so both a longer and a
// shorter list exist.
QList<player::EpisodePlaylistSeason> gallerySeasons()
{
    QList<player::EpisodePlaylistSeason> seasons;
    for (int s = 1; s <= 4; ++s) {
        player::EpisodePlaylistSeason season;
        season.name = QStringLiteral("Season %1").arg(s);
        for (int e = 1; e <= (s == 1 ? 14 : 8); ++e)
            season.episodes.append({s * 100 + e, e,
                                    e == 3 ? QStringLiteral("A rather long episode title that has to be cut at the right")
                                           : QStringLiteral("Episode %1").arg(e)});
        seasons.append(season);
    }
    return seasons;
}

// Fits the card to the player as the player's layout pass does and centres it.
template<typename Card>
void centre(PlayerStandIn &player, Card *card)
{
    // The order matters: the limits come first, then adjustSize() settles the size, and only then
    // can the position be worked out from it. The function is a template because fitToArea() is
    // not a QWidget method, so the card's own type is needed.
    card->fitToArea(player.size());
    card->adjustSize();
    card->move((player.width() - card->width()) / 2, (player.height() - card->height()) / 2);
    card->raise();
}

} // namespace

void TestOverlayGallery::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
    player::setTimerScaleForTests(0.01); // slides end at once
    const QString still = m_clips.patternStill();
    // A skip in initTestCase makes QtTest skip the test functions as well, so no row runs without
    // its still.
    if (still.isEmpty())
        QSKIP("the ffmpeg command is needed for the still");
    QVERIFY(m_still.load(still));
    QCOMPARE(m_still.size(), QSize(1280, 720));
}

void TestOverlayGallery::cleanupTestCase()
{
    // The scale was lowered to 0.01 in initTestCase, so it is put back to normal speed here.
    player::setTimerScaleForTests(1.0);
    theme::setThemeKey("light");
}

void TestOverlayGallery::layersAndCards_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("themeKey");
    const QStringList all = {"buffering", "poster", "poster-loading", "idle-logo", "error", "notice",
                             "resume", "ended", "picker-episodes", "picker-seasons"};
    // Ten names at two scales give 20 light rows, and the loop after this one adds three dark
    // ones.
    for (const QString &what : all)
        for (double scale : {1.0, 1.1})
            QTest::addRow("%s-%.1f", qPrintable(what), scale) << what << scale << QStringLiteral("light");
    // The cards look alike in every theme; the accent and the poster's surface follow it.
    for (const QString &what : {QStringLiteral("poster"), QStringLiteral("resume"), QStringLiteral("picker-episodes")})
        QTest::addRow("%s-1.0-dark", qPrintable(what)) << what << 1.0 << QStringLiteral("dark");
}

void TestOverlayGallery::layersAndCards()
{
    QFETCH(QString, what);
    QFETCH(double, scale);
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    // Runs whatever the theme change has queued before the player and its overlay are built.
    QCoreApplication::processEvents();

    // The player is on the stack and owns the overlay created below, so each row ends with both
    // gone.
    PlayerStandIn player(QSize(1280, 720));
    // The idle logo row gets a null image, so that layer is shown without a still behind it.
    player.still = what == "idle-logo" ? QImage() : m_still;
    player.show();

    if (what == "buffering") {
        auto *w = new player::BufferingOverlay(&player);
        // Centres a 50 by 50 square by hand, which puts it at (615, 335).
        w->setGeometry((1280 - 50) / 2, (720 - 50) / 2, 50, 50);
        w->show();
        // The animation is paused before the angle is set; a running one would overwrite the 40 at
        // its next step, and the picture would differ from run to run.
        w->spinAnimation()->pause();
        w->setSpinAngle(40);
    } else if (what.startsWith("poster")) {
        auto *w = new player::PlayerPosterOverlay(&player);
        w->setGeometry(player.rect());
        w->setPoster(m_still.copy(200, 0, 500, 720)); // a tall picture, cropped to cover
        w->show();
        // Both poster rows share this branch, and only poster-loading turns the loading state on.
        w->setLoading(what == "poster-loading");
    } else if (what == "idle-logo") {
        auto *w = new player::PlayerIdleLogo(&player);
        w->setGeometry(player.rect());
        w->show();
    } else if (what == "error") {
        auto *w = new player::PlayerErrorOverlay(&player);
        w->setUiScale(scale);
        // The hook does nothing but has to be in place before showError(). It is cleared once the
        // card is laid out, so it does not carry over into later rows.
        player::setShowLogsHook([] {});
        w->showError("Could not play stream",
                     "VLC could not open http://panel.example:8080/live/alice/s3cret/1042.ts (connection refused)");
        centre(player, w);
        player::setShowLogsHook({});
    } else if (what == "notice") {
        auto *w = new player::PlayerNoticeOverlay(&player);
        w->setUiScale(scale);
        w->showNotice(":/icons/cast.svg", "Casting is turned off", "Turn on casting in the player settings to use it.",
                      QColor());
        centre(player, w);
    } else if (what == "resume") {
        auto *w = new player::ResumeOverlay(&player);
        w->setUiScale(scale);
        w->offer(3725.9, 7200);
        // Centring comes after offer(), so that the size is worked out with the card's content in
        // place.
        centre(player, w);
    } else if (what == "ended") {
        auto *w = new player::PlayerEndedOverlay(&player);
        w->setUiScale(scale);
        w->show();
        centre(player, w);
    } else {
        auto *w = new player::EpisodePickerOverlay(&player);
        w->setUiScale(scale);
        w->setSeasons(gallerySeasons());
        // This is the third episode of season 1, the one with the long title, so the picture shows
        // that title on the current row.
        w->setCurrentEpisode(103);
        w->open();
        // The picker is not centred like the other cards: it moves to its own place, and this runs
        // the event loop until it arrives, failing on a timeout.
        QTRY_COMPARE(w->pos(), w->panelGeometry().topLeft());
        if (what == "picker-seasons") {
            // The button and the pages are found by object name, so these strings must match the
            // names set in the picker.
            w->findChild<QPushButton *>("episodePickerTitle")->click();
            // The page must have switched by the time click() returns; only the fade needs waiting
            // for.
            QVERIFY(w->isSeasonsPage());
            QWidget *pages = w->findChild<QWidget *>("episodePickerPages");
            QTRY_VERIFY(!pages->graphicsEffect()->isEnabled()); // the fade in has ended
        }
    }
    QCoreApplication::processEvents(); // rows added to a shown layout appear on the next pass
    // Fixed to one decimal, so that 1.0 does not become 1. A light row gets no theme suffix, while
    // a dark one ends like overlays-poster-1.0-dark.
    const QString name = QStringLiteral("overlays-%1-%2%3")
                             .arg(what, QString::number(scale, 'f', 1), themeKey == "dark" ? "-dark" : "");
    const QString path = m_env.saveScreenshot(&player, name);
    // Checks only that a file was written, not what it shows.
    QVERIFY(QFileInfo::exists(path));
}

QTEST_MAIN(TestOverlayGallery)
#include "tst_overlaygallery.moc"
