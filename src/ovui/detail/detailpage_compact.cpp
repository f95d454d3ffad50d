/*
 * Switches the page between its full form and the pill, and slides the minimise button in.
 * setMinimized records the new state, swaps the visible widgets and then either fills the pill and
 * starts its timer, or stops that timer and gives a hosted player its picture back. The update
 * methods pass player state, position and cover on to the pill, casting m_compactHeader to the
 * type that buildCompactHeader created. Showing the button runs a slide and a fade side by side,
 * while hiding it stops both and jumps to the end.
 */
#include "ovui/detail/detailpage.h"

#include "ovui/detail/compactheader.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "player/player.h"

#include <QGraphicsOpacityEffect>
#include <QLayout>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

// Compact mode: the page shrinks to the pill (DetailCompactHeader) while the
// hosted player keeps its sound, and the minimise button slides in while a
// stream is active.
namespace ovui {

namespace {

constexpr int kMinimizeSize = 36;
constexpr int kMinimizeSlide = 48; // px the button travels down into the bar
constexpr int kMinimizeMs = 200;

// Null reads as inactive, so setMinimized can call this without checking m_player first.
bool isActive(const player::Player *p)
{
    if (!p)
        return false;
    const player::Player::PlaybackState s = p->state();
    return s == player::Player::Connecting || s == player::Player::Playing || s == player::Player::Paused ||
           s == player::Player::Buffering;
}

} // namespace

// Creates the pill hidden and keeps pointers to its parts for the rest of the page. Without a
// layout the pill is still the page's child, but nothing sizes or places it.
void DetailPage::buildCompactHeader(QLayout *pageLayout)
{
    auto *header = new DetailCompactHeader(this);
    header->hide();
    m_compactHeader = header;
    m_compactTitle = header->titleLabel();
    m_compactSubtitle = header->subtitleLabel();
    m_compactProgress = header->progressBar();
    m_compactIndicator = header->indicator();
    m_compactPoster = header->poster();
    // No confirmation from the pill: the host takes the page down at once.
    connect(header, &DetailCompactHeader::closeRequested, this, &DetailPage::backRequested);
    connect(header, &DetailCompactHeader::restoreRequested, this, &DetailPage::restoreRequested);
    connect(header, &DetailCompactHeader::moved, this, &DetailPage::pillMoved);
    if (pageLayout)
        pageLayout->addWidget(header);
}

void DetailPage::setMinimized(bool on)
{
    // Comes before the no-change test, so the build is completed even when the state stays as it
    // is.
    completeBuild();
    if (on == m_minimized)
        return;
    // Set before the rest, because updateCompactIndicator and updateCompactProgress hand this
    // field to the pill.
    m_minimized = on;
    if (m_player)
        m_player->setEndedOverlaySuppressed(on);
    applyPageStyle();
    if (m_topBar)
        m_topBar->setVisible(!on);
    if (m_stack)
        m_stack->setVisible(!on);
    if (m_compactHeader)
        m_compactHeader->setVisible(on);
    // The pill gets the page's whole area, edge to edge; the full form has its margins restored.
    if (layout())
        layout()->setContentsMargins(on ? QMargins() : QMargins(16, 12, 16, 16));
    // A player in picture-in-picture or full screen keeps its picture.
    const bool hosted = m_player && isPlayerHosted();
    auto *header = static_cast<DetailCompactHeader *>(m_compactHeader);

    if (on) {
        QString title;
        // An active stream gives its own title, which may differ from the row the panel shows.
        // Otherwise the row's name is used, and without a panel the title is empty.
        if (isActive(m_player) && !m_nowPlayingTitle.isEmpty())
            title = m_nowPlayingTitle;
        else if (m_contentPanel)
            title = m_contentPanel->currentRow().name;
        if (header)
            header->setTitle(title);
        // loadCover calls updateCompactPoster itself, at once and again when a fetched image
        // arrives, so the direct call is needed only without a panel.
        if (m_contentPanel)
            loadCover(m_mode == 1 ? m_contentPanel->seriesCoverUrl() : m_contentPanel->movieCoverUrl());
        else
            updateCompactPoster();
        if (hosted)
            m_player->setVideoHidden(true);
        // Both are brought up to date here, so the pill starts out right before its timer has
        // fired.
        updateCompactProgress();
        updateCompactIndicator();
        if (m_compactTimer)
            m_compactTimer->start();
        return;
    }

    if (m_compactTimer)
        m_compactTimer->stop();
    if (m_compactProgress)
        m_compactProgress->hide();
    if (m_compactIndicator)
        m_compactIndicator->hide();
    // hosted is worked out anew on each call, so a player that has left the page since it was
    // minimised is not touched here.
    if (hosted) {
        m_player->setVideoHidden(false);
        m_player->reattachRender();
        m_player->repaintVideo();
        m_player->scheduleBufferingResync();
    }
    fitInlinePlayer();
    if (isActive(m_player)) {
        // Waits for the next turn of the event loop, by which time the page may be minimised again
        // or the stream over, hence the repeated tests. hideMinimizeButton clears the shown flag,
        // so the flag has to be set after it and not before.
        QTimer::singleShot(0, this, [this] {
            if (m_minimized || !isActive(m_player))
                return;
            hideMinimizeButton();
            m_minimizeButtonShown = true;
            showMinimizeButton();
        });
    }
}

void DetailPage::updateCompactIndicator()
{
    auto *header = static_cast<DetailCompactHeader *>(m_compactHeader);
    if (!header || !m_player)
        return;
    header->updateIndicator(m_minimized, int(m_player->state()));
}

void DetailPage::updateCompactProgress()
{
    auto *header = static_cast<DetailCompactHeader *>(m_compactHeader);
    if (!header || !m_player)
        return;
    header->updateProgress(m_minimized, int(m_player->state()), m_player->position(), m_player->duration());
}

// prepareForOpen empties m_cover and calls this, so a null image is passed on too and takes the
// place of the previous title's cover.
void DetailPage::updateCompactPoster()
{
    if (auto *header = static_cast<DetailCompactHeader *>(m_compactHeader))
        header->setCover(m_cover);
}

// Starts the slide and fade from zero on each call, even in the middle of an earlier run. It
// leaves m_minimizeButtonShown to the caller.
void DetailPage::showMinimizeButton()
{
    if (!m_minimizeHolder || !m_minimizeButton)
        return;
    if (m_minimizeSlide)
        m_minimizeSlide->stop();
    if (m_minimizeFade)
        m_minimizeFade->stop();
    // Zero height before show(), so the top bar does not jump to full size ahead of the slide.
    m_minimizeHolder->setFixedHeight(0);
    m_minimizeHolder->show();
    m_minimizeButton->move(0, -kMinimizeSlide);
    m_minimizeButton->show();
    m_minimizeButton->raise();
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect());
    // The button owns its effect, so one from an earlier run is found and reused. A new one is
    // made only when there is none or it is of another kind.
    if (!effect) {
        effect = new QGraphicsOpacityEffect(m_minimizeButton);
        m_minimizeButton->setGraphicsEffect(effect);
    }
    effect->setOpacity(0);

    // Deleting the old animation also removes its valueChanged connection, so no step is handled
    // twice. On the first run the pointer is null and delete does nothing.
    delete m_minimizeSlide;
    m_minimizeSlide = new QVariantAnimation(this);
    m_minimizeSlide->setDuration(kMinimizeMs);
    m_minimizeSlide->setEasingCurve(QEasingCurve::OutCubic);
    m_minimizeSlide->setStartValue(0.0);
    m_minimizeSlide->setEndValue(1.0);
    // v runs from 0 to 1 and drives height and offset together: at 0.5 the holder is 18 px high
    // and the button sits at -24, at 1 they reach 36 and 0.
    connect(m_minimizeSlide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double v = value.toDouble();
        m_minimizeHolder->setFixedHeight(int(std::lround(kMinimizeSize * v)));
        m_minimizeButton->move(0, int(std::lround((v - 1) * kMinimizeSlide)));
        // The holder's size changes at each step, so the layouts are told to measure again and the
        // bar grows along with the button.
        m_minimizeHolder->updateGeometry();
        if (m_topBar && m_topBar->layout())
            m_topBar->layout()->invalidate();
    });
    m_minimizeSlide->start();

    // Same length and curve as the slide, so the two end together.
    delete m_minimizeFade;
    m_minimizeFade = new QPropertyAnimation(effect, "opacity", this);
    m_minimizeFade->setDuration(kMinimizeMs);
    m_minimizeFade->setEasingCurve(QEasingCurve::OutCubic);
    m_minimizeFade->setStartValue(0.0);
    m_minimizeFade->setEndValue(1.0);
    m_minimizeFade->start();
}

// Goes straight to the hidden state. A run stopped halfway would leave the button displaced and
// half transparent, so position and opacity are set to their final values. The flag is cleared
// even when the widgets do not exist.
void DetailPage::hideMinimizeButton()
{
    m_minimizeButtonShown = false;
    if (m_minimizeSlide)
        m_minimizeSlide->stop();
    if (m_minimizeFade)
        m_minimizeFade->stop();
    if (!m_minimizeHolder || !m_minimizeButton)
        return;
    m_minimizeButton->move(0, 0);
    m_minimizeButton->show();
    if (auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_minimizeButton->graphicsEffect()))
        effect->setOpacity(1);
    m_minimizeHolder->hide();
    m_minimizeHolder->setFixedHeight(0);
}

bool DetailPage::compactHeaderEvent(QEvent *)
{
    // The pill handles its own presses, drags and releases.
    return false;
}

} // namespace ovui
