/*
 * Builds the control bar drawn over the video: a top area for a caller's widget, an optional seek
 * row, and a row of buttons with a volume slider. The config decides which controls exist or may
 * show, and user input leaves as signals. State flows the other way: the setters store a flag and
 * then rebuild icons, tooltips, visibility or sizes from it, so a flag has to change before its
 * refresh runs. Fullscreen mode is the widest of these flags, feeding button sizes, fonts,
 * margins, gradient strength and the choice of visible buttons. Resizes and layout requests lead
 * to a fitting pass that hides lower-priority controls when the row is too narrow.
 */
#include "player/playercontrolbar.h"

#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/seekbar.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace player {

namespace {

constexpr int kTopAreaHeight = 112;
// Buttons and glyphs grow more than text: a 36 px button becomes 45, while the 13 px time labels
// become 14 (14.3 rounded).
constexpr double kFullscreenFactor = 1.25;
constexpr double kFullscreenTextFactor = 1.1;
constexpr int kLiveEdgeSeconds = 5; // closer than this to live counts as live
// Each button carries its current icon path and its primary flag as dynamic properties, so
// refreshButtonIcon() can work out size, glyph and tint from the button alone.
const char kIconProperty[] = "iconResource";
const char kPrimaryProperty[] = "isPrimary";

QString timeLabelStyle()
{
    return QStringLiteral("color: %1;").arg(theme::palette().videoTextStrong);
}

// HexRgb drops any alpha, so the style sheet gets an opaque #rrggbb value.
QString hex(const QString &colour)
{
    return theme::parseColor(colour).name(QColor::HexRgb);
}

QString goLiveStyle()
{
    const QString base = theme::accent().base;
    // Order matters in the chained arg() calls: the first fills %1 and %2 together, and each later
    // one fills the lowest placeholder left, so the two tens go to the radius (%3) and the side
    // padding (%4), and the hover colour to %5.
    return QStringLiteral("QPushButton { background: %1; border: none; border-radius: %3px; padding: 0 %4px; color: %2; }"
                          "QPushButton:hover { background: %5; }")
        .arg(hex(base), hex(theme::palette().textOnAccent))
        .arg(10)
        .arg(10)
        .arg(theme::parseColor(base).lighter(115).name(QColor::HexRgb));
}

QLabel *makeTimeLabel(QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("00:00"), parent);
    theme::bindStyleSheet(label, timeLabelStyle);
    return label;
}

} // namespace

PlayerControlBar::PlayerControlBar(QWidget *parent)
    : PlayerControlBar(Config{}, parent)
{
}

// Creates the controls, then lays them out, connects them and sets their first visibility.
// refreshIcons() and retranslateUi() dereference several buttons without a null check, so both
// must stay after the makeButton() calls.
PlayerControlBar::PlayerControlBar(const Config &config, QWidget *parent)
    : QFrame(parent)
    , m_config(config)
    , m_currentGradientAlpha(config.gradientAlpha)
{
    setObjectName(QStringLiteral("PlayerControlBar"));
    setFixedHeight(barHeight(m_config, false));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_StyledBackground, false);
    setAutoFillBackground(false);

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setContentsMargins(16, 6, 16, 18);
    m_mainLayout->setSpacing(4);

    m_topArea = new QWidget(this);
    m_topArea->setFixedHeight(kTopAreaHeight);
    m_topArea->setAutoFillBackground(false);
    m_topArea->setAttribute(Qt::WA_TranslucentBackground);
    auto *topLayout = new QHBoxLayout(m_topArea);
    topLayout->setContentsMargins(0, 0, 0, 8);
    topLayout->setSpacing(0);
    topLayout->setAlignment(Qt::AlignBottom);
    m_mainLayout->addWidget(m_topArea);

    // Without a seek row none of these widgets is created. The timeline methods test m_seekBar as
    // the sign that the whole row exists, labels and Go Live button included, so they must be
    // created together.
    if (m_config.showSeekRow) {
        m_seekRow = new QWidget(this);
        m_seekRow->setAutoFillBackground(false);
        m_seekRow->setAttribute(Qt::WA_TranslucentBackground);
        auto *row = new QHBoxLayout(m_seekRow);
        row->setContentsMargins(0, 4, 0, 2);
        row->setSpacing(8);
        m_positionLabel = makeTimeLabel(m_seekRow);
        m_positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_durationLabel = makeTimeLabel(m_seekRow);
        // Needs both labels to exist, since it sets font and width on each of them.
        applyTimeLabelFont();
        m_seekBar = new VlcSeekBar(m_seekRow);
        m_seekBar->setFixedHeight(20);
        m_seekBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        m_seekBar->setEnabled(false);
        m_goLiveButton = new QPushButton(m_seekRow);
        m_goLiveButton->setCursor(Qt::PointingHandCursor);
        m_goLiveButton->setFocusPolicy(Qt::NoFocus);
        m_goLiveButton->setFixedHeight(20);
        m_goLiveButton->setFont(typography::font(13, typography::Semibold, typography::Ui));
        theme::bindStyleSheet(m_goLiveButton, goLiveStyle);
        m_goLiveButton->hide();
        row->addWidget(m_positionLabel);
        row->addWidget(m_seekBar, 1);
        row->addWidget(m_durationLabel);
        row->addWidget(m_goLiveButton);
        // During a drag setPosition() and updateLiveDvr() leave the position label alone, so the
        // text under the user's hand comes from here.
        connect(m_seekBar, &VlcSeekBar::sliderMoved, this, [this](double s) {
            m_positionLabel->setText(positionText(s));
            emit seekMoved(s);
        });
        connect(m_seekBar, &VlcSeekBar::sliderReleased, this, &PlayerControlBar::seekReleased);
        connect(m_goLiveButton, &QPushButton::clicked, this, &PlayerControlBar::goLiveClicked);
        m_mainLayout->addWidget(m_seekRow);
    }

    m_buttonRow = new QWidget(this);
    m_buttonLayout = new QHBoxLayout(m_buttonRow);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(0);

    // The icon path given here also becomes the button's object name, which button() searches for.
    // Changing a path changes that lookup key too.
    m_previous = makeButton(QStringLiteral(":/icons/vidstack/previous.svg"), false);
    m_playPause = makeButton(QStringLiteral(":/icons/vidstack/play.svg"), true);
    m_next = makeButton(QStringLiteral(":/icons/vidstack/next.svg"), false);
    // Restart and stop are the two optional buttons: their pointers are tested before layout,
    // connection and tooltips, and refreshButtonIcon() returns early on null.
    if (m_config.showRestart)
        m_restart = makeButton(QStringLiteral(":/icons/vidstack/replay.svg"), false);
    if (m_config.showStop)
        m_stop = makeButton(QStringLiteral(":/icons/vidstack/stop.svg"), false);
    m_mute = makeButton(QStringLiteral(":/icons/vidstack/volume-high.svg"), false);
    m_audio = makeButton(QStringLiteral(":/icons/vidstack/language.svg"), false);
    m_subtitles = makeButton(QStringLiteral(":/icons/vidstack/subtitles.svg"), false);
    m_cast = makeButton(QStringLiteral(":/icons/cast.svg"), false);
    m_settings = makeButton(QStringLiteral(":/icons/vidstack/settings.svg"), false);
    m_list = makeButton(QStringLiteral(":/icons/list-video.svg"), false);
    m_pip = makeButton(QStringLiteral(":/icons/picture-in-picture.svg"), false);
    m_fullscreen = makeButton(QStringLiteral(":/icons/vidstack/fullscreen.svg"), false);
    // Built for the player's shortcuts and never shown in either row.
    m_speed = makeButton(QStringLiteral(":/icons/gauge.svg"), false);
    m_info = makeButton(QStringLiteral(":/icons/vidstack/info.svg"), false);

    m_volumeSlider = new VlcSeekBar(m_buttonRow);
    m_volumeSlider->setSliderRange(125, 100);
    m_volumeSlider->setFixedSize(98, 20);
    m_volumeSlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The bubble belongs to the bar and sits in no layout, so it can float above the button row.
    // It ignores the mouse so that it does not take events from what lies beneath it.
    m_volumeBubble = new QLabel(this);
    m_volumeBubble->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_volumeBubble->setAlignment(Qt::AlignCenter);
    m_volumeBubble->setFont(typography::font(11, typography::Semibold, typography::Ui));
    theme::bindStyleSheet(m_volumeBubble, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QLabel { background: %1; color: %2; border-radius: %3px; padding: %4px %5px; }")
            .arg(p.videoPanelSolid, p.videoTextPrimary)
            .arg(4)
            .arg(2)
            .arg(8);
    });
    m_volumeBubble->hide();

    // The gaps are separate spacer items, so hiding a button leaves its gap in place.
    // fitButtonRow() relies on this when it adds or subtracts widget widths alone.
    QHBoxLayout *b = m_buttonLayout;
    b->addWidget(m_previous);
    b->addSpacing(8);
    if (m_restart) {
        b->addWidget(m_restart);
        b->addSpacing(8);
    }
    b->addWidget(m_playPause);
    if (m_stop) {
        b->addSpacing(8);
        b->addWidget(m_stop);
    }
    b->addSpacing(8);
    b->addWidget(m_next);
    b->addStretch(1);
    b->addWidget(m_mute);
    b->addSpacing(2);
    b->addWidget(m_volumeSlider);
    b->addSpacing(8);
    b->addWidget(m_audio);
    b->addSpacing(4);
    b->addWidget(m_subtitles);
    b->addSpacing(4);
    b->addWidget(m_cast);
    b->addSpacing(4);
    b->addWidget(m_pip);
    b->addSpacing(4);
    b->addWidget(m_list);
    b->addSpacing(4);
    b->addWidget(m_settings);
    b->addSpacing(4);
    b->addWidget(m_fullscreen);

    connect(m_playPause, &QPushButton::clicked, this, &PlayerControlBar::playPauseClicked);
    if (m_restart)
        connect(m_restart, &QPushButton::clicked, this, &PlayerControlBar::restartClicked);
    if (m_stop)
        connect(m_stop, &QPushButton::clicked, this, &PlayerControlBar::stopClicked);
    connect(m_previous, &QPushButton::clicked, this, &PlayerControlBar::previousClicked);
    connect(m_next, &QPushButton::clicked, this, &PlayerControlBar::nextClicked);
    connect(m_mute, &QPushButton::clicked, this, &PlayerControlBar::muteToggled);
    connect(m_audio, &QPushButton::clicked, this, &PlayerControlBar::audioTracksClicked);
    connect(m_subtitles, &QPushButton::clicked, this, &PlayerControlBar::subtitleTracksClicked);
    connect(m_cast, &QPushButton::clicked, this, &PlayerControlBar::castClicked);
    connect(m_speed, &QPushButton::clicked, this, &PlayerControlBar::speedClicked);
    connect(m_info, &QPushButton::clicked, this, &PlayerControlBar::infoClicked);
    connect(m_settings, &QPushButton::clicked, this, &PlayerControlBar::settingsClicked);
    connect(m_list, &QPushButton::clicked, this, &PlayerControlBar::channelListClicked);
    connect(m_pip, &QPushButton::clicked, this, &PlayerControlBar::pipClicked);
    connect(m_fullscreen, &QPushButton::clicked, this, &PlayerControlBar::fullscreenToggled);
    connect(m_volumeSlider, &VlcSeekBar::sliderMoved, this, &PlayerControlBar::onVolumeSliderMoved);
    // Release stores and reports the final value even if no move came before it, then removes the
    // bubble that onVolumeSliderMoved() put up.
    connect(m_volumeSlider, &VlcSeekBar::sliderReleased, this, [this](double value) {
        m_volume = int(std::lround(value));
        m_volumeSlider->setPosition(value);
        emit volumeChanged(m_volume);
        m_volumeBubble->hide();
    });

    refreshIcons();
    // These three belong to fullscreen; setFullscreenMode() and updateListVisibility() decide when
    // they appear.
    m_previous->hide();
    m_next->hide();
    m_list->hide();
    m_playPause->setVisible(m_config.showPlayPause);
    m_mute->setVisible(m_config.showVolume);
    m_volumeSlider->setVisible(m_config.showVolumeSlider);
    // A button shown or hidden changes what the row needs.
    m_buttonRow->installEventFilter(this);
    m_audio->setVisible(m_config.showAudioTracks);
    m_subtitles->setVisible(m_config.showSubtitles);
    m_cast->setVisible(m_config.showCast);
    m_info->setVisible(m_config.showInfo);
    m_settings->setVisible(m_config.showSettings);
    m_pip->setVisible(m_config.showPip);
    m_fullscreen->setVisible(m_config.showFullscreen);
    // Neither button is added to a layout, so a visible one would sit unplaced on top of the bar.
    // Hiding them last overrides the showInfo setting applied above.
    m_speed->hide();
    m_info->hide();

    m_mainLayout->addWidget(m_buttonRow);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    // A repaint is enough for the background, because gradient() compares the palette colour with
    // the cached one and rebuilds when they differ.
    theme::onAppearanceChanged(this, [this] { update(); });
}

PlayerControlBar::~PlayerControlBar() = default;

// The heights are fixed numbers, not computed from the layout. A change to row heights, margins or
// the top area has to be matched here, in both the windowed and the fullscreen values.
int PlayerControlBar::barHeight(const Config &config, bool fullscreen)
{
    if (fullscreen)
        return config.showSeekRow ? 246 : 214;
    return config.showSeekRow ? 212 : 180;
}

// Finds a button by the icon path it was built with. The object name stays the same when the icon
// changes, so the play button is found under play.svg even while it shows the pause or replay
// icon.
ovui::IconButton *PlayerControlBar::button(const QString &builtIcon) const
{
    return findChild<ovui::IconButton *>(builtIcon);
}

// Buttons start as children of the bar; adding one to the button layout later moves it under the
// button row. The properties must be set before the refresh, which reads the icon path and gives
// up if it is empty.
ovui::IconButton *PlayerControlBar::makeButton(const QString &icon, bool primary)
{
    auto *b = new ovui::IconButton(this);
    b->setVariant(ovui::IconButton::OverVideo);
    b->setObjectName(icon);
    b->setToolTip(QString());
    b->setProperty(kIconProperty, icon);
    b->setProperty(kPrimaryProperty, primary);
    refreshButtonIcon(b);
    return b;
}

// Recomputes size, glyph and tint from the button's properties and the current flags. It has to
// run again after a change of enabled state, mute, casting or fullscreen, as the tint is fixed at
// the time of the call.
void PlayerControlBar::refreshButtonIcon(ovui::IconButton *button)
{
    if (!button)
        return;
    const QString icon = button->property(kIconProperty).toString();
    if (icon.isEmpty())
        return;
    const bool primary = button->property(kPrimaryProperty).toBool();
    double size = primary ? 40 : 36;
    // Icons under /vidstack/ are drawn at 24 and the others at 20, with 4 more for the primary
    // button. The play button is thus 40 with a 28 glyph, and 50 with a 35 glyph in fullscreen.
    double glyph = (icon.contains(QLatin1String("/vidstack/")) ? 24 : 20) + (primary ? 4 : 0);
    if (m_fullscreenMode) {
        size *= kFullscreenFactor;
        glyph *= kFullscreenFactor;
    }
    enum class Tint { Text, Disabled, Warning, Accent };
    // Later tests win: a muted mute button gets the warning tint even when disabled, and an active
    // cast button gets the accent tint in the same way.
    Tint tint = button->isEnabled() ? Tint::Text : Tint::Disabled;
    if (button == m_mute && m_muted)
        tint = Tint::Warning;
    if (button == m_cast && m_castingActive)
        tint = Tint::Accent;
    button->setButtonSize(int(std::lround(size)));
    // The callback captures the tint category, not a colour, so the palette is read each time the
    // callback runs.
    button->setSvgIcon(icon, int(std::lround(glyph)), [tint] {
        const theme::Palette &p = theme::palette();
        switch (tint) {
        case Tint::Disabled: return theme::parseColor(p.videoDisabled);
        case Tint::Warning: return theme::parseColor(p.videoWarning);
        case Tint::Accent: return theme::parseColor(theme::accent().base);
        case Tint::Text: break;
        }
        return theme::parseColor(p.videoText);
    });
}

// Swaps the icon of a button whose picture depends on state. It dereferences the button, so it
// suits those that are created whatever the config says.
void PlayerControlBar::refreshStateIcon(ovui::IconButton *button, const QString &icon)
{
    button->setProperty(kIconProperty, icon);
    refreshButtonIcon(button);
}

// Derives every state-dependent icon from the flags, so a setter can change one flag and call this
// without knowing which buttons it affects. The list may hold null for restart and stop.
void PlayerControlBar::refreshIcons()
{
    for (ovui::IconButton *b : {m_previous, m_next, m_restart, m_stop, m_audio, m_subtitles, m_cast, m_info,
                                m_settings, m_list})
        refreshButtonIcon(b);
    refreshButtonIcon(m_speed);
    refreshStateIcon(m_pip, m_pipActive ? QStringLiteral(":/icons/vidstack/picture-in-picture-exit.svg")
                                        : QStringLiteral(":/icons/picture-in-picture.svg"));
    // Restart mode takes precedence over the paused flag: while it is on, pausing or resuming does
    // not change the icon.
    refreshStateIcon(m_playPause, m_restartMode ? QStringLiteral(":/icons/vidstack/replay.svg")
                                  : m_paused    ? QStringLiteral(":/icons/vidstack/play.svg")
                                                : QStringLiteral(":/icons/vidstack/pause.svg"));
    refreshStateIcon(m_mute, m_muted ? QStringLiteral(":/icons/vidstack/mute.svg")
                                     : QStringLiteral(":/icons/vidstack/volume-high.svg"));
    refreshStateIcon(m_fullscreen, m_fullscreenMode ? QStringLiteral(":/icons/vidstack/fullscreen-exit.svg")
                                                    : QStringLiteral(":/icons/vidstack/fullscreen.svg"));
}

// Also runs on a language change, so texts that depend on state are chosen again from the current
// flags and enabled states. The setters for those states repeat the same choices, and the two
// places must agree.
void PlayerControlBar::retranslateUi()
{
    m_previous->setToolTip(tr("Previous"));
    m_playPause->setToolTip(m_restartMode ? tr("Restart stream") : tr("Play / Pause"));
    m_next->setToolTip(tr("Next"));
    if (m_restart)
        m_restart->setToolTip(tr("Restart stream"));
    if (m_stop)
        m_stop->setToolTip(tr("Stop"));
    m_mute->setToolTip(tr("Mute / Unmute"));
    m_cast->setToolTip(tr("Cast to device"));
    m_speed->setToolTip(tr("Playback speed"));
    m_info->setToolTip(tr("Stream info"));
    m_settings->setToolTip(tr("Settings"));
    m_list->setToolTip(m_config.episodesMode ? tr("Episodes") : tr("Channel list"));
    m_fullscreen->setToolTip(tr("Toggle fullscreen"));
    m_audio->setToolTip(m_audio->isEnabled() ? tr("Audio tracks") : tr("No audio tracks"));
    m_subtitles->setToolTip(m_subtitles->isEnabled() ? tr("Subtitles") : tr("No subtitles"));
    m_pip->setToolTip(m_pipActive ? tr("Exit picture in picture") : tr("Picture in picture"));
    if (m_goLiveButton)
        m_goLiveButton->setText(tr("Go Live"));
}

void PlayerControlBar::setTopWidget(QWidget *widget)
{
    if (!widget)
        return;
    // Reparenting hides a widget in Qt, hence the explicit show() below. It also hands ownership
    // to the top area. The cast is needed because the plain QLayout interface has no addWidget()
    // with stretch and alignment.
    widget->setParent(m_topArea);
    static_cast<QHBoxLayout *>(m_topArea->layout())->addWidget(widget, 1, Qt::AlignBottom);
    widget->show();
}

void PlayerControlBar::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    m_paused = paused;
    refreshIcons();
}

void PlayerControlBar::setRestartMode(bool restart)
{
    if (restart == m_restartMode)
        return;
    m_restartMode = restart;
    refreshIcons();
    m_playPause->setToolTip(restart ? tr("Restart stream") : tr("Play / Pause"));
}

void PlayerControlBar::setMuted(bool muted)
{
    if (muted == m_muted)
        return;
    m_muted = muted;
    refreshIcons();
}

// Moves the slider to a volume set from elsewhere. The slider handlers store m_volume before they
// emit, so a caller that echoes the same value back stops at the comparison here.
void PlayerControlBar::setVolume(int percent)
{
    if (percent == m_volume)
        return;
    m_volume = percent;
    // Signals are blocked so that moving the slider from code cannot come back as volumeChanged.
    // The earlier blocked state is restored, not simply cleared.
    const bool blocked = m_volumeSlider->blockSignals(true);
    m_volumeSlider->setPosition(percent);
    m_volumeSlider->blockSignals(blocked);
}

void PlayerControlBar::setCastingActive(bool active)
{
    if (active == m_castingActive)
        return;
    m_castingActive = active;
    refreshButtonIcon(m_cast);
}

void PlayerControlBar::setAudioTracksAvailable(bool available)
{
    // Must come before the icon refresh, which picks the disabled tint from isEnabled(). The same
    // order holds for subtitles.
    m_audio->setEnabled(available);
    refreshButtonIcon(m_audio);
    m_audio->setToolTip(available ? tr("Audio tracks") : tr("No audio tracks"));
}

void PlayerControlBar::setSubtitlesAvailable(bool available)
{
    m_subtitles->setEnabled(available);
    refreshButtonIcon(m_subtitles);
    m_subtitles->setToolTip(available ? tr("Subtitles") : tr("No subtitles"));
}

void PlayerControlBar::setPipActive(bool active)
{
    if (active == m_pipActive)
        return;
    m_pipActive = active;
    m_pip->setToolTip(active ? tr("Exit picture in picture") : tr("Picture in picture"));
    refreshIcons();
}

// Hides five controls for the small window and brings back on leaving what each was before, so
// buttons already hidden by config or mode do not appear. The early return keeps a repeated call
// from recording the hidden state as the one to restore.
void PlayerControlBar::setPipMode(bool pip)
{
    if (pip == m_pipMode)
        return;
    m_pipMode = pip;
    if (pip) {
        m_hiddenForPip.clear();
        for (QWidget *w : {static_cast<QWidget *>(m_previous), static_cast<QWidget *>(m_next),
                           static_cast<QWidget *>(m_info), static_cast<QWidget *>(m_settings),
                           static_cast<QWidget *>(m_fullscreen)}) {
            // isHidden() reports the widget's own flag. isVisible() would also be false while a
            // parent is hidden, and the button would then stay hidden after the mode ends.
            m_hiddenForPip.insert(w, !w->isHidden());
            w->hide();
        }
    } else {
        for (auto it = m_hiddenForPip.cbegin(); it != m_hiddenForPip.cend(); ++it)
            it.key()->setVisible(it.value());
        m_hiddenForPip.clear();
    }
}

// The list button needs fullscreen plus a reason to exist: either the channel list is configured,
// or episodes mode is on and episodes are available.
void PlayerControlBar::updateListVisibility()
{
    m_list->setVisible((m_config.showChannelList || (m_config.episodesMode && m_episodesAvailable)) &&
                       m_fullscreenMode);
}

void PlayerControlBar::setEpisodesAvailable(bool available)
{
    if (available == m_episodesAvailable)
        return;
    m_episodesAvailable = available;
    updateListVisibility();
}

void PlayerControlBar::applyTimeLabelFont()
{
    QFont font = typography::font(13, typography::Regular, typography::Mono);
    if (m_fullscreenMode)
        font = typography::font(int(std::lround(13 * kFullscreenTextFactor)), typography::Regular, typography::Mono);
    // Both labels get the width of the longest expected text, so the seek bar between them does
    // not shift as digits or a minus sign come and go.
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("-00:00:00"));
    for (QLabel *l : {m_positionLabel, m_durationLabel}) {
        l->setFont(font);
        l->setFixedWidth(width);
    }
}

// The flag is stored first because the icon, font, list and margin helpers below all read it.
// Gradient strength and bar height are then switched to match.
void PlayerControlBar::setFullscreenMode(bool fullscreen)
{
    if (fullscreen == m_fullscreenMode)
        return;
    m_fullscreenMode = fullscreen;
    refreshIcons();
    if (m_seekBar) {
        m_seekBar->setFixedHeight(fullscreen ? 22 : 20);
        applyTimeLabelFont();
    }
    m_previous->setVisible(m_config.showPrevNext && fullscreen);
    m_next->setVisible(m_config.showPrevNext && fullscreen);
    updateListVisibility();
    m_currentGradientAlpha = fullscreen ? m_config.fullscreenGradientAlpha : m_config.gradientAlpha;
    const int side = fullscreen ? 48 : 16;
    m_mainLayout->setContentsMargins(side, 6, side, fullscreen ? 38 : 18);
    setFixedHeight(barHeight(m_config, fullscreen));
    // The extra margin depends on the mode as well as the width, so it is recomputed here and not
    // left to a resize.
    updateSideMargins();
    update();
}

// In fullscreen the buttons sit about 8% of the width from each edge, of which the main layout
// already supplies 48. At a width of 1920 that is 154, so 106 is added here; at 600 it is 48, so
// nothing is added.
void PlayerControlBar::updateSideMargins()
{
    int m = 0;
    if (m_fullscreenMode) {
        const int n = int(std::lround(width() * 0.08));
        m = n > 48 ? n - 48 : 0;
    }
    // Skipping an unchanged margin avoids a needless layout pass.
    if (m != m_buttonLayout->contentsMargins().left())
        m_buttonLayout->setContentsMargins(m, 0, m, 0);
}

void PlayerControlBar::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Margins come first, since fitButtonRow() measures a row minimum that includes them.
    updateSideMargins();
    fitButtonRow();
}

bool PlayerControlBar::eventFilter(QObject *watched, QEvent *event)
{
    // A layout request arrives when a child is shown, hidden or resized. The event is passed on,
    // so the row still does its own layout.
    if (watched == m_buttonRow && event->type() == QEvent::LayoutRequest)
        fitButtonRow();
    return QFrame::eventFilter(watched, event);
}

// A row too narrow for every control would lay them over each other: the
// volume slider gives way first (the mute button, the wheel and the keys
// still set the volume), then casting, then picture-in-picture; each comes
// back once there is room.
void PlayerControlBar::fitButtonRow()
{
    const struct {
        QWidget *control;
        bool wanted;
    } order[] = {
        {m_volumeSlider, m_config.showVolumeSlider},
        {m_cast, m_config.showCast},
        {m_pip, m_config.showPip},
    };
    // Controls with a fixed size report it as their minimum width; the others fall back to the
    // size hint.
    const auto widthOf = [](const QWidget *w) {
        return w->minimumWidth() > 0 ? w->minimumWidth() : w->minimumSizeHint().width();
    };
    const QMargins outer = m_mainLayout->contentsMargins();
    const int room = width() - outer.left() - outer.right();
    // What the row needs with every wanted control shown.
    int need = m_buttonLayout->minimumSize().width();
    // The layout's minimum leaves out hidden widgets, so wanted ones are added back. The total
    // then does not depend on what is currently hidden, and the further layout request caused by
    // showing or hiding a control reaches the same answer instead of flickering.
    for (const auto &entry : order) {
        if (entry.wanted && entry.control->isHidden())
            need += widthOf(entry.control);
    }
    // Each control dropped lowers the need before the next is judged. With a need of 700 and room
    // for 600, the 98 wide slider goes (602), a 36 wide cast button goes (566), and
    // picture-in-picture stays.
    for (const auto &entry : order) {
        if (!entry.wanted)
            continue;
        const bool keep = need <= room;
        if (!keep)
            need -= widthOf(entry.control);
        // True when the wanted state differs from the current one: keep but hidden, or drop but
        // shown. Other controls are left alone, so a settled row causes no new layout request.
        if (keep == entry.control->isHidden())
            entry.control->setVisible(keep);
    }
}

// The mode decides which updates are accepted: updateProgramme() works in mode 0, updateLiveDvr()
// in mode 2, and setLiveElapsed() in any mode but 0. Mode 1 marks the seek bar as live. The Go
// Live button is hidden until one of the updates shows it again.
void PlayerControlBar::setSeekMode(int mode)
{
    m_seekMode = mode;
    if (!m_seekBar)
        return;
    m_seekRow->setVisible(m_config.showSeekRow);
    m_seekBar->setLive(mode == 1);
    m_goLiveButton->hide();
    m_durationLabel->show();
    if (mode != 0) {
        m_positionLabel->setText(QStringLiteral("00:00"));
        m_durationLabel->setText(QStringLiteral("00:00"));
    }
}

void PlayerControlBar::setDuration(double seconds)
{
    if (!m_seekBar)
        return;
    m_durationLabel->setText(formatPlaybackTime(seconds));
    m_seekBar->setDuration(seconds);
}

void PlayerControlBar::setPosition(double seconds)
{
    // While the user drags, playback updates are dropped so that the handle and label do not jump
    // back.
    if (!m_seekBar || m_seekBar->isDragging())
        return;
    m_positionLabel->setText(formatPlaybackTime(seconds));
    m_seekBar->setPosition(seconds);
}

void PlayerControlBar::setLiveElapsed(double seconds)
{
    if (!m_seekBar || m_seekMode == 0 || m_seekBar->isDragging())
        return;
    m_positionLabel->setText(formatPlaybackTime(seconds));
}

// Maps a live window onto the seek bar, with the live edge at its right end. For a 3600 s window
// and 90 s behind, the handle goes to 3510, the label shows minus 90 s in time format, and Go Live
// appears. At 4 s behind it counts as live and the label shows the watched time.
void PlayerControlBar::updateLiveDvr(double windowSec, double behindSec, double watchedSec)
{
    if (m_seekMode != 2 || !m_seekBar)
        return;
    // The length is updated even during a drag, because positionText() measures the distance to
    // live from the bar's duration.
    m_seekBar->setDuration(windowSec);
    if (m_seekBar->isDragging())
        return;
    m_seekBar->setPosition(windowSec - behindSec);
    const bool atLive = behindSec < kLiveEdgeSeconds;
    m_positionLabel->setText(atLive ? formatPlaybackTime(watchedSec)
                                    : QStringLiteral("-%1").arg(formatPlaybackTime(behindSec)));
    m_durationLabel->setVisible(atLive);
    if (atLive)
        m_durationLabel->setText(QStringLiteral("00:00"));
    m_goLiveButton->setVisible(!atLive);
}

// Shows a programme with a known length in mode 0. Go Live stays visible here whatever the
// position is.
void PlayerControlBar::updateProgramme(double lengthSec, double positionSec)
{
    if (m_seekMode != 0 || !m_seekBar)
        return;
    setDuration(lengthSec);
    setPosition(positionSec);
    m_durationLabel->show();
    m_goLiveButton->show();
}

// Text for a position being dragged. In mode 2 it becomes the distance to the live edge: with a
// duration of 3600, dragging to 3500 gives minus 100 s, and 3597 gives 00:00 because 3 is under
// the live threshold.
QString PlayerControlBar::positionText(double seconds) const
{
    if (m_seekMode == 2 && m_seekBar) {
        const double behind = m_seekBar->duration() - seconds;
        if (behind < kLiveEdgeSeconds)
            return QStringLiteral("00:00");
        return QStringLiteral("-%1").arg(formatPlaybackTime(behind));
    }
    return formatPlaybackTime(seconds);
}

void PlayerControlBar::resetTimeline()
{
    if (!m_config.showSeekRow || !m_seekBar)
        return;
    m_positionLabel->setText(QStringLiteral("00:00"));
    m_durationLabel->setText(QStringLiteral("00:00"));
    m_durationLabel->show();
    m_goLiveButton->hide();
    m_seekBar->resetPlayback();
}

void PlayerControlBar::onVolumeSliderMoved(double value)
{
    m_volume = int(std::lround(value));
    emit volumeChanged(m_volume);
    m_volumeBubble->setText(QStringLiteral("%1%").arg(m_volume));
    // The bubble has to take the size of its new text before its height is used to place it 4 px
    // above the slider.
    m_volumeBubble->adjustSize();
    // The slider lives in the button row and the bubble in the bar, so the position is translated
    // into the bar's coordinates.
    const QPoint topLeft = m_volumeSlider->mapTo(this, QPoint(0, 0));
    m_volumeBubble->move(topLeft.x(), topLeft.y() - 4 - m_volumeBubble->height());
    m_volumeBubble->show();
    m_volumeBubble->raise();
}

// Returns the cached background, rebuilt when the size, strength, colour or screen scale has
// changed, so ordinary repaints just copy a pixmap. A new input to the drawing must be added to
// this comparison, or old pixels would stay.
const QPixmap &PlayerControlBar::gradient()
{
    const QString colour = theme::palette().videoBase;
    const qreal dpr = devicePixelRatioF();
    if (m_gradientCache.isNull() || m_gradientSize != size() || m_gradientAlpha != m_currentGradientAlpha ||
        m_gradientColour != colour || !qFuzzyCompare(m_gradientCache.devicePixelRatio(), dpr)) {
        m_gradientSize = size();
        m_gradientAlpha = m_currentGradientAlpha;
        m_gradientColour = colour;
        // The pixmap is allocated in device pixels and then given the ratio, so painting below
        // uses logical coordinates and stays sharp on scaled screens.
        m_gradientCache = QPixmap(size() * dpr);
        m_gradientCache.setDevicePixelRatio(dpr);
        m_gradientCache.fill(Qt::transparent);
        QPainter p(&m_gradientCache);
        QLinearGradient g(QPointF(0, 0), QPointF(0, height()));
        const QColor base = theme::parseColor(colour);
        // The 29 stops approximate a curve that stays faint near the top and thickens towards the
        // bottom. Halfway down, 0.5 to the power 1.9 is about 0.27, so a strength of 200 gives an
        // alpha of 54 there, where a straight ramp would give 100.
        for (int i = 0; i <= 28; ++i) {
            const double t = i / 28.0;
            QColor c = base;
            c.setAlpha(int(std::lround(std::pow(t, 1.9) * m_currentGradientAlpha)));
            g.setColorAt(t, c);
        }
        p.fillRect(QRect(QPoint(0, 0), size()), g);
    }
    return m_gradientCache;
}

void PlayerControlBar::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.drawPixmap(0, 0, gradient());
}

} // namespace player
