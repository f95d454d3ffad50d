/*
 * Draws a row of equally wide segments with a rounded pill that slides to the chosen one.
 * setSegments() builds the list, measure() asks a hidden push button how wide each label wants to
 * be, layoutSegments() turns the real size into rectangles, and updatePill() moves the pill to the
 * rectangle of m_current. Painting goes over the content twice, the second time clipped to the
 * pill in the accent's text colour. A timer drives small equalizer bars, and runs only while the
 * control is visible and a segment other than the current one is marked as playing. Code that
 * changes m_current must therefore update both the pill and the pulse.
 */
#include "ovui/kit/segmentedcontrol.h"

#include "logger/logger.h"
#include "ovui/kit/private/motion.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/progress.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ovui {

namespace {

constexpr int kInset = 2;       // around the row and between segments
constexpr int kRadius = 14;     // pill and hover fill
constexpr int kIconSize = 14;
constexpr int kIconGap = 6;     // between icon and label
constexpr int kPillMs = 240;
constexpr int kPulseMs = 33;
// A full turn of 2 pi takes about 36 steps of 33 ms, so the bars repeat roughly every 1.2 seconds.
constexpr double kPulseStep = 0.055 * std::numbers::pi;

QColor textColor(const QString &role) { return theme::parseColor(role); }

QString segmentButtonStyle()
{
    // Worn by the hidden measuring button, so the padding and the minimum width here decide the
    // size hint, while the painted colours come from paintContent() and paintEvent(). %1 stands in
    // two places and takes the same colour in both.
    const theme::Palette &p = theme::palette();
    return QStringLiteral("QPushButton { border: none; outline: none; background: transparent; color: %1; "
                          "padding: 6px 20px; border-radius: 14px; margin: 0px; min-width: 96px; }"
                          "QPushButton:hover:!checked { background: %2; color: %1; }"
                          "QPushButton:checked { background: %3; color: %4; }"
                          "QPushButton:disabled { color: %5; }")
        .arg(p.textPrimary, p.hoverOverlay, theme::rgba(theme::accent().base, 0.78), p.textOnAccent, p.textDisabled);
}

void applySegmentButtonStyle(QPushButton *button) { theme::bindStyleSheet(button, &segmentButtonStyle); }

} // namespace

QColor SegmentedControl::hoverColorFrom(const QString &hoverOverlay, const QString &fallback)
{
    // Reads the CSS form with a fractional alpha: "rgba(255, 255, 255, 0.06)" gives alpha 0.06 *
    // 255 = 15.3, rounded to 15. Text in another form, such as a hex colour, goes to the fallback.
    static const QRegularExpression rgba(
        QStringLiteral(R"(rgba\(\s*(\d+)\s*,\s*(\d+)\s*,\s*(\d+)\s*,\s*([0-9.]+)\s*\))"));
    const QRegularExpressionMatch m = rgba.match(hoverOverlay);
    if (!m.hasMatch())
        return theme::parseColor(fallback);
    // The pattern accepts numbers of any length, so they are clamped: 300 becomes 255.
    const auto channel = [&m](int group) { return std::clamp(m.captured(group).toInt(), 0, 255); };
    const int alpha = std::clamp(int(std::lround(m.captured(4).toDouble() * 255.0)), 0, 255);
    return QColor(channel(1), channel(2), channel(3), alpha);
}

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent)
    , m_pillAnimation(new QPropertyAnimation(this, "pillRect", this))
{
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFont(typography::semibold13());
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pillAnimation->setDuration(kPillMs);
    m_pillAnimation->setEasingCurve(detail::standardEase());
    connect(m_pillAnimation, &QAbstractAnimation::finished, this, qOverload<>(&QWidget::update));
    // The timer is a member, so it is destroyed before QWidget deletes its children and takes
    // itself off the child list first; having a parent doesn't delete it twice.
    m_pulse.setParent(this);
    m_pulse.setInterval(kPulseMs);
    connect(&m_pulse, &QTimer::timeout, this, &SegmentedControl::pulseStep);
    const theme::Palette &p = theme::palette();
    m_hoverColor = hoverColorFrom(p.hoverOverlay, p.pressedOverlay);
    // The order matters: the measuring button gets its new style before measure() reads size hints
    // from it, and the geometry update and the layout come after the new widths.
    theme::onAppearanceChanged(this, [this] {
        const theme::Palette &pal = theme::palette();
        m_hoverColor = hoverColorFrom(pal.hoverOverlay, pal.pressedOverlay);
        if (m_measure)
            theme::restyle(m_measure);
        renderIcons();
        measure();
        updateGeometry();
        layoutSegments();
        update();
    });
}

void SegmentedControl::setSegments(const QStringList &labels, const QVariantList &values, const QStringList &iconPaths)
{
    // A slide still running would go on writing the old target into m_pillRect after the reset
    // below.
    m_pillAnimation->stop();
    for (Segment &s : m_segments)
        s.anchor->deleteLater();
    m_segments.clear();
    m_pillVisible = false;
    m_hover = -1;
    m_pillRect = QRect();
    for (int i = 0; i < labels.size(); ++i) {
        Segment s;
        s.label = labels.at(i);
        // The label list decides the count: a missing value becomes an invalid QVariant and a
        // missing icon path an empty string, which means no icon.
        s.value = i < values.size() ? values.at(i) : QVariant();
        s.iconPath = i < iconPaths.size() ? iconPaths.at(i) : QString();
        s.anchor = new QWidget(this);
        // The anchors cover the segments, so they must let the mouse through, or the control would
        // get no presses or hovers there.
        s.anchor->setAttribute(Qt::WA_TransparentForMouseEvents);
        s.anchor->setAutoFillBackground(false);
        s.anchor->show();
        m_segments.append(s);
    }
    // The first segment is chosen without valueChanged. The marks in m_nowPlaying are kept by
    // value, so they still apply to a rebuilt list.
    m_current = m_segments.isEmpty() ? -1 : 0;
    // Before updateGeometry(), because sizeHint() adds up the widths measured here.
    measure();
    layoutSegments();
    renderIcons();
    postUpdatePill();
    updateGeometry();
    update();
    refreshPulse();
}

void SegmentedControl::setSegmentsImpl(const QStringList &labels, const QList<QVariant> &values,
                                       const QStringList &iconPaths)
{
    // Read before the rebuild, which resets the choice to the first segment.
    const QVariant previous = currentValue();
    setSegments(labels, values, iconPaths);
    const int i = previous.isValid() ? indexOf(previous) : -1;
    // 0 is already selected by setSegments(), and -1 means the old value is gone, in which case
    // the first segment stays. Going from a, b, c with b chosen to c, b finds b at 1 and selects
    // it again, without a signal.
    if (i > 0) {
        m_current = i;
        postUpdatePill();
        refreshPulse();
    }
}

void SegmentedControl::setSegmentCount(const QVariant &value, int count)
{
    const int i = indexOf(value);
    if (i < 0)
        return;
    m_segments[i].count = count;
    update();
}

int SegmentedControl::segmentCount(const QVariant &value) const
{
    const int i = indexOf(value);
    // -1 tells an unknown value apart from a segment whose count is 0.
    return i < 0 ? -1 : m_segments.at(i).count;
}

void SegmentedControl::setCurrentValue(const QVariant &value)
{
    const int i = indexOf(value);
    // An unknown value leaves the choice alone. A change made here moves the pill without a slide
    // and sends no valueChanged; that signal is for mouse presses.
    if (i < 0 || i == m_current)
        return;
    m_current = i;
    updatePill(false);
    refreshPulse();
}

QVariant SegmentedControl::currentValue() const
{
    return m_current >= 0 && m_current < count() ? m_segments.at(m_current).value : QVariant();
}

QWidget *SegmentedControl::segmentAnchor(const QVariant &value) const
{
    const int i = indexOf(value);
    return i < 0 ? nullptr : m_segments.at(i).anchor;
}

void SegmentedControl::setIconOffset(const QVariant &value, int dy)
{
    const int i = indexOf(value);
    if (i < 0)
        return;
    m_segments[i].iconOffset = dy;
    update();
}

void SegmentedControl::setNowPlaying(const QVariant &value, bool playing)
{
    // Marks are kept as text and need no matching segment, so they can be set before the segments
    // exist. Values with the same text share a mark.
    const QString key = value.toString();
    if (key.isEmpty() || m_nowPlaying.contains(key) == playing)
        return;
    if (playing)
        m_nowPlaying.insert(key);
    else
        m_nowPlaying.remove(key);
    qCDebug(logger::lcUi()).noquote()
        << QStringLiteral("now-playing tab section=%1 playing=%2").arg(key).arg(playing ? 1 : 0);
    refreshPulse();
    update();
}

void SegmentedControl::setPillRect(const QRect &rect)
{
    // The pill animation writes here on each frame through the pillRect property; a frame that
    // rounds to the same rectangle costs no repaint.
    if (rect == m_pillRect)
        return;
    m_pillRect = rect;
    update();
}

bool SegmentedControl::isPillMoving() const { return detail::isRunning(m_pillAnimation); }

int SegmentedControl::indexOf(const QVariant &value) const
{
    // Values should be distinct: with duplicates the first match is the one found.
    for (int i = 0; i < count(); ++i)
        if (m_segments.at(i).value == value)
            return i;
    return -1;
}

int SegmentedControl::segmentAt(const QPoint &pos) const
{
    for (int i = 0; i < count(); ++i)
        if (m_segments.at(i).rect.contains(pos))
            return i;
    // The 2 px gaps and the outer margin belong to no segment.
    return -1;
}

bool SegmentedControl::isNowPlaying(int index) const
{
    // The index must be in range; refreshPulse(), the caller, loops within count().
    return m_nowPlaying.contains(m_segments.at(index).value.toString());
}

QPushButton *SegmentedControl::measuringButton()
{
    // Made on first need and kept for good, so its style is set up once; it stays hidden and
    // serves only for size hints.
    if (!m_measure) {
        m_measure = new QPushButton(this);
        m_measure->hide();
        m_measure->setCheckable(true);
        m_measure->setFlat(true);
        m_measure->setFocusPolicy(Qt::NoFocus);
        m_measure->setFont(typography::semibold13());
        applySegmentButtonStyle(m_measure);
    }
    return m_measure;
}

void SegmentedControl::measure()
{
    QPushButton *b = measuringButton();
    b->setChecked(false);
    const QColor muted = textColor(theme::palette().textMuted);
    for (Segment &s : m_segments) {
        b->setText(s.label);
        if (s.iconPath.isEmpty()) {
            b->setIcon(QIcon());
        } else {
            // 2 px of room after the icon, as the painted content has.
            const QPixmap icon = gfx::tintedSvgPixmap(s.iconPath, muted, QSize(kIconSize, kIconSize));
            const qreal dpr = icon.isNull() ? 1.0 : icon.devicePixelRatio();
            // Sized in device pixels, then given the ratio so that painting works in logical ones:
            // at a ratio of 2 the 16 x 14 area is a 32 x 28 pixmap.
            QPixmap padded(QSize(kIconSize + 2, kIconSize) * dpr);
            padded.setDevicePixelRatio(dpr);
            padded.fill(Qt::transparent);
            if (!icon.isNull()) {
                QPainter p(&padded);
                p.drawPixmap(0, 0, icon);
            }
            b->setIcon(QIcon(padded));
            b->setIconSize(QSize(kIconSize + 2, kIconSize));
        }
        s.preferredWidth = b->sizeHint().width();
    }
}

QSize SegmentedControl::sizeHint() const
{
    // The button may have to be created here, hence the cast. Overwriting its text and icon does
    // no harm, as measure() sets both for each segment.
    QPushButton *b = const_cast<SegmentedControl *>(this)->measuringButton();
    b->setIcon(QIcon());
    b->setText(QStringLiteral("Ag"));
    const int h = b->sizeHint().height();
    if (m_segments.isEmpty())
        return {0, h + 4};
    // n segments have n + 1 gaps of 2 px around them: three segments of 110 make 8 + 330 = 338.
    int w = 2 * count() + 2;
    for (const Segment &s : m_segments)
        w += s.preferredWidth;
    return {w, h + 4};
}

QSize SegmentedControl::minimumSizeHint() const { return sizeHint(); }

void SegmentedControl::layoutSegments()
{
    const int n = count();
    if (n == 0)
        return;
    // The widths are shared equally; the preferred widths count only in the size hint. A width of
    // 338 with three segments gives (338 - 8) / 3 = 110, placed at x = 2, 114 and 226. Pixels lost
    // to the division stay free on the right.
    const int segW = std::max(width() - (2 * n + 2), 0) / n;
    const int segH = std::max(height() - 2 * kInset, 0);
    int x = kInset;
    for (Segment &s : m_segments) {
        s.rect = QRect(x, kInset, segW, segH);
        s.anchor->setGeometry(s.rect);
        x += segW + kInset;
    }
}

void SegmentedControl::renderIcons()
{
    const theme::Palette &p = theme::palette();
    const QColor muted = textColor(p.textMuted);
    const QColor onAccent = textColor(p.textOnAccent);
    const QSize size(kIconSize, kIconSize);
    for (Segment &s : m_segments) {
        // Two tints of each icon are kept ready, one for each painting pass, so sliding the pill
        // renders no SVG.
        s.icon = s.iconPath.isEmpty() ? QPixmap() : gfx::tintedSvgPixmap(s.iconPath, muted, size);
        s.pillIcon = s.iconPath.isEmpty() ? QPixmap() : gfx::tintedSvgPixmap(s.iconPath, onAccent, size);
    }
}

void SegmentedControl::updatePill(bool animate)
{
    const QRect target = m_current >= 0 && m_current < count() ? m_segments.at(m_current).rect : QRect();
    // Empty when nothing is chosen and also before the first layout, so no pill is painted until a
    // segment has a real size.
    if (target.isEmpty()) {
        m_pillVisible = false;
        m_pillRect = QRect();
        update();
        return;
    }
    m_pillVisible = true;
    if (animate && isVisible()) {
        // Stopped before the comparison, so a pill already in place isn't carried off by an older
        // slide.
        m_pillAnimation->stop();
        if (m_pillRect == target) {
            update();
            return;
        }
        // From wherever the pill is now, so a press during a slide redirects it without a jump.
        m_pillAnimation->setStartValue(m_pillRect);
        m_pillAnimation->setEndValue(target);
        m_pillAnimation->start();
        return;
    }
    m_pillAnimation->stop();
    m_pillRect = target;
    update();
}

// After the layout pass that gives the segments their final rectangles.
void SegmentedControl::postUpdatePill()
{
    // With this as context, the call is dropped if the control is destroyed first.
    QTimer::singleShot(0, this, [this] { updatePill(false); });
}

void SegmentedControl::refreshPulse()
{
    bool run = false;
    if (isVisible() && !m_nowPlaying.isEmpty())
        for (int i = 0; i < count() && !run; ++i)
            run = i != m_current && isNowPlaying(i);
    if (run && !m_pulse.isActive())
        m_pulse.start();
    else if (!run && m_pulse.isActive())
        m_pulse.stop();
}

void SegmentedControl::pulseStep()
{
    m_pulsePhase += kPulseStep;
    if (m_pulsePhase > 2 * std::numbers::pi)
        m_pulsePhase -= 2 * std::numbers::pi;
    update();
}

void SegmentedControl::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int hit = segmentAt(event->position().toPoint());
    // A press on a gap or on the segment already chosen changes nothing and sends no signal.
    if (hit < 0 || hit == m_current)
        return;
    // Set before the signal, so a slot that asks currentValue() gets the new value.
    m_current = hit;
    updatePill(true);
    emit valueChanged(m_segments.at(hit).value);
    update();
    refreshPulse();
}

void SegmentedControl::mouseMoveEvent(QMouseEvent *event)
{
    if (!isEnabled()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const int hit = segmentAt(event->position().toPoint());
    // Repaints only when the pointer crosses into another segment, not on each move.
    if (hit != m_hover) {
        m_hover = hit;
        update();
    }
}

void SegmentedControl::leaveEvent(QEvent *event)
{
    if (m_hover != -1) {
        m_hover = -1;
        update();
    }
    QWidget::leaveEvent(event);
}

void SegmentedControl::paintContent(QPainter &p, const Segment &s, bool onPill, bool current) const
{
    const theme::Palette &pal = theme::palette();
    const QColor colour = onPill ? textColor(pal.textOnAccent)
                                 : textColor(isEnabled() ? pal.textPrimary : pal.textDisabled);
    // The pass changes only colour and tint. The positions come from the segment's own rectangle,
    // so both passes land on the same pixels and the pill's edge can cut through a letter cleanly.
    const QPixmap &icon = onPill ? s.pillIcon : s.icon;
    const QFontMetricsF fm(font());
    const double textWidth = fm.horizontalAdvance(s.label);
    const QSizeF iconSize = icon.isNull() ? QSizeF() : QSizeF(icon.size()) / icon.devicePixelRatio();
    const double contentWidth = icon.isNull() ? textWidth : iconSize.width() + kIconGap + textWidth;
    const QPointF c = QRectF(s.rect).center();
    // Icon, gap and label are centred as one block: a 14 px icon and a 50 px label make 70, so
    // drawing starts 35 left of the middle.
    double x = c.x() - contentWidth / 2;
    // Half the capital height below the middle centres the capitals, leaving descenders to hang.
    const double baseline = c.y() + fm.capHeight() / 2;
    if (!icon.isNull()) {
        // A positive offset lowers the icon alone; the label and the bars keep their place.
        const double top = c.y() - iconSize.height() / 2 + s.iconOffset;
        if (!current && m_nowPlaying.contains(s.value.toString())) {
            const double w = 0.84 * iconSize.width();
            const double h = 0.78 * iconSize.height();
            // The bars stand on the text's baseline, centred in the icon's width: for a 14 px icon
            // they are 11.76 wide and 10.92 high. A segment without an icon shows none.
            const QRectF bars(x + (iconSize.width() - w) / 2, baseline - h, w, h);
            paintEqualizerBars(&p, bars, m_pulsePhase, theme::accentColor());
        } else {
            p.drawPixmap(QPointF(x, top), icon);
        }
        // The full icon width is used for the bars too, so the label doesn't move when they
        // replace the icon.
        x += iconSize.width() + kIconGap;
    }
    p.setPen(colour);
    p.drawText(QPointF(x, baseline), s.label);
}

void SegmentedControl::paintEvent(QPaintEvent *)
{
    if (m_segments.isEmpty())
        return;
    QPainter p(this);
    detail::SmoothHints hints(p);
    p.setFont(font());
    if (!isEnabled())
        p.setOpacity(0.55);
    // The current segment gets no hover fill, as the pill already marks it.
    if (isEnabled() && m_hover >= 0 && m_hover < count() && m_hover != m_current) {
        p.setPen(Qt::NoPen);
        p.setBrush(m_hoverColor);
        p.drawRoundedRect(m_segments.at(m_hover).rect, kRadius, kRadius);
    }
    for (int i = 0; i < count(); ++i)
        paintContent(p, m_segments.at(i), false, i == m_current);
    if (m_pillVisible && !m_pillRect.isEmpty()) {
        // Clipped to the pill, the second pass recolours the content exactly
        // where the pill covers it, also while it slides.
        QPainterPath pill;
        pill.addRoundedRect(QRectF(m_pillRect), kRadius, kRadius);
        p.save();
        p.setClipPath(pill);
        QColor fill = theme::accentColor();
        fill.setAlphaF(0.8f);
        p.fillPath(pill, fill);
        for (int i = 0; i < count(); ++i)
            paintContent(p, m_segments.at(i), true, i == m_current);
        p.restore();
    }
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSegments();
    // A sliding pill keeps heading for the target it was given.
    if (!isPillMoving())
        updatePill(false);
}

void SegmentedControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // refreshPulse() won't start the timer on a hidden control, so marks set before the first show
    // take effect here, and the pill is placed once the segments have their rectangles.
    postUpdatePill();
    refreshPulse();
}

void SegmentedControl::hideEvent(QHideEvent *event)
{
    m_pulse.stop();
    // No animation runs on a hidden control: the pill lands at once.
    if (isPillMoving())
        updatePill(false);
    QWidget::hideEvent(event);
}

void SegmentedControl::changeEvent(QEvent *event)
{
    // The mouse handlers ignore a disabled control, and the cursor is changed to match.
    if (event->type() == QEvent::EnabledChange) {
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace ovui
