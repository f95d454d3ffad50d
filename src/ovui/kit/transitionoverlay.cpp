/*
 * Covers its parent with a translucent scrim and a centred spinner, and takes them away with a
 * fade. Going up cancels a fade that is running or waiting, while both ways of leaving end in
 * runFade, whose animation drives m_opacity down to 0 and then calls finishFade. The window's
 * overlay count and the application's cursor override are each guarded by a flag, so showing the
 * overlay repeatedly is undone by a single finishFade.
 */
#include "ovui/kit/transitionoverlay.h"

#include "ovui/kit/private/painting.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/windowchrome.h"
#include "theme/theme.h"

#include <QApplication>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace ovui {

TransitionOverlay::TransitionOverlay(const QString &, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TransitionOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    auto *col = new QVBoxLayout(this);
    col->addStretch();
    m_spinner = new Spinner(this, 40);
    m_spinner->setLineWidth(3);
    col->addWidget(m_spinner, 0, Qt::AlignHCenter);
    col->addStretch();
    theme::onAppearanceChanged(this, [this] {
        m_spinner->setColor(theme::accentColor());
        update();
    });
    m_spinner->setColor(theme::accentColor());
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(150);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_opacity = v.toDouble();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, &TransitionOverlay::finishFade);
    // One timer for every delayed fade, so showNow can cancel it.
    m_later.setSingleShot(true);
    m_later.setInterval(500);
    connect(&m_later, &QTimer::timeout, this, [this] {
        m_fadePending = false;
        runFade();
    });
    hide();
}

TransitionOverlay::~TransitionOverlay()
{
    // The override cursor belongs to the application, so it would outlive an overlay destroyed
    // while it is up.
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
}

void TransitionOverlay::showNow()
{
    // Stopping an animation before its end does not emit finished, so finishFade cannot hide the
    // overlay being shown here.
    m_fade->stop();
    m_later.stop();
    m_fadePending = false;
    m_opacity = 1;
    if (!m_overlayRaised) {
        m_overlayRaised = true;
        platform::setOverlayActive(this, true);
    }
    if (!m_cursorOverridden) {
        m_cursorOverridden = true;
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    m_spinner->show();
    m_spinner->start();
    show();
    raise();
    update();
}

void TransitionOverlay::fadeOut()
{
    if (isHidden())
        return;
    m_later.stop();
    m_fadePending = false;
    runFade();
}

void TransitionOverlay::fadeOutLater()
{
    if (isHidden() || m_fadePending)
        return;
    m_fadePending = true;
    m_later.start();
}

void TransitionOverlay::setText(const QString &) {}

void TransitionOverlay::runFade()
{
    if (isHidden())
        return;
    m_spinner->stop();
    m_spinner->hide();
    m_fade->stop();
    // Starting from the current opacity lets a fade restarted at 0.4 go on from 0.4 instead of
    // jumping back to 1.
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void TransitionOverlay::finishFade()
{
    hide();
    if (m_overlayRaised) {
        m_overlayRaised = false;
        platform::setOverlayActive(this, false);
    }
    if (m_cursorOverridden) {
        m_cursorOverridden = false;
        QApplication::restoreOverrideCursor();
    }
}

void TransitionOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    QColor scrim = theme::parseColor(theme::palette().scrim);
    // The theme's alpha is scaled, not replaced: a scrim of alpha 0.6 at opacity 0.5 is painted at
    // 0.3.
    scrim.setAlphaF(float(scrim.alphaF() * m_opacity));
    p.fillRect(rect(), scrim);
}

} // namespace ovui
