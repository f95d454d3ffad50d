/*
 * Holds one opaque colour behind a round swatch and edits it in a popup. A left press on the
 * swatch creates a popup, loads the field's colour into its editor and places it near the swatch.
 * Colour changes in the editor come back through applyEditorColor(), which stores, repaints and
 * emits changed(), whereas setColor() does the same without the signal.
 */
#include "ovui/kit/colorpickerfield.h"

#include "i18n/i18n.h"
#include "ovui/kit/coloreditor.h"
#include "ovui/kit/private/painting.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kSwatch = 36;
constexpr int kAnchorGap = 6;
constexpr int kScreenMargin = 8;

// Both setters pass through here, so m_color stays valid with full alpha.
QColor opaque(const QColor &color)
{
    if (!color.isValid())
        return Qt::white;
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace

ColorPickerField::ColorPickerField(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_swatch = new SwatchButton(this);
    row->addWidget(m_swatch, 0, Qt::AlignVCenter);
    setFixedSize(kSwatch, kSwatch);
    m_swatch->setToolTip(tr("Pick a color"));
    i18n::onLanguageChanged(this, [this] { m_swatch->setToolTip(tr("Pick a color")); });
}

void ColorPickerField::setColor(const QColor &color)
{
    m_color = opaque(color);
    // The swatch child paints the colour, so it is the widget to repaint.
    m_swatch->update();
}

void ColorPickerField::applyEditorColor(const QColor &color)
{
    const QColor c = opaque(color);
    // Different editor settings can give the same RGB, as any hue does at zero brightness. Such a
    // change is not reported.
    if (c.rgb() == m_color.rgb())
        return;
    m_color = c;
    m_swatch->update();
    emit changed();
}

ColorPickerField::SwatchButton::SwatchButton(ColorPickerField *field)
    : QWidget(field)
    , m_field(field)
{
    setObjectName(QStringLiteral("ColorPickerSwatch"));
    setFixedSize(kSwatch, kSwatch);
    setCursor(Qt::PointingHandCursor);
}

void ColorPickerField::SwatchButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_field->isEnabled()) {
        // The base handler ignores the event, so Qt can offer it to the parent.
        QWidget::mousePressEvent(event);
        return;
    }
    auto *popup = new ColorPickerPopup(m_field);
    // The popup has no parent and no pointer to it is kept, so closing it is what frees it.
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->openBelow(this, m_field->color());
    event->accept();
}

void ColorPickerField::SwatchButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    // The inset leaves a 33 px circle in the 36 px widget, with room for the antialiased outline.
    const QRectF e = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(m_field->color());
    p.drawEllipse(e);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(theme::parseColor(theme::palette().border), 1));
    p.drawEllipse(e);
}

ColorPickerPopup::ColorPickerPopup(ColorPickerField *field)
    : QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
    , m_field(field)
{
    setObjectName(QStringLiteral("ColorPickerPopup"));
    // Keeps the 10 px margin and the area outside the panel's rounded corners see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, 10, 10, 10);
    outer->setSpacing(0);
    m_panel = new QFrame(this);
    m_panel->setObjectName(QStringLiteral("ColorPickerPopupPanel"));
    // The selector names the panel, so frames inside the editor do not pick up its border.
    theme::bindStyleSheet(m_panel, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QFrame#ColorPickerPopupPanel {  background: %1;  border: 1px solid %2;  border-radius: "
                              "%3px;}")
            .arg(p.surface, p.borderSubtle, QString::number(12));
    });
    outer->addWidget(m_panel);
    auto *inner = new QVBoxLayout(m_panel);
    inner->setContentsMargins(12, 12, 12, 12);
    m_editor = new ColorEditor(m_panel);
    inner->addWidget(m_editor);
    // With the field as receiver, Qt drops the connection when the field is destroyed, even if the
    // popup is still open.
    if (field)
        connect(m_editor, &ColorEditor::colorChanged, field, &ColorPickerField::applyEditorColor);
}

void ColorPickerPopup::openBelow(QWidget *anchor, const QColor &color)
{
    m_editor->loadColor(color);
    // The placement below reads width() and height(), so the size has to be settled first.
    adjustSize();
    if (anchor) {
        QPoint pos = anchor->mapToGlobal(QPoint(0, anchor->height() + kAnchorGap));
        if (const QScreen *screen = QGuiApplication::screenAt(pos)) {
            const QRect a = screen->availableGeometry();
            // With a right edge of 1919 and a 300 px popup, x = 1800 moves to 1919 - 300 - 8 =
            // 1611.
            if (pos.x() + width() > a.right() - kScreenMargin)
                pos.setX(a.right() - width() - kScreenMargin);
            // For a 36 px anchor at y = 1000, the popup would start at 1042. If it is 400 px high
            // and the screen ends at 1079, it goes to 1000 - 400 - 6 = 594 instead.
            if (pos.y() + height() > a.bottom() - kScreenMargin)
                pos.setY(anchor->mapToGlobal(QPoint(0, -height() - kAnchorGap)).y());
            // Checked after the right edge, so the left margin wins when the popup is too wide for
            // both.
            if (pos.x() < a.left() + kScreenMargin)
                pos.setX(a.left() + kScreenMargin);
        }
        move(pos);
    }
    show();
    raise();
    activateWindow();
}

} // namespace ovui
