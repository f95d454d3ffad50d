// The player's chrome: the top band, the control bar's wiring, their fade,
// the auto-hide timer and the cursor over full screen.
#include "player/private/playerchrome.h"

#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/seekbar.h"
#include "ovui/kit/text.h"
#include "player/player.h"
#include "player/playeractionmenu.h"
#include "player/playertimers.h"
#include "player/playpauseflash.h"
#include "player/videosurface.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QCursor>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>

#include <cmath>

namespace player {

namespace {
constexpr int kFullscreenHideMs = 2000;
constexpr int kCursorPollMs = 90;
constexpr int kTitlePx = 16;
// The fullscreen close button follows the same factor in its own constants: 36 becomes 45, and its
// glyph 20 becomes 25.
constexpr double kFullscreenTextGrowth = 1.25;
constexpr int kCloseButton = 36;
constexpr int kCloseButtonFullscreen = 45;
constexpr int kCloseGlyph = 20;
constexpr int kCloseGlyphFullscreen = 25;
constexpr int kTopBandHeight = 164;
constexpr int kChipPx = 11;

// Handed to the icon button as a function and not as a colour, so that the palette can be asked
// again when the icon is tinted.
QColor closeGlyphColour()
{
    return theme::parseColor(theme::palette().videoText);
}

// Rounds to whole pixels: in full screen 16 becomes 20, and 11 becomes 14 from 13.75.
int grown(int px, bool fullscreen)
{
    return fullscreen ? int(std::lround(px * kFullscreenTextGrowth)) : px;
}

// Gives the bare triple, so that a style sheet can add its own alpha, as in rgba(%1,0.320).
QString rgbOf(const QColor &c)
{
    return QStringLiteral("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}
} // namespace

// Keeps only the reference; the widgets and timers come from the build methods.
PlayerChrome::PlayerChrome(Player &player)
    : m_player(player)
{
}

PlayerChrome::~PlayerChrome()
{
    // The override cursor belongs to the whole application, so one left behind would keep the
    // pointer blank in every window.
    if (m_overrideCursorSet)
        QApplication::restoreOverrideCursor();
}

// Builds the title, badge and close button in one row. The band's events also pass through the
// player's filter.
void PlayerChrome::buildTopBand()
{
    Player *p = &m_player;
    m_topBand = new TopChromeFrame(p);
    m_topBand->setObjectName(QStringLiteral("PlayerTopChrome"));
    // The frame paints its own gradient, so neither a style sheet background nor an automatic fill
    // may lie under it.
    m_topBand->setAttribute(Qt::WA_StyledBackground, false);
    m_topBand->setAutoFillBackground(false);
    // Without tracking, moves arrive only while a button is pressed, and a pointer passing over
    // the band would go unnoticed.
    m_topBand->setMouseTracking(true);
    m_topBand->installEventFilter(p);
    auto *row = new QHBoxLayout(m_topBand);
    row->setSpacing(12);
    m_titleLabel = new ovui::Text(QString(), ovui::Text::SubtitleLarge, ovui::Text::Inverse, m_topBand);
    m_titleLabel->setFont(typography::font(kTitlePx, 2, 0));
    // The inverse tone is dark in dark palettes; over the video the title must
    // stay light in every palette.
    theme::bindStyleSheet(m_titleLabel, [] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(theme::palette().videoTextPrimary);
    });
    // The stretch gives the title the spare width, which keeps the badge and the close button at
    // the right edge.
    row->addWidget(m_titleLabel, 1);
    m_badgeLabel = new QLabel(m_topBand);
    m_badgeLabel->setObjectName(QStringLiteral("PlayerTopBadge"));
    m_badgeLabel->setTextFormat(Qt::PlainText); // a playlist's name
    m_badgeLabel->setFont(typography::font(11, 1, 0));
    // Twice the corner radius of 11 set in the style sheet below, which makes the ends of the
    // badge round.
    m_badgeLabel->setFixedHeight(22);
    m_badgeLabel->setAlignment(Qt::AlignCenter);
    m_badgeLabel->hide();
    row->addWidget(m_badgeLabel, 0, Qt::AlignVCenter);
    theme::bindStyleSheet(m_badgeLabel, [] {
        const QColor accent = theme::parseColor(theme::accent().base);
        return QStringLiteral("QLabel#PlayerTopBadge {  color: %1;  background: rgba(%2,%3,%4,0.60);  border: none;"
                              "  border-radius: %5px;  padding: 0 %6px;}")
            .arg(theme::palette().videoTextPrimary)
            .arg(accent.red())
            .arg(accent.green())
            .arg(accent.blue())
            .arg(11)
            .arg(8);
    });
    m_closeButton = new ovui::IconButton(m_topBand);
    m_closeButton->setVariant(ovui::IconButton::OverVideo);
    m_closeButton->setButtonSize(kCloseButton);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), kCloseGlyph, closeGlyphColour);
    row->addWidget(m_closeButton);
    // Leaves the innermost mode first: picture in picture, then full screen, and only in the plain
    // window does it close the player.
    QObject::connect(m_closeButton, &ovui::IconButton::clicked, p, [p] {
        if (p->isPipAppearance())
            emit p->pipRequested();
        else if (p->isFullscreenAppearance())
            emit p->fullscreenToggleRequested();
        else
            p->close();
    });
    applyTopGeometry();
    m_topEffect = new QGraphicsOpacityEffect(m_topBand);
    m_topEffect->setOpacity(1.0);
    // The widget takes ownership of the effect, which fades the band together with its children.
    m_topBand->setGraphicsEffect(m_topEffect);
    m_topBand->setVisible(p->config().showTopChrome);
}

// Makes the bar and connects its signals to the player. Most go straight to a slot or a signal of
// the player; the lambdas are for those that need a log line, an argument or a choice.
void PlayerChrome::buildControlBar()
{
    Player *p = &m_player;
    p->m_controlBar = new PlayerControlBar(p->m_config.controlBar, p);
    p->m_controlBar->setMouseTracking(true);
    p->m_controlBar->installEventFilter(p);
    adoptControlBar(p->m_controlBar);

    PlayerControlBar *bar = p->m_controlBar;
    QObject::connect(bar, &PlayerControlBar::playPauseClicked, p, &Player::onPlayPauseClicked);
    QObject::connect(bar, &PlayerControlBar::muteToggled, p, &Player::onMuteToggleClicked);
    QObject::connect(bar, &PlayerControlBar::volumeChanged, p, &Player::onVolumeSliderChanged);
    QObject::connect(bar, &PlayerControlBar::fullscreenToggled, p, &Player::fullscreenToggleRequested);
    QObject::connect(bar, &PlayerControlBar::restartClicked, p, [p] {
        qCInfo(logger::lcPlayer) << "restart requested";
        emit p->restartRequested();
    });
    QObject::connect(bar, &PlayerControlBar::stopClicked, p, [p] {
        qCInfo(logger::lcPlayer) << "stop requested";
        if (!p->m_shutDown && p->m_surface)
            p->m_surface->hideVideo();
        p->stop();
    });
    QObject::connect(bar, &PlayerControlBar::previousClicked, p, [p] { p->onEpisodeStep(-1); });
    QObject::connect(bar, &PlayerControlBar::nextClicked, p, [p] { p->onEpisodeStep(1); });
    QObject::connect(bar, &PlayerControlBar::audioTracksClicked, p, &Player::onAudioTracksClicked);
    QObject::connect(bar, &PlayerControlBar::subtitleTracksClicked, p, &Player::onSubtitleTracksClicked);
    QObject::connect(bar, &PlayerControlBar::castClicked, p, &Player::onCastClicked);
    QObject::connect(bar, &PlayerControlBar::infoClicked, p, [p] {
        // Opened from the bar and not from the menu, so closing the card must not bring the menu
        // up.
        p->m_cards.setReturnToActionMenu(false);
        p->onInfoClicked();
    });
    QObject::connect(bar, &PlayerControlBar::channelListClicked, p, [p] {
        // One button serves two uses: with episode navigation it toggles the picker here,
        // otherwise the request is passed on as a signal.
        if (p->m_config.episodeNavigation) {
            p->toggleEpisodePicker();
            return;
        }
        qCInfo(logger::lcPlayer) << "channel list requested";
        emit p->channelListRequested();
    });
    // No tracks are known yet when the bar is made, so both buttons start as unavailable.
    bar->setAudioTracksAvailable(false);
    bar->setSubtitlesAvailable(false);
    QObject::connect(bar, &PlayerControlBar::pipClicked, p, [p] {
        qCInfo(logger::lcPlayer) << "pip requested";
        emit p->pipRequested();
    });
    QObject::connect(bar, &PlayerControlBar::seekMoved, p, &Player::showSeekTimeLabel);
    QObject::connect(bar, &PlayerControlBar::seekReleased, p, &Player::onDvrSeek);
    QObject::connect(bar, &PlayerControlBar::goLiveClicked, p, [p] {
        qCInfo(logger::lcPlayer) << "dvr go live button";
        emit p->goLiveRequested();
    });
    QObject::connect(bar, &PlayerControlBar::settingsClicked, p, [p] {
        if (p->m_cards.actionMenu() && !p->m_cards.actionMenu()->isHidden()) {
            p->m_cards.actionMenu()->dismiss();
            return;
        }
        // Drops a return still pending from an earlier card, so that it cannot reopen the menu
        // after the user has closed it.
        p->m_cards.setReturnToActionMenu(false);
        p->openActionMenu();
    });

    if (VlcSeekBar *seek = bar->seekBar()) {
        seek->installEventFilter(p);
        QObject::connect(seek, &VlcSeekBar::interactionChanged, p, [this, p](bool active) {
            // Set before the calls below, since restartHideTimer() refuses to start while this
            // flag is on.
            p->m_seekInteraction = active;
            if (active) {
                // The chrome must stay up for as long as the handle is held, so the countdown
                // stops and a fade that had begun is turned back.
                stopHideTimer();
                show();
                return;
            }
            if (p->m_seekTimeLabel)
                p->m_seekTimeLabel->hide();
            if (p->m_fullscreenAppearance || p->m_config.autoHideChrome)
                restartHideTimer();
        });
    }

    p->m_seekTimeLabel = new QLabel(p);
    // The label floats near the pointer during a seek; letting the mouse through keeps it from
    // taking the events meant for what lies below.
    p->m_seekTimeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    p->m_seekTimeLabel->setAlignment(Qt::AlignCenter);
    p->m_seekTimeLabel->setFont(typography::font(11, 0, 0));
    p->m_seekTimeLabel->hide();
    theme::bindStyleSheet(p->m_seekTimeLabel, [] {
        const theme::Palette &pal = theme::palette();
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(pal.videoPanelSolid, pal.videoTextPrimary)
            .arg(4)
            .arg(2)
            .arg(8);
    });
}

void PlayerChrome::adoptControlBar(QWidget *bar)
{
    // The bar has an effect of its own because a graphics effect can be installed on only one
    // widget; setOpacity() keeps the two alike.
    m_barEffect = new QGraphicsOpacityEffect(bar);
    m_barEffect->setOpacity(1.0);
    bar->setGraphicsEffect(m_barEffect);
}

// Must run before the chrome is shown, hidden or timed, as those methods use the timers and the
// animation without asking whether they exist.
void PlayerChrome::buildTimers()
{
    Player *p = &m_player;
    m_hideTimer = new QTimer(p);
    m_hideTimer->setSingleShot(true);
    QObject::connect(m_hideTimer, &QTimer::timeout, p, [this] { onHideTimeout(); });
    m_cursorPollTimer = new QTimer(p);
    m_cursorPollTimer->setInterval(timerInterval(kCursorPollMs));
    QObject::connect(m_cursorPollTimer, &QTimer::timeout, p, [this] { onCursorPoll(); });
    // The target is a property of the player and not m_opacity, so that the parts fading along
    // with the chrome can follow each step.
    m_animation = new QPropertyAnimation(p, "chromeOpacity", p);
    m_animation->setDuration(p->config().chromeFadeMs);
    m_animation->setEasingCurve(QEasingCurve::OutQuad);
}

// Swaps the title font and the close button between their two sizes; the icon is set again because
// the glyph has its own size.
void PlayerChrome::setBandSizes(bool fullscreen)
{
    if (m_titleLabel)
        m_titleLabel->setFont(typography::font(grown(kTitlePx, fullscreen), 2, 0));
    if (m_closeButton) {
        m_closeButton->setButtonSize(fullscreen ? kCloseButtonFullscreen : kCloseButton);
        m_closeButton->setSvgIcon(QStringLiteral(":/icons/x.svg"), fullscreen ? kCloseGlyphFullscreen : kCloseGlyph,
                                  closeGlyphColour);
    }
}

void PlayerChrome::applyTopGeometry()
{
    if (!m_topBand)
        return;
    const bool fullscreen = m_player.m_fullscreenAppearance;
    const Player::Config &config = m_player.m_config;
    m_topBand->setAlpha(fullscreen ? config.fullscreenTopChromeAlpha : config.topChromeAlpha);
    // The large bottom margin keeps the row in the upper part of the band while the gradient runs
    // on below it. In a window, 164 - 112 leaves 52 px for the row.
    if (fullscreen)
        m_topBand->layout()->setContentsMargins(52, 14, 44, 112);
    else
        m_topBand->layout()->setContentsMargins(20, 0, 12, 112);
}

void PlayerChrome::placeTopBand(int margin, int width)
{
    if (!m_topBand)
        return;
    m_topBand->setGeometry(margin, margin, width, kTopBandHeight);
    m_topBand->raise();
}

// Every change of opacity ends here, except the direct reset in resetForAppearance(). The value is
// stored even while a card is open, although the widgets are then hidden.
void PlayerChrome::setOpacity(double opacity)
{
    m_opacity = opacity;
    for (QGraphicsOpacityEffect *e : {m_topEffect, m_barEffect})
        if (e)
            e->setOpacity(opacity);
    const Player &p = m_player;
    // A widget at opacity 0 would still take clicks, so below the threshold it is really hidden.
    // An open card hides the chrome at any opacity.
    const bool visible = opacity > 0.001 && !p.m_cards.anyOpen();
    if (m_topBand)
        m_topBand->setVisible(visible && (p.m_fullscreenAppearance || p.m_config.showTopChrome || p.m_pipAppearance));
    if (p.m_controlBar)
        p.m_controlBar->setVisible(visible);
}

void PlayerChrome::animateTo(double target)
{
    // Starts from the opacity reached so far, so a fade reversed at 0.4 goes on from 0.4 without a
    // jump.
    m_animation->stop();
    m_animation->setStartValue(m_opacity);
    m_animation->setEndValue(target);
    m_animation->start();
}

void PlayerChrome::show()
{
    Player &p = m_player;
    // Done before the early returns, so that a blanked pointer comes back even when a card keeps
    // the chrome hidden.
    if (m_cursorMode == 1)
        setCursorMode(0);
    if (p.m_cards.isActionMenuOpen())
        return;
    // Hides the widgets without touching the opacity or the animation.
    if (p.m_cards.anyOpen()) {
        if (m_topBand)
            m_topBand->hide();
        if (p.m_controlBar)
            p.m_controlBar->hide();
        return;
    }
    if (m_topBand)
        m_topBand->setVisible(p.m_fullscreenAppearance || p.m_config.showTopChrome || p.m_pipAppearance);
    if (p.m_controlBar && p.m_controlBar->isHidden())
        p.m_controlBar->show();
    p.updateSkipButtons();
    if (qFuzzyCompare(m_opacity, 1.0))
        return;
    // Pointer moves call this again and again; restarting a fade that is already heading for 1
    // would keep stretching it.
    if (m_animation->state() == QAbstractAnimation::Running && m_animation->endValue().toDouble() == 1.0)
        return;
    animateTo(1.0);
}

void PlayerChrome::onHideTimeout()
{
    const Player &p = m_player;
    // Asked again here, because the mode may have changed, or a seek begun, since the timer was
    // started.
    if ((!p.m_fullscreenAppearance && !p.m_config.autoHideChrome) || p.m_seekInteraction)
        return;
    if (m_opacity == 0.0)
        return;
    // A pointer resting on the chrome suggests that it is about to be used, so the countdown
    // begins again in place of the fade.
    if (m_pointerActive && isCursorOverChrome()) {
        restartHideTimer();
        return;
    }
    if (m_animation->state() == QAbstractAnimation::Running && m_animation->endValue().toDouble() == 0.0)
        return;
    // Only full screen blanks the pointer; in a window it stays visible while the chrome fades.
    if (p.m_fullscreenAppearance && m_cursorMode != 1)
        setCursorMode(1);
    animateTo(0.0);
}

// Starts the countdown from the beginning, unless the chrome is meant to stay: inactive playback
// where configured, a window without auto-hide, a seek, or an open menu or resume card. These
// returns do not stop a countdown that is already running.
void PlayerChrome::restartHideTimer()
{
    const Player &p = m_player;
    if (p.m_config.keepChromeWhenInactive && p.isInactive())
        return;
    if (!p.m_fullscreenAppearance && !p.m_config.autoHideChrome)
        return;
    if (p.m_seekInteraction)
        return;
    if (p.m_cards.isActionMenuOpen() || p.m_cards.isResumeOpen())
        return;
    // Full screen has a fixed 2000 ms, while a window takes its time from the configuration.
    m_hideTimer->start(timerInterval(p.m_fullscreenAppearance ? kFullscreenHideMs : p.m_config.autoHideMs));
}

void PlayerChrome::stopHideTimer()
{
    m_hideTimer->stop();
}

void PlayerChrome::hideNow()
{
    m_hideTimer->stop();
    // Stopped before the opacity is set, or the next step of a running fade would overwrite the 0.
    m_animation->stop();
    // Goes through the player so that the skip buttons and the auto-next prompt are updated too.
    m_player.setChromeOpacity(0);
}

// Brings the chrome back to fully opaque after a change of appearance, without a fade and without
// starting the hide timer. The control bar's visibility is left to others, as only the opacity of
// its effect is touched.
void PlayerChrome::resetForAppearance()
{
    const bool fullscreen = m_player.m_fullscreenAppearance;
    m_animation->stop();
    m_hideTimer->stop();
    m_opacity = 1.0;
    for (QGraphicsOpacityEffect *e : {m_topEffect, m_barEffect})
        if (e)
            e->setOpacity(1.0);
    setCursorMode(0);
    m_pointerActive = false;
    if (m_topBand)
        m_topBand->setVisible(fullscreen || m_player.m_config.showTopChrome);
}

// Mode 0 is the arrow, 1 the blank pointer and 2 the given shape; the shape is ignored in the
// other two.
void PlayerChrome::setCursorMode(int mode, Qt::CursorShape shape)
{
    m_cursorMode = mode;
    if (mode == 1) {
        // Override cursors form a stack, so the flag makes sure that one push is matched by one
        // pop even if mode 1 is set twice.
        if (!m_overrideCursorSet) {
            QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
            m_overrideCursorSet = true;
        }
        // The starting point for onCursorPoll() and pointerMoved(), which tell a real move by a
        // changed position.
        m_lastCursorPos = QCursor::pos();
        m_cursorPollTimer->start();
        return;
    }
    if (m_overrideCursorSet) {
        QApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
    }
    m_cursorPollTimer->stop();
    // Set on the player, the surface and the video widget alike, as a child with a cursor of its
    // own does not take its parent's.
    const QCursor cursor(mode == 2 ? shape : Qt::ArrowCursor);
    m_player.setCursor(cursor);
    if (m_player.m_surface)
        m_player.m_surface->setCursor(cursor);
    if (m_player.m_videoWidget)
        m_player.m_videoWidget->setCursor(cursor);
}

// Watches for the pointer while it is blank, by comparing positions, so that waking the chrome
// does not depend on mouse events arriving.
void PlayerChrome::onCursorPoll()
{
    if (m_cursorMode != 1) {
        m_cursorPollTimer->stop();
        return;
    }
    const QPoint now = QCursor::pos();
    if (now == m_lastCursorPos)
        return;
    m_lastCursorPos = now;
    m_pointerActive = true;
    // Also leaves mode 1, which restores the pointer and stops this timer.
    show();
    restartHideTimer();
}

// False only while the pointer is blank and still where it was blanked, which lets a caller
// disregard a mouse event that came without movement.
bool PlayerChrome::pointerMoved() const
{
    return !(m_cursorMode == 1 && QCursor::pos() == m_lastCursorPos);
}

bool PlayerChrome::isCursorOverChrome() const
{
    const Player &p = m_player;
    const QPoint g = QCursor::pos();
    for (const QWidget *w : {static_cast<const QWidget *>(m_topBand), static_cast<const QWidget *>(p.m_controlBar),
                             static_cast<const QWidget *>(p.m_skipBackButton),
                             static_cast<const QWidget *>(p.m_skipForwardButton),
                             static_cast<const QWidget *>(p.m_autoNextButton)}) {
        // Hidden widgets keep their geometry, so visibility is tested too. The global position is
        // mapped into each widget, because rect() is in its own coordinates.
        if (w && w->isVisible() && w->rect().contains(w->mapFromGlobal(g)))
            return true;
    }
    return false;
}

// ---- the player's side -----------------------------------------------------

void Player::setChromeOpacity(double opacity)
{
    m_chrome.setOpacity(opacity);
    for (QGraphicsOpacityEffect *e : {m_skipBackEffect, m_skipForwardEffect})
        if (e)
            e->setOpacity(opacity);
    // After m_chrome.setOpacity(), since the buttons decide by the opacity stored there.
    updateSkipButtons();
    updateAutoNextPrompt();
}

bool Player::isCursorOverChrome() const
{
    return m_chrome.isCursorOverChrome();
}

void Player::setExternalOverlayActive(bool active)
{
    // A repeated report changes nothing and must not hide the chrome or restart its timer.
    if (!m_cards.setExternalOpen(active))
        return;
    if (active) {
        m_chrome.hideNow();
        return;
    }
    m_chrome.show();
    m_chrome.restartHideTimer();
}

void Player::setEdgeCursor(Qt::CursorShape shape)
{
    if (shape == Qt::ArrowCursor)
        m_chrome.setCursorMode(0);
    else
        m_chrome.setCursorMode(2, shape);
}

// ---- what shows with the chrome: skip buttons, seek label, episode chips ----

void Player::updateSkipButtons()
{
    if (!m_skipBackButton || !m_skipForwardButton)
        return;
    // All conditions must hold together: a finite stream longer than 1 with the buttons revealed,
    // and a chrome that is neither faded out nor blocked. blocksChrome() brings in the resume
    // card, which setOpacity() does not look at.
    const bool show = isFinitePresentation() && m_duration > 1 && m_skipRevealed && m_active != 0
        && m_chrome.opacity() > 0.001 && !m_cards.blocksChrome() && !m_cards.isActionMenuOpen();
    for (SeekSkipButton *b : {m_skipBackButton, m_skipForwardButton}) {
        b->setVisible(show);
        if (show)
            b->raise();
    }
}

// Places the time above the seek handle. Without a visible seek bar or a known duration there is
// no handle to point at, and the label stays as it was.
void Player::showSeekTimeLabel(double seconds)
{
    if (!m_seekTimeLabel || !m_controlBar)
        return;
    VlcSeekBar *seek = m_controlBar->seekBar();
    if (!seek || !seek->isVisible() || seek->duration() <= 0)
        return;
    QFont f = typography::font(11, 0, 0);
    // Slightly larger in full screen: 11 * 1.1 rounds to 12 px.
    if (m_fullscreenAppearance)
        f.setPixelSize(int(std::lround(11 * 1.1)));
    m_seekTimeLabel->setFont(f);
    m_seekTimeLabel->setText(m_controlBar->positionText(seconds));
    // The width and height used below must be those of the new text and font.
    m_seekTimeLabel->adjustSize();
    const int lw = m_seekTimeLabel->width();
    const int x = seek->mapTo(this, QPoint(seek->handleX(seconds), 0)).x();
    // Centres the label on the handle but keeps it 4 px inside the player. With a width of 800 and
    // a label of 50, a handle at 790 gives 746 instead of 765, and one at 10 gives -15, which the
    // next step turns into 4.
    int left = std::min(std::max(width() - lw - 4, 4), x - lw / 2);
    if (left < 5)
        left = 4;
    const int top = seek->mapTo(this, QPoint(0, 0)).y() - m_seekTimeLabel->height() - 8;
    m_seekTimeLabel->move(left, top);
    m_seekTimeLabel->show();
    m_seekTimeLabel->raise();
}

// Builds the styles from the current accent and text colours, so it has to run again after a
// change of theme or of full screen.
void Player::applyEpisodeChipStyle()
{
    const QColor accent = theme::parseColor(theme::accent().base);
    const QString chipStyle =
        QStringLiteral("QPushButton {  background: rgba(%1,0.320);  border: none;  border-radius: %2px;  padding: 0 %3px;"
                       "  color: %4;}QPushButton:hover { background: rgba(%1,0.480); }")
            .arg(rgbOf(accent))
            .arg(13)
            .arg(12)
            .arg(theme::palette().videoTextPrimary);
    const QFont chipFont = typography::font(grown(kChipPx, m_fullscreenAppearance), 1, 0);
    for (QPushButton *b : {m_previousEpisodeButton, m_nextEpisodeButton}) {
        if (!b)
            continue;
        b->setStyleSheet(chipStyle);
        b->setFont(chipFont);
    }
    if (m_autoNextButton) {
        // The background stays transparent because AutoNextButton paints its pill before the base
        // class draws the icon and text.
        m_autoNextButton->setStyleSheet(
            QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0 %1px;  color: %2;}")
                .arg(12)
                .arg(theme::palette().textOnAccent));
        m_autoNextButton->setFont(chipFont);
        // The tint is fixed in the pixmap, so the icon follows a new palette only when this runs
        // again.
        m_autoNextButton->setIcon(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/vidstack/next.svg"),
                                                             theme::parseColor(theme::palette().textOnAccent),
                                                             QSize(16, 16))));
    }
}

// Insets the two chips by 8% of the row's width, so a row of 1000 has them 80 from either edge,
// each centred in height. Each is resized first, as its position depends on its size.
void Player::layoutEpisodeChips()
{
    if (!m_episodeRow || !m_previousEpisodeButton || !m_nextEpisodeButton)
        return;
    const int w = m_episodeRow->width();
    const int h = m_episodeRow->height();
    const int x = int(w * 0.08);
    m_previousEpisodeButton->resize(m_previousEpisodeButton->sizeHint());
    m_previousEpisodeButton->move(x, (h - m_previousEpisodeButton->height()) / 2);
    m_nextEpisodeButton->resize(m_nextEpisodeButton->sizeHint());
    m_nextEpisodeButton->move(w - x - m_nextEpisodeButton->width(), (h - m_nextEpisodeButton->height()) / 2);
}

} // namespace player
