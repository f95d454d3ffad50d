/*
 * Timer ticks move a phase between 0 and 1, painting turns it into the position of an accent
 * segment, and stopping keeps it, so the next start resumes mid-sweep.
 */
#include "ovui/detail/marqueeline.h"

#include "theme/palette.h"
#include "theme/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace ovui {

MarqueeLine::MarqueeLine(QWidget *parent)
    : QWidget(parent)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &MarqueeLine::advance);
}

void MarqueeLine::start()
{
    if (!m_timer.isActive())
        m_timer.start();
}

void MarqueeLine::stop()
{
    m_timer.stop();
}

void MarqueeLine::advance()
{
    m_phase += kStep;
    if (m_phase > 1)
        m_phase -= 1;
    update();
}

void MarqueeLine::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = rect();
    QPainterPath clip;
    clip.addRoundedRect(r, r.height() / 2, r.height() / 2);
    p.setClipPath(clip);
    p.fillRect(r, theme::parseColor(theme::palette().border));
    const double d = 0.35 * r.width();
    // Starts and ends the segment just out of sight: at 200 px wide, d is 70 and x runs from -70
    // to 200.
    const double x = (r.width() + d) * m_phase - d;
    p.fillRect(QRectF(x, 0, d, r.height()), theme::accentColor());
}

} // namespace ovui
