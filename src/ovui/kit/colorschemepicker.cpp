/*
 * Shows the accents as a grid of clickable swatches with one selected. m_current holds the choice,
 * and refreshSelection() copies it into the swatches' flags. A left press goes from the swatch to
 * pick(), which updates the selection and emits valueChanged(). setValue() and the theme's own
 * change signals update the grid without emitting.
 */
#include "ovui/kit/colorschemepicker.h"

#include "ovui/kit/private/painting.h"
#include "theme/theme.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include <array>

namespace ovui {

namespace {

// Grid position → accent index: hue order rather than table order.
constexpr std::array<int, theme::kAccentCount> kPickerOrder = {0, 6, 7, 8, 9, 4, 5, 3, 12, 11, 10, 2, 13, 14, 1, 15};
constexpr int kColumns = 8;
constexpr int kSwatchSize = 48;
constexpr int kDot = 22;
constexpr qreal kRadius = 10;

} // namespace

ColorSchemePicker::ColorSchemePicker(QWidget *parent)
    : QWidget(parent)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(8);
    m_grid->setVerticalSpacing(8);
    // m_swatches ends up in grid order, not accent order: position 8 is row 1, column 0 and holds
    // accent 12.
    for (int pos = 0; pos < theme::kAccentCount; ++pos) {
        auto *s = new Swatch(kPickerOrder[pos], this);
        m_grid->addWidget(s, pos / kColumns, pos % kColumns);
        m_swatches.append(s);
    }
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] {
        // The index already matches when setValue() or a click came first. The repaint still has
        // to follow, because the selected frame uses the accent's colour.
        if (theme::accentIndex() != m_current) {
            m_current = theme::accentIndex();
            refreshSelection();
        }
        repaintSwatches();
    });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &ColorSchemePicker::repaintSwatches);
    // Takes over the accent in force, as no change signal announces it to a new picker.
    m_current = theme::accentIndex();
    refreshSelection();
}

int ColorSchemePicker::accentAtPosition(int position)
{
    // The range test guards the cast, which would turn -1 into a huge index. Position 16 gives -1.
    return position >= 0 && position < theme::kAccentCount ? kPickerOrder[size_t(position)] : -1;
}

// An index that no swatch has is stored all the same, and leaves none selected.
void ColorSchemePicker::setValue(int index)
{
    if (index == m_current)
        return;
    m_current = index;
    refreshSelection();
}

void ColorSchemePicker::refreshSelection()
{
    // setSelected() skips swatches whose state stays the same, so a move repaints just the old and
    // the new one.
    for (Swatch *s : std::as_const(m_swatches))
        s->setSelected(s->index() == m_current);
}

void ColorSchemePicker::repaintSwatches()
{
    for (Swatch *s : std::as_const(m_swatches))
        s->update();
}

void ColorSchemePicker::pick(int index)
{
    if (index != m_current) {
        m_current = index;
        refreshSelection();
    }
    // Sent after the selection has moved, so value() already returns the index. A click on the
    // selected swatch skips the update but is still reported.
    emit valueChanged(index);
}

ColorSchemePicker::Swatch::Swatch(int index, ColorSchemePicker *picker)
    : QWidget(picker)
    , m_index(index)
{
    setFixedSize(kSwatchSize, kSwatchSize);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setToolTip(theme::accentName(index));
}

void ColorSchemePicker::Swatch::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void ColorSchemePicker::Swatch::setHovered(bool hovered)
{
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    update();
}

void ColorSchemePicker::Swatch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
    // The constructor makes the picker the parent, so the cast finds it as long as the swatch is
    // not moved elsewhere.
    if (auto *picker = qobject_cast<ColorSchemePicker *>(parentWidget()))
        picker->pick(m_index);
}

void ColorSchemePicker::Swatch::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void ColorSchemePicker::Swatch::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void ColorSchemePicker::Swatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const theme::Palette &pal = theme::palette();
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    // Hovering changes the fill of unselected swatches only; the selected one is marked by its
    // frame.
    p.setBrush(theme::parseColor(m_hovered && !m_selected ? pal.fillPressed : pal.surfacePressed));
    p.drawRoundedRect(r, kRadius, kRadius);
    if (m_selected) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(theme::parseColor(theme::accent().base), 1.5));
        // The line is centred 1.5 px inside the widget, so its outer edge lies at 0.75 px and is
        // not clipped.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(theme::accentSwatchColor(m_index));
    // (48 - 22) / 2 = 13 px on each side centres the dot.
    p.drawEllipse(QRectF((width() - kDot) / 2, (height() - kDot) / 2, kDot, kDot));
}

} // namespace ovui
