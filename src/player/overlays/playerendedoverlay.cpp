/*
 * A card that offers to play a finished item again and reports the choice only through signals.
 * Replay, by click or by Return, ends in replayRequested and leaves the card visible, so the
 * receiver has to hide it. Dismissal goes through dismiss(), which hides the card and emits
 * dismissed. Sizes and fonts are recomputed from unscaled values whenever the metrics change.
 */
#include "player/overlays/playerendedoverlay.h"

#include "i18n/i18n.h"
#include "ovui/kit/iconbutton.h"
#include "player/overlays/private/cardparts.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace player {

namespace {
constexpr int kCloseSize = 24;
constexpr int kButtonHeight = 30;
constexpr int kMinWidth = 300;
constexpr int kMaxWidth = 400;
} // namespace

PlayerEndedOverlay::PlayerEndedOverlay(QWidget *parent)
    : OverlayCard(parent)
{
    setObjectName(QStringLiteral("PlayerEndedOverlay"));
    ovui::IconButton *close = makeCloseButton(kCloseSize);
    close->setObjectName(QStringLiteral("endedClose"));
    const detail::OfferCardParts parts = detail::buildOfferCard(this, close);
    m_title = parts.title;
    m_subtitle = parts.subtitle;
    m_subtitle->setWordWrap(true);
    parts.column->addSpacing(8);

    m_replay = new QPushButton(this);
    m_replay->setObjectName(QStringLiteral("endedReplay"));
    m_replay->setCursor(Qt::PointingHandCursor);
    m_replay->setFocusPolicy(Qt::StrongFocus);
    m_replay->setFont(typography::semibold13());
    detail::applyOfferButtonMetrics(m_replay, scaled(kButtonHeight));
    detail::addOfferButtonRow(parts.column, m_replay);
    connect(m_replay, &QPushButton::clicked, this, &PlayerEndedOverlay::replayRequested);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    theme::onAppearanceChanged(this, [this] { detail::applyOfferButtonMetrics(m_replay, scaled(kButtonHeight)); });
    // An explicit hide keeps the card hidden when its parent is shown; otherwise it would appear
    // together with the player.
    hide();
}

void PlayerEndedOverlay::retranslate()
{
    m_title->setText(tr("Finished"));
    m_subtitle->setText(tr("Would you like to watch it again?"));
    m_replay->setText(tr("Replay"));
}

void PlayerEndedOverlay::dismiss()
{
    // Emits dismissed only when a visible card is closed, so a repeated call stays silent.
    if (!isVisible())
        return;
    hide();
    emit dismissed();
}

// Fixes the width alone and leaves the height free. The scale is read at the time of the call, so
// a new scale needs another call.
void PlayerEndedOverlay::fitToArea(const QSize &available)
{
    setFixedWidth(detail::offerCardWidth(available.width(), uiScale(), kMinWidth, kMaxWidth));
}

void PlayerEndedOverlay::onShown()
{
    // The card needs keyboard focus for its key handling to receive Return and Escape.
    setFocus(Qt::OtherFocusReason);
}

void PlayerEndedOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    m_title->setFont(scaledFont(typography::semibold15()));
    m_subtitle->setFont(scaledFont(typography::regular13()));
    m_replay->setFont(scaledFont(typography::semibold13()));
    // The height starts from the constant each time, so repeated changes do not add up: 30 px at
    // scale 1.1 gives 33.
    detail::applyOfferButtonMetrics(m_replay, scaled(kButtonHeight));
}

void PlayerEndedOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button, so the key and the mouse share one signal path and a disabled
        // button ignores both.
        m_replay->click();
        event->accept();
        return;
    }
    OverlayCard::keyPressEvent(event);
}

void PlayerEndedOverlay::paintEvent(QPaintEvent *)
{
    paintCard(kCardFillAlpha, kCardRingAlpha);
}

} // namespace player
