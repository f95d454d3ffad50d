#include "player/overlays/resumeoverlay.h"

#include "ovui/kit/iconbutton.h"
#include "theme/palette.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {
constexpr int kCountdownSeconds = 10;

QString clock(double seconds)
{
    const qint64 s = qint64(std::max(0.0, seconds));
    const QChar zero(u'0');
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg((s % 3600) / 60, 2, 10, zero).arg(s % 60, 2, 10, zero);
    return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, zero);
}
} // namespace

ResumeProgress::ResumeProgress(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(4);
}

void ResumeProgress::setProgress(double progress)
{
    m_progress = std::clamp(progress, 0.0, 1.0);
    update();
}

void ResumeProgress::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::parseColor(theme::palette().videoFill));
    p.drawRoundedRect(rect(), 2, 2);
    p.setBrush(theme::parseColor(theme::accent().base));
    p.drawRoundedRect(QRectF(0, 0, width() * m_progress, height()), 2, 2);
}

ResumeOverlay::ResumeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("ResumeOverlay"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 14, 14, 16);
    column->setSpacing(8);
    auto *header = new QHBoxLayout;
    auto *title = new QLabel(tr("Continue watching?"), this);
    title->setFont(typography::font(14, 1, 0));
    title->setStyleSheet(overlayPrimaryLabelStyle());
    header->addWidget(title, 1);
    header->addWidget(makeCloseButton(26));
    column->addLayout(header);
    m_subtitle = new QLabel(this);
    m_subtitle->setStyleSheet(overlaySecondaryLabelStyle());
    column->addWidget(m_subtitle);
    m_progress = new ResumeProgress(this);
    column->addWidget(m_progress);
    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("ResumeContinueButton"));
    m_continue->setFixedHeight(32);
    m_continue->setStyleSheet(overlayAccentButtonStyle(8));
    column->addWidget(m_continue, 0, Qt::AlignRight);
    connect(m_continue, &QPushButton::clicked, this, [this] {
        m_continued = true;
        m_countdown->stop();
        emit continueRequested();
    });
    m_countdown = new QTimer(this);
    m_countdown->setInterval(1000);
    connect(m_countdown, &QTimer::timeout, this, &ResumeOverlay::tick);
    setFixedWidth(340);
    hide();
}

void ResumeOverlay::offer(double positionSec, double durationSec)
{
    m_position = positionSec;
    m_duration = durationSec;
    m_continued = false;
    m_secondsLeft = kCountdownSeconds;
    refresh();
    show();
    raise();
    m_countdown->start();
}

void ResumeOverlay::setDuration(double durationSec)
{
    if (durationSec <= 1 || qFuzzyCompare(durationSec, m_duration))
        return;
    m_duration = durationSec;
    refresh();
}

void ResumeOverlay::refresh()
{
    m_subtitle->setText(tr("You stopped at %1").arg(clock(m_position)));
    m_progress->setProgress(m_duration > 0 ? m_position / m_duration : 0);
    m_continue->setText(tr("Continue · %1").arg(m_secondsLeft));
}

void ResumeOverlay::tick()
{
    if (--m_secondsLeft <= 0) {
        dismiss();
        return;
    }
    refresh();
}

void ResumeOverlay::dismiss()
{
    const bool wasVisible = isVisible();
    m_countdown->stop();
    hide();
    if (wasVisible && !m_continued)
        emit dismissed();
}

void ResumeOverlay::onHidden()
{
    m_countdown->stop();
}

void ResumeOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(std::clamp(available.width() - 32, 200, scaled(340)));
    adjustSize();
}

void ResumeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(224, 58);
}

} // namespace player
