/*
 * Shows a help text in a frameless popup that paints its own shadow and rounded card on a
 * translucent window. attach() stores the text on a button and connects its click once; each click
 * builds a popover, sets the text, then places and shows it. The window is 10 px larger than the
 * visible card on each side to leave room for the shadow, and placement() and paintEvent() both
 * depend on that number.
 */
#include "ovui/kit/infopopover.h"

#include "ovui/kit/private/painting.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>

namespace ovui {

namespace {
// Dynamic properties on the button: the first holds the text, the second marks that the click is
// already connected.
constexpr char kTextProperty[] = "_ovuiInfoPopoverText";
constexpr char kHookProperty[] = "_ovuiInfoPopoverHook";
} // namespace

InfoPopover::InfoPopover(QWidget *parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    setObjectName(QStringLiteral("InfoPopover"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *col = new QVBoxLayout(this);
    // Includes the 10 px shadow band, so the text sits 16 px from the card's sides and 12 px from
    // its top and bottom.
    col->setContentsMargins(26, 22, 26, 22);
    col->setSpacing(0);
    m_label = new QLabel(this);
    m_label->setWordWrap(true);
    m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Markup in a help text is shown literally.
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setFont(typography::regular12());
    m_label->setMaximumWidth(320);
    theme::bindStyleSheet(m_label, [] {
        return QStringLiteral("QLabel {  color: %1;  background: transparent;}").arg(theme::palette().textInverse);
    });
    col->addWidget(m_label);
    theme::onAppearanceChanged(this, [this] { update(); });
}

void InfoPopover::attach(QObject *object, const QString &text)
{
    if (!object)
        return;
    // Stored before the hook check, so a second call reaches the existing connection, which reads
    // the property at each click.
    object->setProperty(kTextProperty, text.trimmed());
    if (object->property(kHookProperty).toBool())
        return;
    auto *button = qobject_cast<QAbstractButton *>(object);
    if (!button)
        return;
    object->setProperty(kHookProperty, true);
    QObject::connect(button, &QAbstractButton::clicked, button, [button] {
        const QString help = button->property(kTextProperty).toString().trimmed();
        // Attaching an empty text therefore switches the help off without disconnecting.
        if (help.isEmpty())
            return;
        auto *popover = new InfoPopover(button);
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->setText(help);
        popover->showFor(button);
    });
}

void InfoPopover::setText(const QString &text)
{
    m_label->setText(text.trimmed());
    // The label takes its new size first, then the window fits itself around it.
    m_label->adjustSize();
    adjustSize();
}

// Anchor (100, 100, 20 x 20) with size 220 x 120 gives (0, 116): the card spans x 10 to 210,
// centred on 110, and starts at y 126, 6 px under the anchor. An invalid area skips all limits.
QPoint InfoPopover::placement(const QRect &anchor, const QSize &size, const QRect &area)
{
    const int W = size.width(), H = size.height();
    const int cx = anchor.left() + anchor.width() / 2;
    const int by = anchor.top() + anchor.height() + 6;
    QPoint p(cx - (W - 20) / 2 - 10, by - 10);
    if (area.isValid()) {
        if (p.x() + 10 < area.left() + 8)
            p.setX(area.left() - 2);
        // Checked after the left edge, so the right edge wins when the popover is wider than the
        // area.
        if (area.right() - 8 < p.x() + W - 10)
            p.setX(area.right() - W + 2);
        if (area.bottom() - 8 < p.y() + H)
            p.setY(anchor.top() + 14 - H - 10); // card's bottom 6 px above the anchor
    }
    return p;
}

void InfoPopover::showFor(QWidget *anchor)
{
    if (!anchor)
        return;
    m_label->setMaximumWidth(320);
    // placement() needs the final size, so this comes before the move.
    adjustSize();
    const QRect global(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    // An anchor whose top-left lies on no screen gives null, and the popover is then placed
    // without limits.
    QScreen *screen = QGuiApplication::screenAt(global.topLeft());
    move(placement(global, size(), screen ? screen->availableGeometry() : QRect()));
    show();
}

void InfoPopover::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const QRectF card = QRectF(rect()).adjusted(10, 10, -10, -10);
    p.setPen(Qt::NoPen);
    // Nested shapes from the largest inward, whose overlap darkens towards the card. The alpha
    // rounds to 0 for b = 10 and 9, is 1 for b = 8 and reaches 18 for b = 1.
    for (int b = 10; b >= 1; --b) {
        const double t = 1.0 - b / 10.0;
        const int alpha = int(std::lround(t * t * 22));
        if (alpha <= 0)
            continue;
        const double r = b / 2.0 + 12;
        p.setBrush(theme::shadowColor(alpha));
        p.drawRoundedRect(card.adjusted(-b, -b, b, b), r, r);
    }
    QColor fill = theme::parseColor(theme::palette().popoverBackground);
    // The card is translucent, so the shadow painted before it still shows through.
    fill.setAlpha(200);
    p.setBrush(fill);
    p.drawRoundedRect(card, 12, 12);
    QColor edge = theme::borderColor();
    edge.setAlpha(26);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(edge, 1));
    p.drawRoundedRect(card, 12, 12);
}

} // namespace ovui
