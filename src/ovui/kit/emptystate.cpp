/*
 * Builds a placeholder for empty content, a pulsing dot and a hint with an arrow, and keeps all
 * three in step with the theme. Icons are rendered with a palette colour baked in, so an
 * appearance change has to render them again, while the dot reads the accent as it paints and
 * needs just an update. The dot's motion comes from one looping animation that writes its phase;
 * painting derives the core and the rings from that number and the dot's sizes. The placeholder
 * settles at construction whether it has a message, and the later setters work within that choice.
 */
#include "ovui/kit/emptystate.h"

#include "ovui/kit/private/painting.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPropertyAnimation>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace ovui {

namespace {

struct KindSpec {
    int icon;
    Text::Role title;
    Text::Role message;
};

const KindSpec &specFor(int kind)
{
    static const KindSpec specs[] = {
        {48, Text::SubtitleLarge, Text::Body},
        {56, Text::Title, Text::Body},
        {64, Text::TitleLarge, Text::BodyLarge},
    };
    // An out-of-range number cast to Kind, say 7, takes entry 1 with its 56 px icon instead of
    // reading past the table.
    return specs[kind >= 0 && kind <= 2 ? kind : 1];
}

} // namespace

EmptyState::EmptyState(const QString &iconPath, const QString &title, const QString &message, Kind kind,
                       QWidget *parent)
    : QWidget(parent)
    , m_iconPath(iconPath)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TranslucentBackground);
    const KindSpec &spec = specFor(kind);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    m_icon = new QLabel(this);
    m_icon->setFixedSize(spec.icon, spec.icon);
    m_icon->setAttribute(Qt::WA_TranslucentBackground);
    m_icon->setAlignment(Qt::AlignCenter);
    col->addWidget(m_icon, 0, Qt::AlignHCenter);
    // The icon is rendered at the label's own width, so the fixed size above has to be set first.
    refreshIcon();
    theme::ThemeNotifier *n = theme::notifier();
    connect(n, &theme::ThemeNotifier::modeChanged, this, [this] { refreshIcon(); });
    connect(n, &theme::ThemeNotifier::schemeChanged, this, [this] { refreshIcon(); });
    col->addSpacing(12);
    m_title = new Text(title, spec.title, Text::Muted, this);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setWordWrap(true);
    col->addWidget(m_title);
    // Without a message neither the label nor its 4 px gap is made and m_message stays null, which
    // setMessage and useOverlayTone test for.
    if (!message.isEmpty()) {
        col->addSpacing(4);
        m_message = new Text(message, spec.message, Text::Subtle, this);
        m_message->setAlignment(Qt::AlignCenter);
        m_message->setWordWrap(true);
        col->addWidget(m_message);
    }
}

void EmptyState::refreshIcon()
{
    const theme::Palette &p = theme::palette();
    const int side = m_icon->width();
    m_icon->setPixmap(gfx::tintedSvgPixmap(m_iconPath, theme::parseColor(m_overVideo ? p.grey : p.textSubtle),
                                           QSize(side, side)));
}

void EmptyState::setTitle(const QString &title) { m_title->setText(title); }

void EmptyState::setMessage(const QString &message)
{
    if (m_message)
        m_message->setText(message);
}

void EmptyState::useOverlayTone()
{
    if (m_overVideo)
        return;
    // Set before refreshIcon, which picks the icon colour from this flag; later theme changes then
    // keep the grey too.
    m_overVideo = true;
    m_title->setTone(Text::Grey);
    if (m_message)
        m_message->setTone(Text::Grey);
    refreshIcon();
}

AttentionBeacon::AttentionBeacon(QWidget *parent)
    : QWidget(parent)
{
    // Room for the dot plus a halo on both sides: 52 + 2 * 29 = 110 px.
    setFixedSize(m_dot + 2 * m_halo, m_dot + 2 * m_halo);
    // Clicks go through to the control underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    // The name must match the Q_PROPERTY, through which the animation calls setPhase. The phase
    // runs linearly because paintEvent applies the easing itself, per ring.
    m_pulse = new QPropertyAnimation(this, "phase", this);
    m_pulse->setDuration(2200);
    m_pulse->setStartValue(0.0);
    m_pulse->setEndValue(1.0);
    m_pulse->setLoopCount(-1);
    m_pulse->setEasingCurve(QEasingCurve::Linear);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void AttentionBeacon::setDotSize(int px)
{
    m_dot = std::max(px, 0);
    // Rings travel 55 % of the dot's size: a 40 px dot gets a halo of 22 and a widget of 84 px.
    // The initial 52 and 29 follow the same ratio.
    m_halo = int(std::lround(0.55 * m_dot));
    setFixedSize(m_dot + 2 * m_halo, m_dot + 2 * m_halo);
    update();
}

void AttentionBeacon::setPhase(double phase)
{
    // qFuzzyCompare is relative and of no use next to zero, where each cycle begins, so both sides
    // are shifted by 1.
    if (qFuzzyCompare(phase + 1.0, m_phase + 1.0))
        return;
    m_phase = phase;
    update();
}

void AttentionBeacon::start()
{
    if (m_pulse->state() != QAbstractAnimation::Running)
        m_pulse->start();
}

void AttentionBeacon::stop()
{
    m_pulse->stop();
    m_phase = 0;
}

bool AttentionBeacon::isPulsing() const { return m_pulse->state() == QAbstractAnimation::Running; }

void AttentionBeacon::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const QPointF c = QRectF(rect()).center();
    const double d = m_dot;
    QColor core = theme::accentColor();
    // The core breathes once per cycle: opacity 0.09 at phase 0, 0.18 at 0.25 and 0 at 0.75.
    core.setAlphaF(float((std::sin(2 * std::numbers::pi * m_phase) * 0.5 + 0.5) * 0.18));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    p.drawEllipse(c, d / 2 + 4, d / 2 + 4);
    p.setBrush(Qt::NoBrush);
    const QEasingCurve out(QEasingCurve::OutCubic);
    for (int i = 0; i < 3; ++i) {
        // Three rings run a third of a cycle apart. Dropping the whole part sends a finished ring
        // back to the dot's edge, so phase 1 looks like phase 0 and the loop has no jump; at phase
        // 0.5 the third ring has f = 7/6 - 1 = 1/6.
        double f = i / 3.0 + m_phase;
        f -= std::floor(f);
        // OutCubic lets a ring leave fast and slow down while it fades: at f = 0.5 and the initial
        // sizes the radius is 0.875 * 29 + 26 = 51.4 and the opacity 0.21.
        const double radius = out.valueForProgress(f) * m_halo + d / 2;
        QColor ring = theme::accentColor();
        ring.setAlphaF(float((1 - f) * 0.42));
        p.setPen(QPen(ring, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawEllipse(c, radius, radius);
    }
}

GuidanceArrow::GuidanceArrow(const QString &text, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(4);
    m_hint = new Text(text, Text::SubtitleLarge, Text::Subtle, this);
    m_hint->setAlignment(Qt::AlignRight);
    col->addWidget(m_hint);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 8, 0);
    row->addStretch();
    m_arrow = new QLabel(this);
    m_arrow->setAttribute(Qt::WA_TranslucentBackground);
    m_arrow->setFixedSize(75, 78);
    row->addWidget(m_arrow);
    col->addLayout(row);
    // One effect on the whole widget fades the hint and the arrow together.
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0.55);
    setGraphicsEffect(effect);
    theme::onAppearanceChanged(this, [this] { refreshArrow(); });
    refreshArrow();
}

void GuidanceArrow::setText(const QString &text) { m_hint->setText(text); }

void GuidanceArrow::refreshArrow()
{
    const QPixmap arrow = gfx::tintedSvgPixmap(QStringLiteral(":/icons/short-arrow.svg"),
                                               theme::parseColor(theme::palette().textSubtle), QSize(75, 78));
    // Flipped top to bottom. The pixel ratio is then copied over, so that 150 x 156 pixels at
    // ratio 2 still measure 75 x 78 in the label.
    QPixmap flipped = QPixmap::fromImage(arrow.toImage().mirrored(false, true));
    flipped.setDevicePixelRatio(arrow.devicePixelRatio());
    m_arrow->setPixmap(flipped);
}

} // namespace ovui
