/*
 * Tests the player's control bar: which buttons each preset shows, the signals they send, the time
 * labels in the three seek modes, and the full screen, picture-in-picture and narrow forms.
 * Buttons are looked up by the path of their first icon, which stays their key even when the icon
 * on show changes. Setters carry state into the bar and must stay silent, while signals of the
 * inner sliders are emitted by hand to stand in for the user. Cases that check visibility or
 * position on screen show the bar first.
 */
#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "player/player.h"
#include "player/playercontrolbar.h"
#include "ovui/kit/seekbar.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using ovui::IconButton;
using player::PlayerControlBar;
using Config = PlayerControlBar::Config;

// The data tables below keep their values by metatype, so Config has to be declared as one before
// addColumn<Config>() uses it.
Q_DECLARE_METATYPE(PlayerControlBar::Config)

class TestControlBar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void presets_data();
    void presets();
    void buttonsEmitTheirSignals();
    void stateIconsAndToolTips();
    void volumeSliderAndSetter();
    void seekRowFollowsTheSeekBar();
    void liveDvrLabels_data();
    void liveDvrLabels();
    void draggingFreezesLabels();
    void withoutSeekRowTimeOpsDoNothing();
    void fullscreenForm();
    void pipFormRestoresRecordedButtons();
    void retranslatesOnLanguageSwitch();
    void narrowRowKeepsControlsApart_data();
    void narrowRowKeepsControlsApart();

private:
    orvanto::test::WidgetTestEnv m_env;
};

namespace {

// These paths are lookup keys for button() and object names as well as icons. A button whose icon
// has changed, such as play turned to pause, is still found under the path listed here.
const QString kPrev = ":/icons/vidstack/previous.svg";
const QString kPlay = ":/icons/vidstack/play.svg";
const QString kNext = ":/icons/vidstack/next.svg";
const QString kRestart = ":/icons/vidstack/replay.svg";
const QString kStop = ":/icons/vidstack/stop.svg";
const QString kMute = ":/icons/vidstack/volume-high.svg";
const QString kAudio = ":/icons/vidstack/language.svg";
const QString kSubs = ":/icons/vidstack/subtitles.svg";
const QString kCast = ":/icons/cast.svg";
const QString kSettings = ":/icons/vidstack/settings.svg";
const QString kList = ":/icons/list-video.svg";
const QString kPip = ":/icons/picture-in-picture.svg";
const QString kFull = ":/icons/vidstack/fullscreen.svg";
const QString kSpeed = ":/icons/gauge.svg";
const QString kInfo = ":/icons/vidstack/info.svg";

// Names of the built buttons that are not explicitly hidden, in row order.
QStringList shownButtons(const PlayerControlBar &bar)
{
    QStringList out;
    QHBoxLayout *row = bar.buttonRowLayout();
    // The row also holds spacers, whose widget() is null; the cast skips them. The object name is
    // an icon path, so its base name is what the tables list: ":/icons/vidstack/volume-high.svg"
    // becomes "volume-high".
    for (int i = 0; i < row->count(); ++i)
        if (auto *b = qobject_cast<IconButton *>(row->itemAt(i)->widget()))
            if (!b->isHidden())
                out.append(QFileInfo(b->objectName()).baseName());
    return out;
}

// The fixed spacings around play/pause, as the layout holds them.
QList<int> spacingsAround(const PlayerControlBar &bar, const QString &name)
{
    // Returns the widths to the left and right of the named button, with -1 for a neighbour that
    // isn't a spacer, and an empty list if the button isn't in the row. The button must have an
    // item on both sides.
    QHBoxLayout *row = bar.buttonRowLayout();
    for (int i = 0; i < row->count(); ++i) {
        if (row->itemAt(i)->widget() && row->itemAt(i)->widget()->objectName() == name) {
            QList<int> out;
            for (int j : {i - 1, i + 1})
                out.append(row->itemAt(j)->spacerItem() ? row->itemAt(j)->spacerItem()->sizeHint().width() : -1);
            return out;
        }
    }
    return {};
}

// Wraps the control bar's source texts in brackets, so a text fetched anew can be told from one
// left over. For other contexts it returns a null string, which makes Qt carry on to the next
// translator or the source text.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QByteArray(context) == "player::PlayerControlBar")
            return QStringLiteral("[%1]").arg(QString::fromUtf8(source));
        return {};
    }
    // A QTranslator that has loaded no file calls itself empty, and installTranslator() then
    // doesn't announce a language change. Answering false makes this one count as a real
    // translator.
    bool isEmpty() const override { return false; }
};

} // namespace

void TestControlBar::initTestCase()
{
    m_env.resetSettings();
    theme::initialize();
}

// Each row names a preset and what it should show in the normal form and in full screen. Full
// screen adds previous and next to the default bar and the list button to detail and live, and
// leaves tile as it is. The bars with a seek row are 212 high, and tile without one is 180.
void TestControlBar::presets_data()
{
    QTest::addColumn<Config>("config");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("shownFullscreen");
    QTest::addColumn<bool>("hasSeekRow");
    QTest::addColumn<int>("height");
    QTest::addColumn<QList<int>>("aroundPlay");
    QTest::newRow("default") << Config{}
                             << QStringList{"play", "volume-high", "language", "subtitles", "settings", "fullscreen"}
                             << QStringList{"previous", "play", "next", "volume-high", "language", "subtitles",
                                            "settings", "fullscreen"}
                             << true << 212 << QList<int>{8, 8};
    QTest::newRow("detail") << player::Player::Config::detailPreset().controlBar
                            << QStringList{"play", "stop", "volume-high", "language", "subtitles", "cast",
                                           "picture-in-picture", "settings", "fullscreen"}
                            << QStringList{"play", "stop", "volume-high", "language", "subtitles", "cast",
                                           "picture-in-picture", "list-video", "settings", "fullscreen"}
                            << true << 212 << QList<int>{8, 8};
    QTest::newRow("live") << player::Player::Config::livePreset().controlBar
                          << QStringList{"play", "stop", "volume-high", "language", "subtitles", "cast",
                                         "picture-in-picture", "settings", "fullscreen"}
                          << QStringList{"play", "stop", "volume-high", "language", "subtitles", "cast",
                                         "picture-in-picture", "list-video", "settings", "fullscreen"}
                          << true << 212 << QList<int>{8, 8};
    QTest::newRow("tile") << player::Player::Config::tilePreset().controlBar
                          << QStringList{"replay", "play", "stop", "volume-high", "language", "subtitles",
                                         "fullscreen"}
                          << QStringList{"replay", "play", "stop", "volume-high", "language", "subtitles",
                                         "fullscreen"}
                          << false << 180 << QList<int>{8, 8};
}

void TestControlBar::presets()
{
    QFETCH(Config, config);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, shownFullscreen);
    QFETCH(bool, hasSeekRow);
    QFETCH(int, height);
    QFETCH(QList<int>, aroundPlay);
    PlayerControlBar bar(config);
    // Wide enough that no control gives way for lack of room, so the lists depend on the preset
    // alone. The height stays as the bar set it.
    bar.resize(900, bar.height());
    QCOMPARE(bar.objectName(), QString("PlayerControlBar"));
    QCOMPARE(bar.height(), height);
    // The static function must agree with a bar that was really built, so that callers can reserve
    // the height beforehand.
    QCOMPARE(PlayerControlBar::barHeight(config, false), height);
    QCOMPARE(bar.seekBar() != nullptr, hasSeekRow);
    // Restart and stop aren't merely hidden when the preset leaves them out: they are never built,
    // and button() returns null.
    QCOMPARE(bar.button(kRestart) != nullptr, config.showRestart);
    QCOMPARE(bar.button(kStop) != nullptr, config.showStop);
    QCOMPARE(shownButtons(bar), shown);
    // Speed and information are built but never in a row nor shown.
    QVERIFY(bar.button(kSpeed) && bar.button(kSpeed)->isHidden());
    QVERIFY(bar.button(kInfo) && bar.button(kInfo)->isHidden());
    // An index of -1 means the layout doesn't hold the button at all, so it can't leave a gap in
    // the row.
    QCOMPARE(bar.buttonRowLayout()->indexOf(bar.button(kSpeed)), -1);
    QCOMPARE(spacingsAround(bar, kPlay), aroundPlay);
    QCOMPARE(bar.currentGradientAlpha(), config.gradientAlpha);

    bar.setFullscreenMode(true);
    QCOMPARE(shownButtons(bar), shownFullscreen);
    QCOMPARE(bar.height(), PlayerControlBar::barHeight(config, true));
    QCOMPARE(bar.currentGradientAlpha(), config.fullscreenGradientAlpha);
}

// Clicks the buttons one after another and checks all the spies after each click, which catches a
// button wired to the wrong signal as well as one that sends two.
void TestControlBar::buttonsEmitTheirSignals()
{
    // The tile preset already has restart and stop; with the four options below switched on, every
    // button in the table exists.
    Config c = player::Player::Config::tilePreset().controlBar;
    c.showSettings = true;
    c.showCast = true;
    c.showPip = true;
    c.showChannelList = true;
    PlayerControlBar bar(c);
    // The string form SIGNAL() gives the signals one common type, so they can stand in a table and
    // be handed to QSignalSpy.
    const QList<QPair<QString, const char *>> table{
        {kPrev, SIGNAL(previousClicked())},        {kPlay, SIGNAL(playPauseClicked())},
        {kNext, SIGNAL(nextClicked())},            {kRestart, SIGNAL(restartClicked())},
        {kStop, SIGNAL(stopClicked())},            {kMute, SIGNAL(muteToggled())},
        {kAudio, SIGNAL(audioTracksClicked())},    {kSubs, SIGNAL(subtitleTracksClicked())},
        {kCast, SIGNAL(castClicked())},            {kSettings, SIGNAL(settingsClicked())},
        {kList, SIGNAL(channelListClicked())},     {kPip, SIGNAL(pipClicked())},
        {kFull, SIGNAL(fullscreenToggled())},      {kSpeed, SIGNAL(speedClicked())},
        {kInfo, SIGNAL(infoClicked())},
    };
    // A QSignalSpy can't be copied, so the list holds pointers, which are freed at the end of the
    // case.
    QList<QSignalSpy *> spies;
    for (const auto &row : table)
        spies.append(new QSignalSpy(&bar, row.second));
    for (int i = 0; i < table.size(); ++i) {
        IconButton *b = bar.button(table[i].first);
        QVERIFY2(b, qPrintable(table[i].first));
        b->click();
        // Clicks add up: after the third button the first three spies stand at 1 and the others
        // still at 0.
        for (int j = 0; j < spies.size(); ++j)
            QCOMPARE(spies[j]->count(), j <= i ? 1 : 0);
    }
    qDeleteAll(spies);
}

void TestControlBar::stateIconsAndToolTips()
{
    PlayerControlBar bar(player::Player::Config::detailPreset().controlBar);
    IconButton *play = bar.button(kPlay);
    QCOMPARE(play->svgPath(), kPlay); // paused at start
    QCOMPARE(play->width(), 40);
    QCOMPARE(play->svgIconSize(), 28);
    bar.setPaused(false);
    QCOMPARE(play->svgPath(), QString(":/icons/vidstack/pause.svg"));
    // Restart mode wins over the pause icon: the bar is playing here, yet the button shows the
    // restart icon and its tooltip.
    bar.setRestartMode(true);
    QCOMPARE(play->svgPath(), kRestart);
    QCOMPARE(play->toolTip(), QString("Restart stream"));
    bar.setRestartMode(false);
    QCOMPARE(play->toolTip(), QString("Play / Pause"));

    IconButton *mute = bar.button(kMute);
    bar.setMuted(true);
    // A new icon must not change the size of the button or its picture, or the row would jump on
    // each click.
    QCOMPARE(mute->svgPath(), QString(":/icons/vidstack/mute.svg"));
    QCOMPARE(mute->width(), 36);
    QCOMPARE(mute->svgIconSize(), 24);
    QCOMPARE(bar.button(kCast)->svgIconSize(), 20); // outside the vidstack set

    IconButton *pip = bar.button(kPip);
    bar.setPipActive(true);
    QCOMPARE(pip->svgPath(), QString(":/icons/vidstack/picture-in-picture-exit.svg"));
    QCOMPARE(pip->toolTip(), QString("Exit picture in picture"));

    IconButton *audio = bar.button(kAudio);
    bar.setAudioTracksAvailable(false);
    QVERIFY(!audio->isEnabled());
    QCOMPARE(audio->toolTip(), QString("No audio tracks"));
    bar.setSubtitlesAvailable(false);
    QCOMPARE(bar.button(kSubs)->toolTip(), QString("No subtitles"));
    bar.setSubtitlesAvailable(true);
    QCOMPARE(bar.button(kSubs)->toolTip(), QString("Subtitles"));
    QCOMPARE(bar.button(kList)->toolTip(), QString("Episodes"));
    // The same list button has two meanings: channels with the live preset and episodes with the
    // detail one.
    PlayerControlBar live(player::Player::Config::livePreset().controlBar);
    QCOMPARE(live.button(kList)->toolTip(), QString("Channel list"));

    // Episodes: the list button follows their availability in full screen.
    bar.setFullscreenMode(true);
    QVERIFY(!bar.button(kList)->isHidden());
    // Without episodes the button has nothing to list and goes, even in full screen.
    bar.setEpisodesAvailable(false);
    QVERIFY(bar.button(kList)->isHidden());
    live.setFullscreenMode(true);
    // The live bar lists channels, so the absence of episodes must not take its button away.
    live.setEpisodesAvailable(false);
    QVERIFY(!live.button(kList)->isHidden());
}

void TestControlBar::volumeSliderAndSetter()
{
    PlayerControlBar bar;
    bar.resize(900, bar.height());
    // The bubble can only be visible inside a shown bar, and the positions compared below need a
    // laid out row.
    bar.show();
    QSignalSpy spy(&bar, &PlayerControlBar::volumeChanged);
    bar.setVolume(40);
    QCOMPARE(bar.volumeSlider()->position(), 40.0);
    // The setter moves the slider without reporting back. Otherwise a volume coming from the
    // player would be sent to it again as a user's change.
    QCOMPARE(spy.count(), 0);

    emit bar.volumeSlider()->sliderMoved(62.5);
    QCOMPARE(spy.count(), 1);
    // The slider works with fractions, the signal with whole percent: 62.5 is rounded up to 63, in
    // the bubble as well.
    QCOMPARE(spy.at(0).at(0).toInt(), 63);
    QVERIFY(bar.volumeBubble()->isVisible());
    QCOMPARE(bar.volumeBubble()->text(), QString("63%"));
    const QPoint sliderTop = bar.volumeSlider()->mapTo(&bar, QPoint(0, 0));
    QCOMPARE(bar.volumeBubble()->x(), sliderTop.x());
    // bottom() of a QRect is its last row, top + height - 1, so 1 is added to get the edge. With
    // the slider at y = 100 the bubble fills rows up to 95, which leaves a gap of four.
    QCOMPARE(bar.volumeBubble()->geometry().bottom() + 1, sliderTop.y() - 4);
    emit bar.volumeSlider()->sliderReleased(62.5);
    // Letting go reports the volume once more, even if it hasn't changed since the last move, so
    // that a listener surely gets the final value. The bubble then goes.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toInt(), 63);
    QVERIFY(!bar.volumeBubble()->isVisible());
}

// Walks one bar through mode 0, with a finite length, and mode 1, which is live, and then resets
// it. The order matters, because later checks rely on texts left by earlier steps.
void TestControlBar::seekRowFollowsTheSeekBar()
{
    PlayerControlBar bar;
    QSignalSpy moved(&bar, &PlayerControlBar::seekMoved);
    QSignalSpy released(&bar, &PlayerControlBar::seekReleased);
    bar.setSeekMode(0);
    bar.setDuration(3725);
    // 3725 s are 1 h, 2 min and 5 s. The hours are written only when there are some, so 61 s read
    // as 01:01.
    QCOMPARE(bar.durationLabel()->text(), QString("1:02:05"));
    bar.setPosition(61);
    QCOMPARE(bar.positionLabel()->text(), QString("01:01"));
    QCOMPARE(bar.seekBar()->position(), 61.0);
    emit bar.seekBar()->sliderMoved(125);
    // The label follows the drag at once, without waiting for the player to report a new position.
    QCOMPARE(bar.positionLabel()->text(), QString("02:05"));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toDouble(), 125.0);
    emit bar.seekBar()->sliderReleased(130);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(0).toDouble(), 130.0);

    bar.setSeekMode(1);
    QVERIFY(bar.seekBar()->isLive());
    // Entering mode 1 clears the label, which still showed 02:05 from the drag.
    QCOMPARE(bar.positionLabel()->text(), QString("00:00"));
    bar.setLiveElapsed(3601);
    QCOMPARE(bar.positionLabel()->text(), QString("1:00:01"));
    bar.setSeekMode(0);
    bar.setLiveElapsed(20); // not in finite mode
    // Elapsed live time is ignored in mode 0. The old text staying in place also shows that going
    // back to mode 0 doesn't clear the label.
    QCOMPARE(bar.positionLabel()->text(), QString("1:00:01"));

    bar.resetTimeline();
    QCOMPARE(bar.positionLabel()->text(), QString("00:00"));
    QCOMPARE(bar.durationLabel()->text(), QString("00:00"));
    QCOMPARE(bar.seekBar()->duration(), 0.0);
    QVERIFY(!bar.seekBar()->isEnabled());
}

// The bar counts as live up to, but not including, 5 s behind. Up to there the left label shows
// the elapsed time, 120 s as 02:00; from 5.0 on it shows the distance to live with a minus sign,
// and "Go Live" takes the place of the right label.
void TestControlBar::liveDvrLabels_data()
{
    QTest::addColumn<double>("behind");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("rightShown");
    QTest::addColumn<bool>("goLiveShown");
    QTest::newRow("at live") << 0.0 << "02:00" << true << false;
    QTest::newRow("4.9 s behind") << 4.9 << "02:00" << true << false;
    QTest::newRow("5 s behind") << 5.0 << "-00:05" << false << true;
    QTest::newRow("an hour behind") << 3600.0 << "-1:00:00" << false << true;
}

void TestControlBar::liveDvrLabels()
{
    QFETCH(double, behind);
    QFETCH(QString, left);
    QFETCH(bool, rightShown);
    QFETCH(bool, goLiveShown);
    PlayerControlBar bar;
    bar.setSeekMode(2);
    // The arguments are the length of the window, the distance behind live and the elapsed time,
    // all in seconds.
    bar.updateLiveDvr(7200, behind, 120);
    QCOMPARE(bar.positionLabel()->text(), left);
    QCOMPARE(!bar.durationLabel()->isHidden(), rightShown);
    if (rightShown)
        QCOMPARE(bar.durationLabel()->text(), QString("00:00"));
    QCOMPARE(!bar.goLiveButton()->isHidden(), goLiveShown);
    QCOMPARE(bar.goLiveButton()->text(), QString("Go Live"));
    QCOMPARE(bar.seekBar()->duration(), 7200.0);
    // The position counts from the start of the window: an hour behind in a window of 7200 s is
    // 3600.
    QCOMPARE(bar.seekBar()->position(), 7200.0 - behind);
    // Dragging in the archive shows the distance to live.
    QCOMPARE(bar.positionText(7200 - behind), behind < 5 ? QString("00:00") : QString("-") + left.mid(1));

    QSignalSpy goLive(&bar, &PlayerControlBar::goLiveClicked);
    // click() also works on a hidden button, so the signal is checked in the rows at live too.
    bar.goLiveButton()->click();
    QCOMPARE(goLive.count(), 1);
    bar.setSeekMode(2); // a new mode hides "Go Live" and shows the right label again
    QVERIFY(bar.goLiveButton()->isHidden());
    QVERIFY(!bar.durationLabel()->isHidden());
}

// While the user holds the seek bar, updates from the player must not pull the label or the handle
// away. The same update is sent during and after the drag to show that only the drag held it back.
void TestControlBar::draggingFreezesLabels()
{
    PlayerControlBar bar;
    bar.resize(900, bar.height());
    bar.show();
    player::VlcSeekBar *seek = bar.seekBar();
    bar.setDuration(100);
    bar.setPosition(10);
    QTest::mousePress(seek, Qt::LeftButton, {}, QPoint(seek->width() / 2, seek->height() / 2));
    QVERIFY(seek->isDragging());
    // Read after the press, because the press itself may already have changed the text; what
    // counts is that setPosition() doesn't.
    const QString during = bar.positionLabel()->text();
    bar.setPosition(20);
    QCOMPARE(bar.positionLabel()->text(), during);
    // position() keeps the value from before the press: neither the press at the centre nor the
    // new value of 20 has replaced 10.
    QCOMPARE(seek->position(), 10.0);

    bar.setSeekMode(2);
    bar.updateLiveDvr(600, 100, 30);
    QCOMPARE(seek->duration(), 600.0); // the window still follows
    QCOMPARE(seek->position(), 10.0);
    // The change of mode has cleared the label even during the drag, and the update after it
    // leaves the cleared text alone.
    QCOMPARE(bar.positionLabel()->text(), QString("00:00"));
    QTest::mouseRelease(seek, Qt::LeftButton, {}, QPoint(seek->width() / 2, seek->height() / 2));
    bar.updateLiveDvr(600, 100, 30);
    // With the drag over, the same update goes through: 100 s behind live read as -01:40.
    QCOMPARE(bar.positionLabel()->text(), QString("-01:40"));
}

// The tile preset has no seek row, so the seek bar and the labels are null. Each of these calls
// must return without touching them, which lets callers use one code path for all presets.
void TestControlBar::withoutSeekRowTimeOpsDoNothing()
{
    PlayerControlBar bar(player::Player::Config::tilePreset().controlBar);
    QCOMPARE(bar.seekBar(), nullptr);
    bar.setSeekMode(2);
    bar.setDuration(50);
    bar.setPosition(20);
    bar.setLiveElapsed(20);
    bar.updateLiveDvr(600, 10, 20);
    bar.resetTimeline();
    QCOMPARE(bar.positionLabel(), nullptr);
    // Formatting a time needs no label, so it still works here: 75 s give 01:15.
    QCOMPARE(bar.positionText(75), QString("01:15"));
}

void TestControlBar::fullscreenForm()
{
    QWidget host; // a child bar is not held to its layout's minimum width
    host.resize(1000, 300);
    PlayerControlBar bar(player::Player::Config::detailPreset().controlBar, &host);
    bar.resize(1000, bar.height());
    host.show();
    bar.setFullscreenMode(true);
    // The bar grows from 212 to 246 in full screen, and its buttons, icons and labels grow with
    // it. The checks at the end make sure all of this shrinks back.
    QCOMPARE(bar.height(), 246);
    QCOMPARE(bar.button(kPlay)->width(), 50);
    QCOMPARE(bar.button(kPlay)->svgIconSize(), 35);
    QCOMPARE(bar.button(kMute)->width(), 45);
    QCOMPARE(bar.button(kMute)->svgIconSize(), 30);
    QCOMPARE(bar.button(kCast)->svgIconSize(), 25);
    QCOMPARE(bar.button(kFull)->svgPath(), QString(":/icons/vidstack/fullscreen-exit.svg"));
    QCOMPARE(bar.seekBar()->height(), 22);
    QCOMPARE(bar.positionLabel()->font().pixelSize(), 14);
    QCOMPARE(bar.buttonRowLayout()->contentsMargins().left(), 32);
    bar.resize(600, bar.height());
    // The side margin of 32 is for wide full screen bars only; at 600 the row needs the room
    // itself.
    QCOMPARE(bar.buttonRowLayout()->contentsMargins().left(), 0);
    // Widened again before leaving full screen, so that the margin of 0 checked next comes from
    // the change of form and not from a narrow bar.
    bar.resize(1000, bar.height());
    bar.setFullscreenMode(false);
    QCOMPARE(bar.buttonRowLayout()->contentsMargins().left(), 0);
    QCOMPARE(bar.height(), 212);
    QCOMPARE(bar.button(kPlay)->width(), 40);
    QCOMPARE(bar.positionLabel()->font().pixelSize(), 13);
}

// Picture in picture records which buttons were shown when it began and brings back that record on
// leaving. Previous and next were hidden then, so they must be hidden again although full screen
// showed them in between. Simply showing everything at the end would fail here.
void TestControlBar::pipFormRestoresRecordedButtons()
{
    Config c;
    PlayerControlBar bar(c);
    bar.setPipMode(true);
    for (const QString &name : {kPrev, kNext, kSettings, kFull})
        QVERIFY2(bar.button(name)->isHidden(), qPrintable(name));
    bar.setFullscreenMode(true); // shows previous and next
    QVERIFY(!bar.button(kPrev)->isHidden());
    bar.setPipMode(false);
    QVERIFY(bar.button(kPrev)->isHidden()); // as recorded when the form began
    QVERIFY(bar.button(kNext)->isHidden());
    QVERIFY(!bar.button(kSettings)->isHidden());
    QVERIFY(!bar.button(kFull)->isHidden());
    QVERIFY(bar.button(kInfo)->isHidden());
}

void TestControlBar::retranslatesOnLanguageSwitch()
{
    PlayerControlBar bar(player::Player::Config::livePreset().controlBar);
    // Puts the button in a state with a text of its own, to prove that a new language keeps "No
    // audio tracks" and doesn't fall back to the normal tooltip.
    bar.setAudioTracksAvailable(false);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The signal is emitted directly, so the bar fetches its texts anew while the application's
    // language setting stays untouched for later cases.
    emit i18n::LanguageNotifier::instance()->languageChanged();
    // Removed before the checks, so what they read are texts the bar fetched and stored while the
    // translator was installed. A failing check can't leave it installed either.
    QCoreApplication::removeTranslator(&translator);
    for (const QString &name : {kPrev, kPlay, kNext, kStop, kMute, kCast, kSettings, kList, kFull, kPip, kSpeed, kInfo,
                                kAudio, kSubs}) {
        const QString tip = bar.button(name)->toolTip();
        // More than two characters are asked for because "[]" would be an empty source text in
        // brackets.
        QVERIFY2(tip.startsWith('[') && tip.endsWith(']') && tip.size() > 2, qPrintable(name + " " + tip));
    }
    QCOMPARE(bar.button(kAudio)->toolTip(), QString("[No audio tracks]"));
    QCOMPARE(bar.goLiveButton()->text(), QString("[Go Live]"));
}

// The narrow widths force the volume slider out for live and detail. Tile has fewer buttons, so it
// keeps its slider at 480, a width not much above that of detail.
void TestControlBar::narrowRowKeepsControlsApart_data()
{
    QTest::addColumn<Config>("config");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("sliderShown");
    const Config live = player::Player::Config::livePreset().controlBar;
    const Config detail = player::Player::Config::detailPreset().controlBar;
    QTest::newRow("live at 1600 x 1000") << live << 880 << true;
    QTest::newRow("live at 1024 x 700") << live << 376 << false;
    QTest::newRow("detail at 1024 x 700") << detail << 420 << false;
    QTest::newRow("tile") << player::Player::Config::tilePreset().controlBar << 480 << true;
}

void TestControlBar::narrowRowKeepsControlsApart()
{
    QFETCH(Config, config);
    QFETCH(int, width);
    QFETCH(bool, sliderShown);
    QWidget host;
    // As a child of a host without a layout the bar can be given less than its minimum width,
    // which is what the narrow rows need.
    auto *bar = new PlayerControlBar(config, &host);
    host.resize(width, bar->height());
    bar->setGeometry(0, 0, width, bar->height());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Waits, since the slider may give way only when the resize has been worked through. The rows
    // are read after that, in their final places.
    QTRY_COMPARE(bar->volumeSlider()->isVisible(), sliderShown);
    // Every control of the row in its own place, inside the bar.
    QList<QWidget *> shown;
    QHBoxLayout *row = bar->buttonRowLayout();
    for (int i = 0; i < row->count(); ++i) {
        QWidget *w = row->itemAt(i)->widget();
        if (w && w->isVisible())
            shown << w;
    }
    // What gives way is the slider, casting and picture-in-picture, never these.
    for (const QString &name : {kPlay, kMute, kAudio, kSettings, kFull}) {
        // A preset may leave out settings or full screen, and then their absence is no loss; the
        // other three are asked for in every preset.
        if (bar->button(name) && (name != kSettings || config.showSettings) && (name != kFull || config.showFullscreen))
            QVERIFY2(shown.contains(bar->button(name)), qPrintable(name));
    }
    for (int i = 0; i < shown.size(); ++i) {
        // Positions are mapped to the bar, so controls nested in other widgets can be compared
        // with each other and with the bar's own rectangle.
        const QRect a(shown[i]->mapTo(bar, QPoint(0, 0)), shown[i]->size());
        QVERIFY2(bar->rect().contains(a), qPrintable(shown[i]->objectName()));
        // Starting at i + 1 compares each pair once and never a control with itself. Controls that
        // merely touch pass: columns 0 to 39 and 40 to 75 share none.
        for (int j = i + 1; j < shown.size(); ++j) {
            const QRect b(shown[j]->mapTo(bar, QPoint(0, 0)), shown[j]->size());
            QVERIFY2(!a.intersects(b), qPrintable(shown[i]->objectName() + QStringLiteral(" on ") + shown[j]->objectName()));
        }
    }
    // Room again brings the slider back.
    if (!sliderShown) {
        host.resize(900, bar->height());
        // The host has no layout, so the bar has to be widened by hand along with it.
        bar->setGeometry(0, 0, 900, bar->height());
        QTRY_VERIFY(bar->volumeSlider()->isVisible());
    }
}

QTEST_MAIN(TestControlBar)
#include "tst_controlbar.moc"
