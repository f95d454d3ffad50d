#include "ovui/kit/spinner.h"

#include "theme/theme.h"

#include <QPainter>
#include <QPropertyAnimation>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kTurnMs = 900;

QPropertyAnimation *makeTurn(QObject *target)
{
    auto *a = new QPropertyAnimation(target, "angle", target);
    a->setStartValue(0.0);
    a->setEndValue(360.0);
    a->setDuration(kTurnMs);
    a->setLoopCount(-1);
    a->setEasingCurve(QEasingCurve::Linear);
    return a;
}

// Restores the painter's hints when the paint ends.
class SmoothHints {
public:
    explicit SmoothHints(QPainter &p)
        : m_p(p)
        , m_saved(p.renderHints())
    {
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    }
    ~SmoothHints() { m_p.setRenderHints(m_saved, true); }

private:
    QPainter &m_p;
    QPainter::RenderHints m_saved;
};

} // namespace

Spinner::Spinner(QWidget *parent, int size)
    : QWidget(parent)
    , m_animation(makeTurn(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void Spinner::start()
{
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

void Spinner::stop() { m_animation->stop(); }

bool Spinner::isRunning() const { return m_animation->state() == QAbstractAnimation::Running; }

void Spinner::setPeriod(int ms)
{
    if (ms < 1)
        return;
    const bool running = isRunning();
    if (running)
        m_animation->stop();
    m_animation->setDuration(ms);
    if (running)
        m_animation->start();
}

int Spinner::period() const { return m_animation->duration(); }

void Spinner::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void Spinner::setTrackColor(const QColor &color)
{
    m_trackColor = color;
    update();
}

void Spinner::setTrackVisible(bool visible)
{
    if (visible == m_trackVisible)
        return;
    m_trackVisible = visible;
    update();
}

void Spinner::setLineWidth(double width)
{
    width = std::max(width, 0.0);
    if (qFuzzyCompare(1.0 + width, 1.0 + m_lineWidth))
        return;
    m_lineWidth = width;
    update();
}

double Spinner::effectiveLineWidth() const
{
    return m_lineWidth > 0 ? m_lineWidth : std::max(width() / 12.0, 1.5);
}

void Spinner::setAngle(double degrees)
{
    if (qFuzzyCompare(1.0 + degrees, 1.0 + m_angle))
        return;
    m_angle = degrees;
    update();
}

void Spinner::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    SmoothHints hints(p);
    const double w = effectiveLineWidth();
    const QRectF r = QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2);
    if (m_trackVisible) {
        const QColor track = m_trackColor.isValid() ? m_trackColor : theme::parseColor(theme::palette().borderStrong);
        p.setPen(QPen(track, w, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r);
    }
    const QColor arc = m_color.isValid() ? m_color : theme::accentColor();
    p.setPen(QPen(arc, w, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(r, int((90.0 - m_angle) * 16), -90 * 16);
}

RotatingIcon::RotatingIcon(QWidget *parent, int size)
    : QWidget(parent)
    , m_animation(makeTurn(this))
{
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void RotatingIcon::setPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void RotatingIcon::start()
{
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

void RotatingIcon::stop() { m_animation->stop(); }

bool RotatingIcon::isRunning() const { return m_animation->state() == QAbstractAnimation::Running; }

void RotatingIcon::setAngle(double degrees)
{
    if (qFuzzyCompare(1.0 + degrees, 1.0 + m_angle))
        return;
    m_angle = degrees;
    update();
}

void RotatingIcon::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    SmoothHints hints(p);
    p.translate(width() / 2.0, height() / 2.0);
    p.rotate(m_angle);
    const QSizeF logical = QSizeF(m_pixmap.size()) / m_pixmap.devicePixelRatio();
    p.drawPixmap(QPointF(-logical.width() / 2.0, -logical.height() / 2.0), m_pixmap);
}

} // namespace ovui
