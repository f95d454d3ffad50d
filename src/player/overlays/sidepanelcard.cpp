/*
 * Places a card at the right edge of its parent, slides it in and out, and cross-fades the pages
 * in its body. A subclass calls buildFrame() once, then for each opening beginOpen(), which fixes
 * size and resting place, and slideIn(), which uses them. One animation serves both directions,
 * and m_open tells its end whether to settle the card or hide it. A resize of the parent
 * recomputes the resting place, which a running slide picks up when it finishes.
 */
#include "player/overlays/sidepanelcard.h"

#include "ovui/kit/iconbutton.h"
#include "player/overlays/playertimers.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace player {

namespace {

constexpr int kHeaderButton = 30;
constexpr int kEdge = 12;
constexpr int kMinPanelHeight = 160;
constexpr int kMinPanelWidth = 360;
constexpr int kMaxPanelWidth = 460;
constexpr double kPanelShare = 0.3;
constexpr int kSlideInMs = 200;
constexpr int kSlideOutMs = 150;
constexpr int kFadeMs = 180;

} // namespace

SidePanelCard::SidePanelCard(QWidget *parent)
    : OverlayCard(parent)
{
    // A widget without a cursor of its own shows its parent's, so the card sets the arrow for
    // itself.
    setCursor(Qt::ArrowCursor);
    m_slide = new QPropertyAnimation(this, "pos", this);
    // Runs when a slide reaches its end, not when slideTo() stops it halfway, so a reversed slide
    // cannot hide or move the card here.
    connect(m_slide, &QPropertyAnimation::finished, this, [this] {
        if (!m_open)
            hide();
        else if (parentWidget())
            move(m_panelX, m_panelY); // the parent may have been resized during the slide
    });
}

// Needed before switchPage() can do anything, as it creates the stack and its fade. The header
// goes into the column first and so sits above the pages.
SidePanelCard::Header SidePanelCard::buildFrame(const QString &namePrefix)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    const Header header = buildHeader(column, namePrefix);
    buildPages(column, namePrefix);
    return header;
}

SidePanelCard::Header SidePanelCard::buildHeader(QVBoxLayout *column, const QString &namePrefix)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    Header h;
    h.previous = makeHeaderIconButton(QStringLiteral(":/icons/chevron-left.svg"), kHeaderButton, QString());
    h.previous->setObjectName(namePrefix + QStringLiteral("Previous"));
    h.title = new QPushButton(this);
    h.title->setObjectName(namePrefix + QStringLiteral("Title"));
    h.title->setCursor(Qt::PointingHandCursor);
    h.title->setFocusPolicy(Qt::NoFocus);
    h.title->setFont(typography::semibold14());
    // Takes the width the three icon buttons leave, which keeps next and close at the right end
    // whatever the title's length.
    h.title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    theme::bindStyleSheet(h.title, [] {
        const theme::Palette &pal = theme::palette();
        return QStringLiteral("QPushButton { background: transparent; border: none; text-align: center; "
                              "border-radius: %1px; padding: %2px %3px; color: %4; }"
                              "QPushButton:hover { background: %5; }")
            .arg(8)
            .arg(6)
            .arg(12)
            .arg(pal.videoTextPrimary, pal.videoFill);
    });
    h.next = makeHeaderIconButton(QStringLiteral(":/icons/chevron-right.svg"), kHeaderButton, QString());
    h.next->setObjectName(namePrefix + QStringLiteral("Next"));
    h.close = makeCloseButton(kHeaderButton);
    h.close->setObjectName(namePrefix + QStringLiteral("Close"));
    row->addWidget(h.previous, 0, Qt::AlignVCenter);
    row->addWidget(h.title, 1, Qt::AlignVCenter);
    row->addWidget(h.next, 0, Qt::AlignVCenter);
    row->addWidget(h.close, 0, Qt::AlignVCenter);
    column->addLayout(row);
    return h;
}

void SidePanelCard::buildPages(QVBoxLayout *column, const QString &namePrefix)
{
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(namePrefix + QStringLiteral("Pages"));
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(m_stack, 1);
    m_fadeEffect = new QGraphicsOpacityEffect(m_stack);
    m_fadeEffect->setOpacity(1.0);
    // The effect is enabled just for the length of a fade; at rest the pages are painted without
    // it.
    m_fadeEffect->setEnabled(false);
    m_stack->setGraphicsEffect(m_fadeEffect);
    m_fade = new QPropertyAnimation(m_fadeEffect, "opacity", this);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QPropertyAnimation::finished, this, [this] { m_fadeEffect->setEnabled(false); });
}

// The x at which the card lies wholly beyond the parent's right edge. Without a parent, the card's
// own right end stands in for it.
int SidePanelCard::parentWidth() const
{
    return parentWidget() ? parentWidget()->width() : m_panelX + width();
}

// A parent of 1600 x 720 asks for 480 px, is held to 460, and gives x = 1600 - 460 - 12 = 1128 and
// height 720 - 24 = 696. A parent 1000 px wide asks for 300 and gets the minimum of 360. The card
// is resized but not moved, so that a slide keeps control of its position.
void SidePanelCard::placePanel()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    const int w = std::max(std::min(int(kPanelShare * p->width()), kMaxPanelWidth), kMinPanelWidth);
    m_panelY = kEdge;
    m_panelHeight = std::max(p->height() - 2 * kEdge, kMinPanelHeight);
    m_panelX = p->width() - w - kEdge;
    resize(w, m_panelHeight);
}

void SidePanelCard::beginOpen()
{
    // Set before the slide starts, so that its end settles the card instead of hiding it.
    m_open = true;
    placePanel();
}

void SidePanelCard::slideIn()
{
    const QPoint start(parentWidth(), m_panelY);
    // Moved outside before show(), else the card would flash at its old position.
    move(start);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    slideTo(start, QPoint(m_panelX, m_panelY), kSlideInMs, QEasingCurve::OutCirc);
}

// Stops any slide under way before giving it new ends, so opening and closing can interrupt each
// other.
void SidePanelCard::slideTo(const QPoint &from, const QPoint &to, int durationMs, int easing)
{
    m_slide->stop();
    m_slide->setDuration(timerInterval(durationMs));
    m_slide->setEasingCurve(QEasingCurve::Type(easing));
    m_slide->setStartValue(from);
    m_slide->setEndValue(to);
    m_slide->start();
}

void SidePanelCard::dismiss()
{
    if (m_open) {
        m_open = false;
        // Starts from the current position, so a card dismissed while sliding in turns back from
        // where it is. A second dismiss() during the slide out finds m_open cleared and hides the
        // card at once.
        slideTo(pos(), QPoint(parentWidth(), m_panelY), kSlideOutMs, QEasingCurve::InCubic);
        return;
    }
    if (isVisible())
        hide();
}

// The new page is made current first and fades in from transparent; the old one is gone at once. A
// switch during a fade starts over from 0.
void SidePanelCard::switchPage(int page)
{
    if (!m_stack || m_stack->currentIndex() == page)
        return;
    m_stack->setCurrentIndex(page);
    m_fade->stop();
    m_fadeEffect->setEnabled(true);
    m_fade->setDuration(timerInterval(kFadeMs));
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();
}

void SidePanelCard::onHidden()
{
    // Covers a card hidden along with its player: it is no longer open when shown again, and
    // dismiss() then just hides it.
    m_open = false;
}

bool SidePanelCard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        if (event->type() == QEvent::Resize) {
            // Done for a closed card as well, so its size follows the parent. A running slide is
            // not disturbed; its finished handler moves the card to the new place.
            placePanel();
            if (m_open && m_slide->state() != QAbstractAnimation::Running)
                move(m_panelX, m_panelY);
        } else if (event->type() == QEvent::MouseButtonPress
                   && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            // Skips the base's filter and lets the press travel on to the parent.
            return false;
        }
    }
    return OverlayCard::eventFilter(watched, event);
}

void SidePanelCard::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player
