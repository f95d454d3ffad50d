/*
 * Offers to resume playback at a saved position, on a card with a counting button and a thin
 * progress bar. offer() stores the position and duration, fills the texts and starts the timer;
 * each tick lowers the count until the card dismisses itself. The timer belongs to a visible card:
 * hiding stops it, and showing the card again goes on from the seconds left. Pressing the button
 * marks the offer as continued, which keeps a later dismiss() from reporting the card as
 * dismissed.
 */
#include "player/overlays/resumeoverlay.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/private/cardparts.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {
constexpr int kCountdownSeconds = 10;
constexpr int kTickMs = 1000;
constexpr int kCloseSize = 24;
constexpr int kButtonHeight = 30;
// Out of 255, so the track is about 15 % opaque.
constexpr int kTrackAlpha = 38;
constexpr int kMinWidth = 320;
constexpr int kMaxWidth = 420;
} // namespace

ResumeProgress::ResumeProgress(QWidget *parent)
    : QWidget(parent)
{
}

void ResumeProgress::setProgress(double progress)
{
    const double v = std::clamp(progress, 0.0, 1.0);
    if (qFuzzyCompare(v, m_progress))
        return;
    m_progress = v;
    update();
}

void ResumeProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double r = height() / 2.0;
    QColor track = theme::parseColor(theme::palette().videoTextPrimary);
    track.setAlpha(kTrackAlpha);
    p.setBrush(track);
    p.drawRoundedRect(QRectF(rect()), r, r);
    // A bar 300 px wide at progress 0.25 gets a fill of 75 px. A fill of one pixel or less is left
    // out, so position 0 shows the bare track.
    const double filled = width() * m_progress;
    if (filled > 1) {
        p.setBrush(theme::parseColor(theme::accent().base));
        p.drawRoundedRect(QRectF(0, 0, filled, height()), r, r);
    }
}

ResumeOverlay::ResumeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("ResumeOverlay"));
    ovui::IconButton *close = makeCloseButton(kCloseSize);
    close->setObjectName(QStringLiteral("resumeClose"));
    // After the dismissal, which the base connected first.
    connect(close, &ovui::IconButton::clicked, this, [this] {
        qCInfo(logger::lcPlayer()) << "resume dismissed";
        m_countdown.stop();
    });
    const detail::OfferCardParts parts = detail::buildOfferCard(this, close);
    m_title = parts.title;
    m_subtitle = parts.subtitle;

    parts.column->addSpacing(4);
    m_progress = new ResumeProgress(this);
    m_progress->setObjectName(QStringLiteral("resumeProgress"));
    m_progress->setFixedHeight(4);
    // Presses on the bar go to the card beneath it.
    m_progress->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden until updateTexts() has a position and duration that give a fraction.
    m_progress->hide();
    parts.column->addWidget(m_progress);
    parts.column->addSpacing(4);

    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("resumeContinue"));
    m_continue->setCursor(Qt::PointingHandCursor);
    // A click on the button leaves the keyboard focus where it was.
    m_continue->setFocusPolicy(Qt::NoFocus);
    m_continue->setFont(typography::semibold13());
    detail::applyOfferButtonMetrics(m_continue, scaled(kButtonHeight));
    detail::addOfferButtonRow(parts.column, m_continue);

    connect(&m_countdown, &QTimer::timeout, this, &ResumeOverlay::onTick);
    connect(m_continue, &QPushButton::clicked, this, &ResumeOverlay::onContinueClicked);

    retranslate();
    theme::onAppearanceChanged(this, [this] {
        detail::applyOfferButtonMetrics(m_continue, scaled(kButtonHeight));
        m_progress->update();
    });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

// Offering again on a visible card puts the count back to 10 but leaves a running timer in its
// current interval, so the first step may then come early.
void ResumeOverlay::offer(double positionSec, double durationSec)
{
    m_position = positionSec;
    m_duration = durationSec;
    // Left set from an earlier offer, it would send dismiss() down the base's path and dismissed()
    // would not be emitted.
    m_continued = false;
    updateTexts();
    m_secondsLeft = kCountdownSeconds;
    updateButtonText();
    show();
    raise();
    // Under a hidden parent the card is still not visible after show(); onShown() then starts the
    // timer.
    if (isVisible() && !m_countdown.isActive())
        m_countdown.start(timerInterval(kTickMs));
}

void ResumeOverlay::setDuration(double durationSec)
{
    if (durationSec <= 1 || qFuzzyCompare(durationSec, m_duration))
        return;
    m_duration = durationSec;
    updateTexts();
}

// Position 600 of 2400 fills the bar to 0.25. With an unknown duration, or a position at or past
// the end, the bar is hidden and the subtitle stands alone; the position loses its fraction, so
// 61.9 reads as 61 seconds.
void ResumeOverlay::updateTexts()
{
    if (!m_subtitle || !m_progress)
        return;
    m_subtitle->setText(tr("You left off at %1.").arg(human::formatDuration(qint64(m_position))));
    if (m_duration > 1 && m_position > 0 && m_duration > m_position) {
        m_progress->setProgress(m_position / m_duration);
        m_progress->show();
    } else {
        m_progress->hide();
    }
}

void ResumeOverlay::updateButtonText()
{
    m_continue->setText(tr("Continue · %1").arg(m_secondsLeft));
}

void ResumeOverlay::retranslate()
{
    m_title->setText(tr("Continue watching?"));
    if (m_position > 0)
        updateTexts();
    updateButtonText();
}

// The button starts at 10, nine ticks take it down to 1, and the tenth reaches 0 and dismisses the
// card instead of showing 0.
void ResumeOverlay::onTick()
{
    --m_secondsLeft;
    if (m_secondsLeft > 0) {
        updateButtonText();
        return;
    }
    qCInfo(logger::lcPlayer()) << "resume offer expired, dismissing";
    m_countdown.stop();
    dismiss();
}

void ResumeOverlay::onContinueClicked()
{
    qCInfo(logger::lcPlayer()) << "resume continue";
    // Set before the signal goes out, so a slot that calls dismiss() straight away does not also
    // cause dismissed().
    m_continued = true;
    m_countdown.stop();
    emit continueRequested();
}

// Only a visible card that was not continued reports dismissed(); the other cases are left to the
// base. The card is hidden first, so slots already find it gone.
void ResumeOverlay::dismiss()
{
    if (!isVisible() || m_continued) {
        OverlayCard::dismiss();
        return;
    }
    hide();
    emit dismissed();
}

QString ResumeOverlay::subtitleText() const
{
    return m_subtitle->text();
}

QString ResumeOverlay::buttonText() const
{
    return m_continue->text();
}

// Fixes the width alone; the height is left to the layout.
void ResumeOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(detail::offerCardWidth(available.width(), uiScale(), kMinWidth, kMaxWidth));
}

// Resumes a count cut short by onHidden(). An expired offer has 0 seconds left and stays stopped.
void ResumeOverlay::onShown()
{
    if (m_secondsLeft > 0 && !m_countdown.isActive())
        m_countdown.start(timerInterval(kTickMs));
}

void ResumeOverlay::onHidden()
{
    m_countdown.stop();
}

void ResumeOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_title->setFont(scaledFont(typography::semibold15()));
    m_subtitle->setFont(scaledFont(typography::regular13()));
    m_continue->setFont(scaledFont(typography::semibold13()));
    detail::applyOfferButtonMetrics(m_continue, scaled(kButtonHeight));
}

void ResumeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player
