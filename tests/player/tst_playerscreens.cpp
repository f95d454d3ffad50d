/*
 * Takes a Player through six states without real media and saves a picture of each. states_data()
 * crosses two palettes, two layouts and six states into 24 rows, and states() builds a new page
 * and player for every row. The player is brought to its state by emitting the fake engine's
 * signals, and the overlay or bar that belongs to the state is checked before the picture is
 * saved. The poster state goes another way: it never calls play() and sets the image directly. The
 * fake engine is shared setup and stays installed for the whole run.
 */
#include "ovui/kit/text.h"
#include "player/overlays/bufferingoverlay.h"
#include "player/overlays/playererroroverlay.h"
#include "player/overlays/playeridlelogo.h"
#include "player/overlays/playerposteroverlay.h"
#include "player/player.h"
#include "player/playercontrolbar.h"
#include "player/playpauseflash.h"
#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using orvanto::test::FakeVideoEngine;
using player::Player;

// The player's states on the fake engine's picture, inline in a page and in
// full screen, in the light and the dark palette, saved as screenshots.
class TestPlayerScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void states_data();
    void states();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestPlayerScreens::initTestCase()
{
    // The fake engine has to be installed before the first Player is built, because states() asks
    // for FakeVideoEngine::last() right after constructing one.
    theme::initialize();
    FakeVideoEngine::install();
}

void TestPlayerScreens::cleanupTestCase()
{
    FakeVideoEngine::uninstall();
}

void TestPlayerScreens::states_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<bool>("fullscreen");
    QTest::addColumn<QString>("state");
    // 2 palettes × 2 layouts × 6 states give 24 rows, with names such as "error inline dark".
    for (const char *palette : {"light", "dark"})
        for (bool fullscreen : {false, true})
            for (const char *state : {"connecting", "playing", "chrome-hidden", "error", "idle-logo", "poster"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 %3")
                                             .arg(QLatin1String(state),
                                                  QLatin1String(fullscreen ? "fullscreen" : "inline"),
                                                  QLatin1String(palette))))
                    << QString::fromLatin1(palette) << fullscreen << QString::fromLatin1(state);
}

void TestPlayerScreens::states()
{
    QFETCH(QString, palette);
    QFETCH(bool, fullscreen);
    QFETCH(QString, state);
    // Set before the page and the player exist, so that they are styled with the row's palette
    // from the start.
    theme::setThemeKey(palette);

    // Inline: the player in a page with a heading; full screen: the player alone.
    QWidget page;
    page.setObjectName(QStringLiteral("ScreensPage"));
    page.setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(&page, [] {
        return QStringLiteral("#ScreensPage { background: %1; }").arg(theme::palette().background);
    });
    auto *column = new QVBoxLayout(&page);
    const QSize videoSize = fullscreen ? QSize(1280, 720) : QSize(640, 360);
    // Without margins the full-screen page is just the player's 1280 by 720; inline, 24 on each
    // side of the 640 makes a page 688 wide.
    column->setContentsMargins(fullscreen ? QMargins() : QMargins(24, 20, 24, 24));
    if (!fullscreen)
        column->addWidget(new ovui::Text(QStringLiteral("The Long Night"), ovui::Text::Title, &page));
    auto *p = new Player(Player::Config::detailPreset(), &page);
    p->setFixedSize(videoSize);
    column->addWidget(p);
    // Taken after this row's player is built, since last() would otherwise still answer for an
    // earlier row.
    FakeVideoEngine *engine = FakeVideoEngine::last();
    page.show();

    player::PlaybackContext c;
    c.url = QStringLiteral("http://example.test/movie/42.mp4");
    c.title = QStringLiteral("The Long Night");
    c.kind = storage::MediaKind::Movie;
    // Runs the event loop until the engine has recorded an "open", for at most 3 seconds; a
    // timeout gives false, which the caller has to check.
    const auto dispatched = [&] {
        return QTest::qWaitFor([&] { return engine->count(QStringLiteral("open")) >= 1; }, 3000);
    };
    // Plays the engine's part once a stream has started: running, then its length, then a position
    // of 1830 in 5400, about 34 percent, and last a presented frame.
    const auto startPlaying = [&] {
        emit engine->playingStarted();
        emit engine->pausedChanged(false);
        emit engine->durationChanged(5400);
        emit engine->positionChanged(1830);
        emit engine->framePresented();
    };
    if (state == QLatin1String("poster")) {
        // A new QImage has undefined pixels, so the gradient fills the whole rectangle, and the
        // painter ends before the image is handed on.
        QImage poster(640, 360, QImage::Format_RGB32);
        QPainter painter(&poster);
        QLinearGradient g(0, 0, 640, 360);
        g.setColorAt(0, QColor(0x2b, 0x3a, 0x67));
        g.setColorAt(1, QColor(0xc8, 0x6b, 0x3c));
        painter.fillRect(poster.rect(), g);
        painter.end();
        p->setFullscreenAppearance(fullscreen);
        p->setPosterImage(poster);
        p->show(); // the page presents it before any play
        QVERIFY(p->posterOverlay()->isVisible());
    } else {
        p->play(c);
        p->setFullscreenAppearance(fullscreen);
        // The signals emitted below answer an open, so none is sent before the engine has been
        // asked for one.
        QVERIFY(dispatched());
        if (state == QLatin1String("connecting")) {
            QVERIFY(p->bufferingOverlay()->isVisible());
        } else if (state == QLatin1String("error")) {
            emit engine->errorMessage(QStringLiteral("Connection refused by the server"));
            QVERIFY(p->errorOverlay()->isVisible());
            // The buffering overlay may take a moment to go, so this polls; otherwise it could
            // still be in the saved picture.
            QTRY_VERIFY(!p->bufferingOverlay()->isVisible());
        } else if (state == QLatin1String("idle-logo")) {
            // The idle logo is checked after a stream that played and was then stopped, not on a
            // player that never started.
            startPlaying();
            p->stop();
            QVERIFY(p->idleLogo()->isVisible());
            QTRY_VERIFY(!p->bufferingOverlay()->isVisible());
        } else {
            startPlaying();
            QTRY_VERIFY(!p->bufferingOverlay()->isVisible());
            if (state == QLatin1String("chrome-hidden")) {
                // At opacity 0 the control bar must be really hidden, not just drawn transparent.
                p->setChromeOpacity(0);
                QVERIFY(!p->controlBar()->isVisible());
            } else {
                // The pointer is tested first because the button may not exist yet at an early
                // poll.
                QTRY_VERIFY(p->skipForwardButton() && static_cast<QWidget *>(p->skipForwardButton())->isVisible());
                QVERIFY(p->controlBar()->isVisible());
            }
        }
    }
    // Lets pending layout and paint events run before the picture is taken.
    QCoreApplication::processEvents();
    const QString name = QStringLiteral("player-%1-%2-%3")
                             .arg(state, QLatin1String(fullscreen ? "fullscreen" : "inline"), palette);
    QVERIFY(!m_env.saveScreenshot(&page, name).isEmpty());
    p->setFullscreenAppearance(false);
}

QTEST_MAIN(TestPlayerScreens)
#include "tst_playerscreens.moc"
