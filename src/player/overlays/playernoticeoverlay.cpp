/*
 * Shows a short message that leaves by itself after a period without activity. showNotice() fills
 * the card and shows it; the shown and hidden hooks start and stop a single-shot timer, and
 * pointer activity starts it again from the full interval. Its timeout calls dismiss(), which
 * hides the card and empties the texts. The close button is positioned by hand, so it has to be
 * placed again whenever the card or the button changes size.
 */
#include "player/overlays/playernoticeoverlay.h"

#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/playertimers.h"
#include "player/overlays/private/cardparts.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace player {

namespace {
constexpr int kIdleMs = 10000;
constexpr int kIcon = 36;
constexpr int kCloseSize = 24;
constexpr int kCloseInset = 10;
constexpr int kInitialWidth = 320;
} // namespace

PlayerNoticeOverlay::PlayerNoticeOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerNoticeOverlay"));
    // Without tracking, Qt reports moves only while a button is held, and plain hovering would not
    // extend the notice.
    setMouseTracking(true);

    m_idleTimer.setSingleShot(true);
    connect(&m_idleTimer, &QTimer::timeout, this, &PlayerNoticeOverlay::dismiss);

    const detail::MessageCardParts parts = detail::buildMessageCard(this, QStringLiteral("notice"),
                                                                   QStringLiteral("noticeBody"), kIcon);
    m_icon = parts.icon;
    m_title = parts.title;
    m_body = parts.body;

    setFixedWidth(kInitialWidth);

    m_close = makeCloseButton(kCloseSize);
    m_close->setObjectName(QStringLiteral("noticeClose"));
    m_close->raise();

    applyStyles();
    // Both theme signals need the same work: the labels take new style text, and the icon's pixmap
    // holds its old tint until it is rendered again.
    const auto restyle = [this] {
        applyStyles();
        refreshIcon();
        update();
    };
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, restyle);
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, restyle);
    hide();
}

void PlayerNoticeOverlay::applyStyles()
{
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    m_body->setStyleSheet(overlaySecondaryLabelStyle());
}

void PlayerNoticeOverlay::refreshIcon()
{
    // Metrics or the theme can change before the first notice has supplied an icon; there is
    // nothing to draw then.
    if (!m_icon || m_iconPath.isEmpty())
        return;
    // The fallback is looked up at each refresh, so it follows the theme, while a valid accent
    // from the caller stays fixed.
    const QColor tint = m_colour.isValid() ? m_colour : theme::parseColor(theme::palette().infoText);
    const int s = scaled(kIcon);
    m_icon->setPixmap(gfx::tintedSvgPixmap(m_iconPath, tint, QSize(s, s)));
}

void PlayerNoticeOverlay::showNotice(const QString &iconPath, const QString &title, const QString &body,
                                     const QColor &accent)
{
    if (!iconPath.isEmpty())
        m_iconPath = iconPath;
    // Unlike the icon path, the accent is replaced even by an invalid colour, so no tint carries
    // over from the previous notice.
    m_colour = accent;
    refreshIcon();
    m_title->setText(title);
    m_body->setText(body);
    m_body->setVisible(!body.isEmpty());
    adjustSize();
    show();
    raise();
    // Within the card the button must lie above its sibling widgets to stay visible and clickable;
    // the raise before it orders only the card among its own siblings.
    m_close->raise();
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("notice shown title=\"%1\"").arg(title);
}

// Empties the texts but keeps the icon path and accent, so a later notice with an empty path
// reuses the icon.
void PlayerNoticeOverlay::clearNotice()
{
    hide();
    m_title->clear();
    m_body->clear();
}

void PlayerNoticeOverlay::dismiss()
{
    if (isVisible())
        clearNotice();
}

QString PlayerNoticeOverlay::title() const
{
    return m_title->text();
}

QString PlayerNoticeOverlay::body() const
{
    return m_body->text();
}

void PlayerNoticeOverlay::fitToArea(const QSize &available)
{
    // Uses the scale in force now; a later scale change does not recompute the width, so the owner
    // must call this again.
    m_width = messageCardWidth(available.width(), uiScale());
    setFixedWidth(m_width);
    adjustSize();
    updateGeometry();
}

void PlayerNoticeOverlay::onShown()
{
    // Focus lets the card receive Escape from the keyboard.
    setFocus(Qt::OtherFocusReason);
    m_idleTimer.start(timerInterval(kIdleMs));
}

void PlayerNoticeOverlay::onHidden()
{
    // However the card was hidden, the countdown ends with it and cannot run on into the next
    // notice.
    m_idleTimer.stop();
}

void PlayerNoticeOverlay::onActivity()
{
    m_idleTimer.start(timerInterval(kIdleMs));
}

void PlayerNoticeOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    const int s = scaled(kIcon);
    m_icon->setFixedSize(s, s);
    refreshIcon();
    m_title->setFont(scaledFont(typography::semibold15()));
    m_body->setFont(scaledFont(typography::regular13()));
    adjustSize();
    // Comes last because it needs the final widths of card and button. The button can change size
    // while the card does not, and then no resize event would move it.
    placeCloseButton();
}

void PlayerNoticeOverlay::mousePressEvent(QMouseEvent *event)
{
    event->accept(); // a press on the notice must not pause the stream
    m_idleTimer.start(timerInterval(kIdleMs));
}

void PlayerNoticeOverlay::mouseMoveEvent(QMouseEvent *event)
{
    m_idleTimer.start(timerInterval(kIdleMs));
    OverlayCard::mouseMoveEvent(event);
}

void PlayerNoticeOverlay::resizeEvent(QResizeEvent *event)
{
    OverlayCard::resizeEvent(event);
    placeCloseButton();
}

void PlayerNoticeOverlay::placeCloseButton()
{
    // The inset is not scaled. A 24 px button in a 320 px card goes to x = 320 - 24 - 10 = 286, y
    // = 10.
    m_close->move(width() - m_close->width() - kCloseInset, kCloseInset);
}

void PlayerNoticeOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player
