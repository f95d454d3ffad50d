/*
 * Draws a video frame with its time label and, on a click, calls back with the frame's position.
 * setFrame supplies the picture and makes the cell ready, which hovering and clicking both
 * require; setFailed only marks it as failed. Painting looks for a picture first, then for the
 * failure mark, and otherwise draws a placeholder icon, so a picture already held wins over a
 * later failure.
 */
#include "ovui/detail/scenecell.h"

#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ovui {

SceneCell::SceneCell(QWidget *parent)
    : QWidget(parent)
{
    // Lets the parent show through at the corners that the rounded clip in paintEvent leaves
    // unpainted.
    setAttribute(Qt::WA_TranslucentBackground);
}

SceneCell::~SceneCell() = default;

void SceneCell::setFrame(const QImage &image, qint64 positionMs, const QString &timeLabel)
{
    m_image = image;
    // paintEvent compares only the size of this cached pixmap, so without the reset a new image
    // would not replace the old one on screen.
    m_scaled = QPixmap();
    m_positionMs = positionMs;
    m_failed = false;
    m_ready = true;
    m_timeLabel = timeLabel;
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Play from %1").arg(timeLabel));
    update();
}

void SceneCell::setFailed(qint64 positionMs, const QString &timeLabel)
{
    m_failed = true;
    m_positionMs = positionMs;
    m_timeLabel = timeLabel;
    update();
}

void SceneCell::setPlayCallback(PlayCallback callback)
{
    m_play = std::move(callback);
}

void SceneCell::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the cell calls nothing, so a press can be dragged off to cancel it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_ready && m_play) {
        const PlayCallback play = m_play; // it may end the dialog that owns this cell
        // The position is read before the call, and no member is touched after it.
        play(m_positionMs);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void SceneCell::enterEvent(QEnterEvent *event)
{
    if (m_ready) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void SceneCell::leaveEvent(QEvent *event)
{
    if (m_hovered) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void SceneCell::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF r = rect();
    QPainterPath clip;
    clip.addRoundedRect(r, 8, 8);
    p.setClipPath(clip);
    p.fillRect(r, theme::parseColor(pal.surfaceHover));
    const QPointF c = r.center();

    if (!m_image.isNull()) {
        const qreal dpr = devicePixelRatioF();
        const QSize physical = (size() * dpr);
        // The scaled copy is reused until the cell's size or the screen's pixel ratio changes,
        // which spares hover repaints the smooth scaling.
        if (m_scaled.isNull() || m_scaled.size() != physical) {
            // Fills the cell and crops the overhang evenly: for 160 x 90 at ratio 2, a 640 x 480
            // image becomes 320 x 240 and loses 30 rows at the top and 30 at the bottom.
            const QImage scaled = m_image.scaled(physical, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
            m_scaled = QPixmap::fromImage(scaled.copy((scaled.width() - physical.width()) / 2,
                                                      (scaled.height() - physical.height()) / 2, physical.width(),
                                                      physical.height()));
            // Without the ratio the pixmap would be drawn at its physical size, twice too large at
            // ratio 2.
            m_scaled.setDevicePixelRatio(dpr);
        }
        p.drawPixmap(QPointF(0, 0), m_scaled);
    } else if (m_failed) {
        QPen pen(theme::parseColor(pal.textSubtle), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        p.setPen(pen);
        p.drawLine(c + QPointF(-7, -7), c + QPointF(7, 7));
        p.drawLine(c + QPointF(-7, 7), c + QPointF(7, -7));
    } else {
        // About a fifth of the shorter side, within limits: 90 px gives 20, while 60 px would give
        // 13 and is raised to 16.
        const int s = std::clamp(int(std::lround(std::min(width(), height()) * 0.22)), 16, 30);
        const QPixmap icon =
            gfx::tintedSvgPixmap(QStringLiteral(":/icons/image.svg"), theme::parseColor(pal.textSubtle), QSize(s, s));
        p.drawPixmap(QPointF(c.x() - s / 2.0, c.y() - s / 2.0), icon);
    }

    // Drawn over the picture but before the time label, which the dark veil therefore does not
    // dim.
    if (m_hovered && m_ready) {
        QColor black = theme::parseColor(pal.videoBlack);
        black.setAlpha(96);
        p.fillRect(r, black);
        const QColor light = theme::parseColor(pal.videoText);
        QColor ring = light;
        ring.setAlpha(230);
        p.setPen(QPen(ring, 2));
        QColor disc = theme::parseColor(pal.videoBlack);
        disc.setAlpha(120);
        p.setBrush(disc);
        p.drawEllipse(c, 16, 16);
        QColor play = light;
        play.setAlpha(240);
        p.setPen(Qt::NoPen);
        p.setBrush(play);
        const QPointF tri[3] = {c + QPointF(-5, -8), c + QPointF(8, 0), c + QPointF(-5, 8)};
        p.drawPolygon(tri, 3);
    }

    if (!m_timeLabel.isEmpty()) {
        const QFont font = typography::regular11();
        const QFontMetrics fm(font);
        const int tw = fm.horizontalAdvance(m_timeLabel);
        const int th = fm.height();
        // Sits 6 px from the left and bottom edges: a text of 40 x 14 in a cell 90 high gets a
        // pill of 52 x 16, from y 68 to 84.
        const QRectF pill(r.left() + 6, r.bottom() - (th + 2) - 6, tw + 12, th + 2);
        p.setPen(Qt::NoPen);
        QColor shade = theme::parseColor(pal.videoBlack);
        shade.setAlpha(150);
        p.setBrush(shade);
        p.drawRoundedRect(pill, 4, 4);
        p.setFont(font);
        p.setPen(theme::parseColor(pal.videoTextPrimary));
        p.drawText(pill, Qt::AlignCenter, m_timeLabel);
    }
}

} // namespace ovui
