/*
 * Builds framed content blocks: theme-coloured cards, titled sections over such a card, and thin
 * separator lines. A card takes its colours from functions that run whenever its sheet text is
 * built, while a section's title colour and icon are fixed once made and are redone by one
 * appearance handler. Dividers store no colour: they look it up while painting, so a theme change
 * only has to ask for a repaint.
 */
#include "ovui/kit/card.h"

#include "ovui/kit/private/painting.h"
#include "ovui/kit/text.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Keeps the alpha channel, which the default name format would drop: half-transparent black
// becomes #80000000.
QString sheetColor(const QColor &c) { return c.name(QColor::HexArgb); }

} // namespace

QFrame *makeCard(QWidget *parent, const QString &objectName, CardColorFn background, int radius,
                 CardColorFn border)
{
    auto *card = new QFrame(parent);
    if (!objectName.isEmpty())
        card->setObjectName(objectName);
    card->setAttribute(Qt::WA_StyledBackground);
    // QLabel derives from QFrame, so the bare selector also draws borders around labels inside the
    // card; an object name limits the rule to the card.
    const QString selector = objectName.isEmpty() ? QStringLiteral("QFrame") : QStringLiteral("QFrame#%1").arg(objectName);
    theme::bindStyleSheet(card, [selector, background, border, radius] {
        // An empty colour function falls back to the theme's surface or border colour.
        return QStringLiteral("%1 {  background: %2;  border: 1px solid %3;  border-radius: %4px;}")
            .arg(selector, sheetColor(background ? background() : theme::surfaceColor()),
                 sheetColor(border ? border() : theme::borderColor()))
            .arg(radius);
    });
    return card;
}

Section::Section(const QString &title, const QString &iconPath, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_iconPath(iconPath)
{
    m_outer = new QVBoxLayout(this);
    m_outer->setContentsMargins(0, 0, 0, 0);
    m_outer->setSpacing(8);
    m_card = makeCard(this, QStringLiteral("SectionCard"), &theme::surfaceColor, 12, &theme::sectionBorderColor);
    m_cardLayout = new QVBoxLayout(m_card);
    m_cardLayout->setContentsMargins(0, 0, 0, 0);
    m_cardLayout->setSpacing(0);
    m_outer->addWidget(m_card);
    // Runs last because it inserts the header at index 0, above the card that is already in the
    // layout.
    buildHeader();
}

void Section::buildHeader()
{
    if (m_header)
        return;
    m_header = new QWidget(this);
    auto *row = new QHBoxLayout(m_header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setFixedSize(18, 18);
    row->addWidget(m_iconLabel, 0, Qt::AlignVCenter);
    m_titleLabel = new Text(m_title.toUpper(), Text::Overline, Text::Muted, m_header);
    row->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    applyTitleColor();
    row->addStretch();
    theme::onAppearanceChanged(this, [this] {
        refreshIcon();
        applyTitleColor();
    });
    m_outer->insertWidget(0, m_header);
    refreshIcon();
}

// The colour is worked out here and captured as text, so the bound function cannot follow the
// theme by itself; the appearance handler calls this method again for that.
void Section::applyTitleColor()
{
    // Slightly softer than the muted tone; set after the label's own tone sheet.
    const QString color = theme::rgba(theme::palette().textMuted, 0.86);
    theme::bindStyleSheet(m_titleLabel, [color] {
        return QStringLiteral("QLabel { color: %1; background: transparent; }").arg(color);
    });
}

void Section::refreshIcon()
{
    // A hidden label takes no room in the row, so the title then starts at the left edge.
    if (m_iconPath.isEmpty()) {
        m_iconLabel->hide();
        return;
    }
    QColor tint = theme::parseColor(theme::palette().textMuted);
    tint.setAlphaF(0.74f);
    m_iconLabel->setPixmap(gfx::tintedSvgPixmap(m_iconPath, tint, QSize(18, 18)));
    m_iconLabel->show();
}

void Section::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title.toUpper());
    applyTitleColor();
}

Divider::Divider(QWidget *parent)
    : Divider(Horizontal, parent)
{
}

// Fixed at 1 px across the line and free to stretch along it; mouse events go through to what lies
// beneath.
Divider::Divider(Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , m_orientation(orientation)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (orientation == Vertical) {
        setFixedWidth(1);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    } else {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    theme::ThemeNotifier *n = theme::notifier();
    connect(n, &theme::ThemeNotifier::modeChanged, this, qOverload<>(&QWidget::update));
    connect(n, &theme::ThemeNotifier::schemeChanged, this, qOverload<>(&QWidget::update));
}

void Divider::setTone(Tone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

void Divider::setInset(int inset)
{
    if (inset == m_inset)
        return;
    m_inset = inset;
    update();
}

// An unknown number gets the default divider colour.
QColor Divider::colorFor(int tone)
{
    const theme::Palette &p = theme::palette();
    switch (tone) {
    case Strong:
        return theme::parseColor(p.border);
    case Subtle:
        return theme::parseColor(p.borderSubtle);
    default:
        return theme::parseColor(p.divider);
    }
}

// The inset shortens the line at its two ends: a horizontal divider 100 wide with inset 12 paints
// 76 px, starting at x 12.
QRect Divider::lineRect() const
{
    if (m_orientation == Vertical)
        return rect().adjusted(0, m_inset, 0, -m_inset);
    return rect().adjusted(m_inset, 0, -m_inset, 0);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    p.fillRect(lineRect(), colorFor(m_tone));
}

} // namespace ovui
