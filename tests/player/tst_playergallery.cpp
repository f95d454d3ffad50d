/*
 * Builds the player's controls over a fake engine's test pattern, checks some of their wiring and
 * saves the results as gallery images. The pattern engine is installed and the theme initialized
 * once, before a surface is created, and the engine is removed at the end. Small helpers build a
 * themed page, put a control bar on a video surface, feed it a timeline and imitate hovering. Each
 * test assembles its widgets under one owning top-level widget, shows it, waits for animations
 * that would blur the result, and passes it to the save method, whose empty return means failure.
 */
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/stepperfield.h"
#include "ovui/kit/text.h"
#include "player/player.h"
#include "player/playeractionmenu.h"
#include "player/playercontrolbar.h"
#include "player/playpauseflash.h"
#include "ovui/kit/seekbar.h"
#include "player/videosurface.h"
#include "support/fakevideoengine.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using orvanto::test::FakeVideoEngine;
using player::PlayerControlBar;

// The player's controls over the fake engine's picture, saved as gallery pages.
class TestPlayerGallery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsWorkOverVideo();
    void controlBars();
    void seekBars();
    void flashAndSkip();
    void menuPages_data();
    void menuPages();
    void steppers_data();
    void steppers();

private:
    // Lets pending events run, then writes the image and returns its path, or an empty string when
    // nothing was saved.
    QString save(QWidget *w, const QString &name);
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// Returns a page without a parent, so the caller owns it. The style sheet comes from a function
// that reads the palette when called, and its selector names the object, which keeps the
// background from spreading to child widgets.
QWidget *page(const QString &name, int width)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(w, [name] {
        return QStringLiteral("#%1 { background: %2; }").arg(name, theme::palette().background);
    });
    w->setFixedWidth(width);
    return w;
}

ovui::Text *caption(const QString &text, QWidget *parent)
{
    return new ovui::Text(text, ovui::Text::Caption, ovui::Text::Secondary, parent);
}

// A video surface playing the test pattern, with the bar along its bottom.
player::VideoSurface *videoWithBar(QWidget *parent, const QSize &size, PlayerControlBar *bar)
{
    // The surface becomes the bar's parent and so owns it. The bar is placed using its height at
    // this moment; a caller that changes the height later has to set the geometry again. A null
    // bar gives a plain picture.
    auto *surface = new player::VideoSurface(parent);
    surface->setFixedSize(size);
    if (bar) {
        bar->setParent(surface);
        bar->setGeometry(0, size.height() - bar->height(), size.width(), bar->height());
    }
    surface->play(QStringLiteral("http://gallery.test/pattern.ts"), QStringLiteral("Pattern"));
    return surface;
}

void feedTimeline(PlayerControlBar *bar)
{
    // A bar configured without a seek bar is left entirely alone, including its paused state.
    if (!bar->seekBar())
        return;
    // Resets the seek mode to 0, so a caller that wants another mode must set it after this call.
    // Position 1985 of 5400 falls between the chapters at 1500 and 2700.
    bar->setSeekMode(0);
    bar->setDuration(5400);
    bar->setPosition(1985);
    bar->seekBar()->setChapters({600, 1500, 2700, 4100});
    bar->setPaused(false);
}

void hover(QWidget *w, int x)
{
    // Events are sent straight to the widget, so the real cursor stays where it is. Enter comes
    // before the move, as it would with a real mouse, and x is in the widget's own coordinates.
    const QPointF p(x, w->height() / 2.0);
    QEnterEvent enter(p, w->mapToGlobal(p), w->mapToGlobal(p));
    QCoreApplication::sendEvent(w, &enter);
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// Bars, pattern and chrome are all on screen: the pattern's yellow bar shows somewhere.
bool showsPattern(const QImage &shot)
{
    // Sampling each seventh pixel in both directions keeps the scan short, and one yellow hit is
    // enough. An image that failed to load has no size, so the loops do not run and the result is
    // false.
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 0; x < shot.width(); x += 7) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 150 && c.green() > 150 && c.blue() < 40)
                return true;
        }
    return false;
}

} // namespace

void TestPlayerGallery::initTestCase()
{
    // The order matters: settings are cleared, the dark theme is stored, and only then is the
    // theme initialized, so it starts from that value.
    m_env.resetSettings();
    QSettings().setValue("ui/theme", "dark");
    theme::initialize();
    FakeVideoEngine::install();
}

void TestPlayerGallery::cleanupTestCase()
{
    FakeVideoEngine::uninstall();
}

QString TestPlayerGallery::save(QWidget *w, const QString &name)
{
    // Two passes let layout and paint work queued during the first one finish before the grab.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QString path = m_env.saveScreenshot(w, name);
    if (!path.isEmpty())
        qInfo().noquote() << "screenshot" << path;
    return path;
}

void TestPlayerGallery::controlsWorkOverVideo()
{
    // A test window: picture, control bar, skip buttons and the menu, wired as the player does.
    std::unique_ptr<QWidget> window(new QWidget);
    window->resize(1280, 720);
    // The bar has no parent until videoWithBar hands it to the surface. From then on the window
    // owns everything below it, and the menu's connection ends with the bar or the menu.
    auto *bar = new PlayerControlBar(player::Player::Config::detailPreset().controlBar);
    player::VideoSurface *surface = videoWithBar(window.get(), QSize(1280, 720), bar);
    feedTimeline(bar);
    auto *back = new player::SeekSkipButton(0, surface);
    auto *forward = new player::SeekSkipButton(1, surface);
    // Both 96 px buttons sit 124 px from the centre line: the left one spans 420 to 516, the right
    // one starts at 764, and the middle is 640.
    back->setGeometry(1280 / 2 - 220, 300, 96, 96);
    forward->setGeometry(1280 / 2 + 124, 300, 96, 96);
    auto *menu = new player::PlayerActionMenu(surface);
    connect(bar, &PlayerControlBar::settingsClicked, menu, [menu, bar] {
        // Fitting comes first because the position below is computed from the menu's final width
        // and height. The area leaves 20 px free on each side of the 1280 by 720 surface.
        menu->fitToArea(QSize(1280 - 40, 720 - 40));
        // Points are mapped into the menu's parent, since move() works in those coordinates. The
        // menu's right edge lines up with the settings button's right edge, and its bottom stays
        // 12 px above the seek bar.
        const QPoint anchor = bar->settingsButton()->mapTo(menu->parentWidget(), QPoint(0, 0));
        const int seekRowTop = bar->seekBar()->mapTo(menu->parentWidget(), QPoint(0, 0)).y();
        menu->move(anchor.x() - menu->width() + bar->settingsButton()->width(), seekRowTop - menu->height() - 12);
        menu->open();
    });
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The engine's video widget may be attached to the surface only after the window is shown, and
    // without it the saved picture would lack the pattern.
    QTRY_VERIFY(surface->videoWidget() && surface->videoWidget()->parentWidget() == surface);

    QSignalSpy played(bar, &PlayerControlBar::playPauseClicked);
    QSignalSpy skipped(forward, &player::SeekSkipButton::clicked);
    QTest::mouseClick(bar->button(":/icons/vidstack/play.svg"), Qt::LeftButton);
    QTest::mouseClick(forward, Qt::LeftButton, {}, QPoint(48, 48));
    QCOMPARE(played.count(), 1);
    QCOMPARE(skipped.count(), 1);

    QTest::mouseClick(bar->settingsButton(), Qt::LeftButton);
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->speedRow(), Qt::LeftButton, {}, menu->speedRow()->rect().center());
    // The page number changes with the click, while the slide animation takes time. Waiting for
    // 1.0 keeps a half-moved page out of the screenshot.
    QCOMPARE(menu->page(), 1);
    QTRY_COMPARE(menu->slide(), 1.0);
    const QString path = save(window.get(), "player-window");
    QVERIFY(!path.isEmpty());
    // Reads the saved file back, so the check covers the image on disk and not just the widget.
    QVERIFY(showsPattern(QImage(path)));

    // A press on the picture outside the menu closes it.
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(100, 100));
    QVERIFY(!menu->isVisible());
}

void TestPlayerGallery::controlBars()
{
    std::unique_ptr<QWidget> p(page("BarsPage", 1000));
    auto *col = new QVBoxLayout(p.get());
    col->setContentsMargins(20, 16, 20, 20);
    col->setSpacing(8);
    const QList<QPair<QString, PlayerControlBar::Config>> presets{
        {"Default", PlayerControlBar::Config{}},
        {"Detail page", player::Player::Config::detailPreset().controlBar},
        {"Live TV", player::Player::Config::livePreset().controlBar},
        {"Multi-screen tile", player::Player::Config::tilePreset().controlBar},
    };
    QList<PlayerControlBar *> bars;
    for (const auto &preset : presets) {
        col->addWidget(caption(preset.first, p.get()));
        auto *bar = new PlayerControlBar(preset.second);
        // The surface is 40 px taller than the bar, which leaves a strip of pattern visible above
        // it.
        col->addWidget(videoWithBar(p.get(), QSize(960, bar->height() + 40), bar));
        feedTimeline(bar);
        bars.append(bar);
    }
    // Index 2 is the live preset and 1 the detail page, following the order of the list above.
    // These changes come after the loop because feedTimeline has set the seek mode to 0 on bars
    // with a seek bar.
    bars[2]->setSeekMode(2);
    bars[2]->updateLiveDvr(7200, 95, 1320);
    bars[2]->setMuted(true);
    bars[2]->setVolume(0);
    bars[1]->setCastingActive(true);
    bars[1]->setAudioTracksAvailable(false);
    p->show();
    p->adjustSize();
    const QString path = save(p.get(), "player-controlbars");
    QVERIFY(!path.isEmpty());
    QVERIFY(showsPattern(QImage(path)));

    // Full screen and picture in picture.
    std::unique_ptr<QWidget> forms(page("FormsPage", 1320));
    auto *fcol = new QVBoxLayout(forms.get());
    fcol->setContentsMargins(20, 16, 20, 20);
    fcol->setSpacing(8);
    fcol->addWidget(caption("Full screen, live TV", forms.get()));
    auto *full = new PlayerControlBar(player::Player::Config::livePreset().controlBar);
    player::VideoSurface *fullVideo = videoWithBar(forms.get(), QSize(1280, 300), full);
    fcol->addWidget(fullVideo);
    full->setFullscreenMode(true);
    // Placed again because the bar's height is read afresh once full-screen mode is on; the bottom
    // edge has to stay at 300, the height of the surface.
    full->setGeometry(0, 300 - full->height(), 1280, full->height());
    feedTimeline(full);
    fcol->addWidget(caption("Picture in picture", forms.get()));
    auto *pip = new PlayerControlBar(player::Player::Config::detailPreset().controlBar);
    fcol->addWidget(videoWithBar(forms.get(), QSize(480, 270), pip));
    pip->setPipMode(true);
    pip->setPipActive(true);
    feedTimeline(pip);
    forms->show();
    forms->adjustSize();
    // The wide left margin belongs to full-screen mode, so this confirms the layout really
    // switched before the image is saved.
    QCOMPARE(full->buttonRowLayout()->contentsMargins().left(), 54);
    QVERIFY(!save(forms.get(), "player-controlbar-forms").isEmpty());
}

void TestPlayerGallery::seekBars()
{
    std::unique_ptr<QWidget> p(page("SeekPage", 700));
    auto *col = new QVBoxLayout(p.get());
    col->setContentsMargins(20, 16, 20, 20);
    col->setSpacing(6);
    auto *stage = new QWidget(p.get());
    stage->setObjectName("SeekStage");
    stage->setAttribute(Qt::WA_StyledBackground);
    stage->setStyleSheet(QStringLiteral("#SeekStage { background: %1; border-radius: 10px; }")
                             .arg(theme::palette().videoBase));
    auto *grid = new QGridLayout(stage);
    grid->setContentsMargins(16, 12, 16, 12);
    grid->setVerticalSpacing(10);
    const auto label = [stage](const QString &t) {
        auto *l = new QLabel(t, stage);
        l->setStyleSheet(QStringLiteral("color: %1;").arg(theme::palette().videoTextSecondary));
        return l;
    };
    // Fixed sizes make the bars comparable from one image to the next. The states side by side are
    // hovered, plain with chapters, live, without a duration, and used as a volume slider.
    auto *hovered = new player::VlcSeekBar(stage);
    hovered->setFixedSize(480, 60); // room above the track for the bubble
    hovered->setDuration(5400);
    hovered->setPosition(1985);
    hovered->setChapters({600, 1500, 2700, 4100});
    auto *plain = new player::VlcSeekBar(stage);
    plain->setFixedSize(480, 20);
    plain->setDuration(5400);
    plain->setPosition(4000);
    plain->setChapters({600, 1500, 2700, 4100});
    auto *live = new player::VlcSeekBar(stage);
    live->setFixedSize(480, 20);
    live->setLive(true);
    auto *idle = new player::VlcSeekBar(stage);
    idle->setFixedSize(480, 20);
    idle->setDuration(0);
    auto *volume = new player::VlcSeekBar(stage);
    volume->setFixedSize(98, 20);
    volume->setSliderRange(125, 80);
    int row = 0;
    for (auto [text, w] : QList<QPair<QString, QWidget *>>{{"Hovered, chapters", hovered},
                                                           {"Chapters", plain},
                                                           {"Live", live},
                                                           {"No duration", idle},
                                                           {"Volume slider", volume}}) {
        grid->addWidget(label(text), row, 0);
        // The row number advances here, after the label above has used it, so label and bar share
        // a row.
        grid->addWidget(w, row++, 1, Qt::AlignLeft);
    }
    col->addWidget(stage);
    p->show();
    p->adjustSize();
    // Layout must be settled before hovering, because the event positions depend on the bar's
    // height and its place on screen.
    QCoreApplication::processEvents();
    // 360 is three quarters along the 480 px bar, or about 4050 of 5400 s by simple proportion,
    // well to the right of the played part.
    hover(hovered, 360);
    // Handle and thickness are set directly, so the image does not depend on how far a hover
    // animation has got. The volume bar is not hovered at all and needs its handle switched on.
    hovered->setHandleOpacity(1);
    hovered->setTrackThickness(8);
    volume->setHandleOpacity(1);
    QVERIFY(!save(p.get(), "player-seekbar").isEmpty());
}

void TestPlayerGallery::flashAndSkip()
{
    std::unique_ptr<QWidget> window(new QWidget);
    window->resize(860, 300);
    player::VideoSurface *surface = videoWithBar(window.get(), QSize(860, 300), nullptr);
    auto *small = new player::PlayPauseFlash(surface);
    small->move(20, 86);
    auto *large = new player::PlayPauseFlash(surface);
    large->setLarge(true);
    large->move(170, 62);
    auto *b56 = new player::SeekSkipButton(0, surface);
    // The small buttons and the 96 px ones share a centre line at y = 150, half the surface
    // height: 122 + 28 and 102 + 48.
    b56->setGeometry(380, 122, 56, 56);
    auto *f56 = new player::SeekSkipButton(1, surface);
    f56->setGeometry(456, 122, 56, 56);
    f56->setSeconds(30);
    auto *b96 = new player::SeekSkipButton(0, surface);
    b96->setGeometry(560, 102, 96, 96);
    auto *f96 = new player::SeekSkipButton(1, surface);
    f96->setGeometry(700, 102, 96, 96);
    window->show();
    QTRY_VERIFY(surface->videoWidget()->parentWidget() == surface);
    // Flashes are started only once the picture is in place, because they are short-lived and the
    // save follows immediately. The two calls use opposite arguments to show both forms.
    small->flash(false);
    large->flash(true);
    f96->setPulse(0.35); // mid-pulse: ring and shifted chevrons
    QVERIFY(!save(window.get(), "player-flash-skip").isEmpty());
}

void TestPlayerGallery::menuPages_data()
{
    // The index is the value menu->page() must report. The row names end up in the image file
    // names, so renaming a row renames its screenshot.
    QTest::addColumn<int>("pageIndex");
    QTest::newRow("main") << 0;
    QTest::newRow("speed") << 1;
    QTest::newRow("delay") << 2;
}

void TestPlayerGallery::menuPages()
{
    QFETCH(int, pageIndex);
    std::unique_ptr<QWidget> window(new QWidget);
    window->resize(640, 400);
    player::VideoSurface *surface = videoWithBar(window.get(), QSize(640, 400), nullptr);
    auto *menu = new player::PlayerActionMenu(surface);
    menu->fitToArea(QSize(600, 360));
    // Centred after fitting, because the fitted size decides the offsets.
    menu->move((640 - menu->width()) / 2, (400 - menu->height()) / 2);
    menu->setCurrentRate(1.5f);
    menu->setDelays(-150, 1500);
    // The delay page is reached by clicking the track delay row, so that row has to be enabled for
    // index 2.
    menu->setTrackDelayEnabled(pageIndex != 0); // the main page shows a disabled row
    window->show();
    QTRY_VERIFY(surface->videoWidget()->parentWidget() == surface);
    menu->open();
    if (pageIndex == 1)
        QTest::mouseClick(menu->speedRow(), Qt::LeftButton, {}, menu->speedRow()->rect().center());
    if (pageIndex == 2)
        QTest::mouseClick(menu->trackDelayRow(), Qt::LeftButton, {}, menu->trackDelayRow()->rect().center());
    QCOMPARE(menu->page(), pageIndex);
    // The main page rests at slide 0 and both sub-pages at 1, so the wait ends only when the menu
    // has stopped moving.
    QTRY_COMPARE(menu->slide(), pageIndex == 0 ? 0.0 : 1.0);
    QVERIFY(!save(window.get(), QStringLiteral("player-menu-%1").arg(QTest::currentDataTag())).isEmpty());
}

void TestPlayerGallery::steppers_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
}

void TestPlayerGallery::steppers()
{
    QFETCH(QString, key);
    // The theme is switched before widgets are built, since the card's style sheet takes its
    // colour once and does not follow later changes. These rows run last and end on dark, the
    // theme the other tests expect.
    theme::setThemeKey(key);
    std::unique_ptr<QWidget> p(page("StepperPage", 520));
    auto *row = new QHBoxLayout(p.get());
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(20);
    auto *plain = new ovui::StepperField(p.get());
    plain->setRange(5, 120);
    plain->setValue(30);
    plain->setFormatter([](int v) { return QStringLiteral("%1 s").arg(v); });
    row->addWidget(plain);
    auto *card = new QWidget(p.get());
    card->setObjectName("StepperCard");
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#StepperCard { background: %1; border-radius: 12px; }")
                            .arg(theme::rgba(theme::palette().videoBlack, 0.88)));
    auto *inner = new QVBoxLayout(card);
    inner->setContentsMargins(14, 14, 14, 14);
    auto *over = new ovui::StepperField(card);
    over->setVariant(ovui::StepperField::OverVideo);
    over->setRange(-5000, 5000);
    // The value sits at the top of its range on purpose: at 5000 of 5000 the plus button must be
    // disabled, which is checked below and visible in the image.
    over->setValue(5000);
    // Uses the action menu's own delay formatter, so the field shows the same text as the menu
    // does.
    over->setFormatter(&player::PlayerActionMenu::audioDelayText);
    inner->addWidget(over);
    row->addWidget(card);
    p->show();
    p->adjustSize();
    QVERIFY(!over->plusButton()->isEnabled());
    QVERIFY(!save(p.get(), "stepper-" + key).isEmpty());
}

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(TestPlayerGallery)
#include "tst_playergallery.moc"
