/*
 * Implements an animated on/off switch and a card row that wraps one. The switch keeps its logical
 * state apart from the knob position: the state changes at once, the position follows through the
 * animation, and painting depends on the position alone. Clicks go through the animated setter,
 * which emits toggled; the row listens to that signal and passes it to its callback, so a click on
 * the row and one on the switch take the same path. The static paint methods draw the same looks
 * without a widget.
 */
#include "ovui/kit/toggleswitch.h"

#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/private/motion.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace ovui {

namespace {

constexpr int kWidth = ToggleSwitch::kTrackWidth;
constexpr int kHeight = ToggleSwitch::kTrackHeight;
constexpr int kKnob = 16;
// 36 - 16 - 4 = 16, so the knob's left edge runs from x = 2 to x = 18 and its right edge ends at
// 34, 2 px short of the track.
constexpr int kKnobTravel = kWidth - kKnob - 4; // 2 px inset on both ends
constexpr int kToggleMs = 180;
constexpr int kChipHeight = CategoryToggleChip::kRowHeight;
constexpr int kChipIcon = CategoryToggleChip::kIconSize;

} // namespace

ToggleSwitch::ToggleSwitch(QWidget *parent)
    : QWidget(parent)
    , m_knob(new QVariantAnimation(this))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(kWidth, kHeight);
    m_knob->setDuration(kToggleMs);
    m_knob->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_knob, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_position = v.toDouble();
        update();
    });
    theme::onAppearanceChanged(this, [this] { update(); });
}

bool ToggleSwitch::isAnimating() const { return detail::isRunning(m_knob); }

void ToggleSwitch::setCheckedAnimated(bool checked)
{
    if (checked == m_checked)
        return;
    // The state is stored before the slide, which takes its end value from it, and before the
    // signal, so a slot that calls isChecked sees the new value.
    m_checked = checked;
    slideKnob();
    emit toggled(checked);
}

void ToggleSwitch::setChecked(bool checked)
{
    const double end = checked ? 1.0 : 0.0;
    // An equal state is not enough to skip: a knob still sliding has to land now. The 1.0 is added
    // because qFuzzyCompare does not work when one of its values is 0.
    if (checked == m_checked && !isAnimating() && qFuzzyCompare(1.0 + m_position, 1.0 + end))
        return;
    m_checked = checked;
    restKnob();
}

void ToggleSwitch::slideKnob()
{
    const double end = m_checked ? 1.0 : 0.0;
    if (!isVisible()) {
        restKnob();
        return;
    }
    // From where the knob is, so a second click mid-travel turns it back smoothly.
    m_knob->stop();
    // A slide turned back at 0.4 runs from 0.4 to 0 and still takes the full duration.
    m_knob->setStartValue(m_position);
    m_knob->setEndValue(end);
    m_knob->start();
}

void ToggleSwitch::restKnob()
{
    m_knob->stop();
    m_position = m_checked ? 1.0 : 0.0;
    update();
}

// Blends red, green and blue linearly between the two ends; at position 0.5 each channel is the
// mean of both. The result is opaque, whatever alpha the two colours have.
QColor ToggleSwitch::trackColor(double position)
{
    const QColor off = theme::parseColor(theme::palette().switchTrackOff);
    const QColor on = theme::accentColor();
    const auto mix = [position](double a, double b) { return a + (b - a) * position; };
    return QColor::fromRgbF(float(mix(off.redF(), on.redF())), float(mix(off.greenF(), on.greenF())),
                            float(mix(off.blueF(), on.blueF())), 1.0f);
}

QSize ToggleSwitch::sizeHint() const { return {kWidth, kHeight}; }

void ToggleSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    setCheckedAnimated(!m_checked);
    // Accepting keeps the press from the parent, so a CategoryToggleChip does not count it as its
    // own click and flip the switch back.
    event->accept();
}

void ToggleSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paint(p, QPointF(0, 0), m_position, isEnabled());
}

void ToggleSwitch::paint(QPainter &p, const QPointF &origin, double position, bool enabled)
{
    p.save();
    detail::SmoothHints hints(p);
    // Multiplied with the painter's opacity, so a caller that draws at 0.5 gets 0.2 for a disabled
    // switch instead of 0.4.
    if (!enabled)
        p.setOpacity(p.opacity() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(trackColor(position));
    p.drawRoundedRect(QRectF(origin, QSizeF(kWidth, kHeight)), kHeight / 2.0, kHeight / 2.0);
    p.setBrush(theme::parseColor(theme::palette().textOnAccent));
    p.drawEllipse(QRectF(origin + QPointF(position * kKnobTravel + 2, 2), QSizeF(kKnob, kKnob)));
    p.restore();
}

void ToggleSwitch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

void ToggleSwitch::hideEvent(QHideEvent *event)
{
    // No animation runs on a hidden switch: the knob lands at once.
    if (isAnimating())
        restKnob();
    QWidget::hideEvent(event);
}

CategoryToggleChip::CategoryToggleChip(const QString &categoryKey, const QString &name, bool checked, QWidget *parent)
    : QFrame(parent)
    , m_key(categoryKey)
    , m_name(name)
{
    setFixedHeight(kChipHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);

    m_icon = new QLabel(this);
    m_icon->setFixedSize(kChipIcon, kChipIcon);
    // The icon and the name let the mouse through, so presses on them land on the row itself.
    m_icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);

    m_nameLabel = new Text(name, Text::BodyStrong, Text::Primary, this);
    m_nameLabel->setWordWrap(false);
    m_nameLabel->setToolTip(plainToolTip(name));
    // Ignored lets the layout shrink the label below its text width. The name gets what the other
    // parts leave: a row 300 wide minus 24 margins, 20 spacing, 16 icon and 36 switch gives 204.
    m_nameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_nameLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_nameLabel, 1, Qt::AlignVCenter);

    m_switch = new ToggleSwitch(this);
    m_switch->setChecked(checked);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    connect(m_switch, &ToggleSwitch::toggled, this, [this](bool on) {
        // Looked up at the time of the signal, so the callback can be set or replaced after
        // construction.
        if (toggledCallback)
            toggledCallback(on);
    });

    tintIcon();
    theme::onAppearanceChanged(this, [this] {
        tintIcon();
        update();
    });
}

bool CategoryToggleChip::isChecked() const { return m_switch && m_switch->isChecked(); }

void CategoryToggleChip::setChecked(bool checked)
{
    if (m_switch)
        m_switch->setChecked(checked);
}

void CategoryToggleChip::tintIcon()
{
    // The colour is baked into the pixmap, so a repaint alone would not pick up a new palette; the
    // appearance handler calls this first.
    m_icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/folder.svg"),
                                           theme::parseColor(theme::palette().textMuted), QSize(kChipIcon, kChipIcon)));
}

// Cuts from the full m_name, not from the text on the label, so a row that grows again gets its
// letters back. A label without width yet keeps the whole name.
void CategoryToggleChip::elideName()
{
    const int w = m_nameLabel->width();
    m_nameLabel->setText(w < 1 ? m_name : m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, w));
}

void CategoryToggleChip::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QFrame::mousePressEvent(event);
}

void CategoryToggleChip::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs both press and release on the row. A release passed up from the switch, which
    // took the press itself, finds m_pressed false and flips nothing; dragging off the row before
    // letting go cancels.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click && m_switch)
        m_switch->setCheckedAnimated(!m_switch->isChecked());
    QFrame::mouseReleaseEvent(event);
}

void CategoryToggleChip::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QFrame::enterEvent(event);
}

void CategoryToggleChip::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QFrame::leaveEvent(event);
}

void CategoryToggleChip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    paintCard(p, QRectF(rect()), m_hovered);
}

// The border comes last so that the hover overlay does not tint it. The half-pixel inset puts the
// 1 px pen on whole pixels.
void CategoryToggleChip::paintCard(QPainter &p, const QRectF &rect, bool hovered)
{
    p.save();
    detail::SmoothHints hints(p);
    const theme::Palette &pal = theme::palette();
    const QRectF r = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(theme::parseColor(pal.surface));
    p.drawRoundedRect(r, 12, 12);
    if (hovered) {
        QColor hover = theme::parseColor(pal.hoverOverlay);
        // Replaces the alpha of the palette colour: 14 of 255 is about 5 percent.
        hover.setAlpha(14);
        p.setBrush(hover);
        p.drawRoundedRect(r, 12, 12);
    }
    p.setPen(QPen(theme::parseColor(pal.border), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r, 12, 12);
    p.restore();
}

void CategoryToggleChip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The layout has already handled the resize, so the label has its new width when the name is
    // cut to fit.
    elideName();
}

} // namespace ovui
