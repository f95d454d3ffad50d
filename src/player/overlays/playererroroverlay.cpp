/*
 * Shows a playback error until the player clears it, and offers a link to the logs if a hook for
 * that was set. showError() logs the redacted texts, then redacts, shortens and displays them. The
 * card is a plain QWidget and so carries its own scale handling: a change while hidden is only
 * marked and is applied by the next show event. Theme changes restyle the labels and render the
 * icon again.
 */
#include "player/overlays/playererroroverlay.h"

#include "i18n/humantext.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "player/overlays/overlaycard.h"
#include "player/overlays/private/cardparts.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace player {

namespace {

constexpr int kIcon = 36;
constexpr int kRadius = 14;
constexpr int kTitleMax = 120;
constexpr int kDetailMax = 240;
constexpr int kInitialWidth = 280;

// One hook for the whole process, created at first use, so it can be set before any card exists.
// The reference lets the setter and the readers work on the same object.
std::function<void()> &showLogsHook()
{
    static std::function<void()> hook;
    return hook;
}

// The dots count towards the limit: with max 120, a text of 121 characters keeps 117 and gains
// three dots. The limit must be at least 3, because left() returns the whole text for a negative
// count.
QString cut(const QString &text, int max)
{
    if (text.size() <= max)
        return text;
    return text.left(max - 3) + QStringLiteral("...");
}

} // namespace

void setShowLogsHook(std::function<void()> hook)
{
    showLogsHook() = std::move(hook);
}

bool hasShowLogsHook()
{
    return bool(showLogsHook());
}

PlayerErrorOverlay::PlayerErrorOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerErrorOverlay"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // The card and its link take no focus, so an error does not pull the keyboard away from the
    // player.
    setFocusPolicy(Qt::NoFocus);

    const detail::MessageCardParts parts = detail::buildMessageCard(this, QStringLiteral("error"),
                                                                   QStringLiteral("errorDetail"), kIcon);
    m_layout = parts.column;
    m_icon = parts.icon;
    m_title = parts.title;
    m_detail = parts.body;
    m_layout->addSpacing(10);

    m_link = new ovui::Link(tr("Details"), ovui::Link::Small, this);
    m_link->setObjectName(QStringLiteral("errorDetailsLink"));
    m_link->setFocusPolicy(Qt::NoFocus);
    m_link->setCursor(Qt::PointingHandCursor);
    m_layout->addWidget(m_link, 0, Qt::AlignHCenter);
    // The hook is looked up at each click, so one set or replaced after construction is the one
    // that runs.
    connect(m_link, &ovui::Link::clicked, this, [] {
        if (showLogsHook())
            showLogsHook()();
    });

    setFixedWidth(kInitialWidth);
    applyStyles();
    refreshIcon();
    refreshLink();
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, [this] {
        applyStyles();
        refreshIcon();
        update();
    });
    connect(theme::notifier(), &theme::ThemeNotifier::schemeChanged, this, [this] {
        applyStyles();
        refreshIcon();
        update();
    });
    hide();
}

int PlayerErrorOverlay::scaled(int pixels) const
{
    return scaledPixels(pixels, m_uiScale);
}

void PlayerErrorOverlay::applyStyles()
{
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    m_detail->setStyleSheet(overlaySecondaryLabelStyle());
}

// The tint is baked into the pixmap, so a change of theme or scale needs a new rendering. At scale
// 1.1 the 36 px icon becomes 40 px (39.6 rounded).
void PlayerErrorOverlay::refreshIcon()
{
    const int s = scaled(kIcon);
    m_icon->setFixedSize(s, s);
    m_icon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/circle-alert.svg"),
                                           theme::parseColor(theme::palette().dangerText), QSize(s, s)));
}

void PlayerErrorOverlay::refreshLink()
{
    m_link->setVisible(hasShowLogsHook());
}

void PlayerErrorOverlay::showError(const QString &title, const QString &detail)
{
    qCCritical(logger::lcPlayer()).noquote()
        << QStringLiteral("error title=\"%1\" detail=\"%2\"").arg(logger::redactText(title), logger::redactText(detail));
    // Redact before cutting: a cut through an address could leave a fragment that redaction no
    // longer recognises.
    m_title->setText(cut(human::redactCredentials(title), kTitleMax));
    const QString shown = cut(human::redactCredentials(detail), kDetailMax);
    m_detail->setText(shown);
    m_detail->setVisible(!shown.isEmpty());
    // The hook may have been set since the card was built, so the link's visibility is decided
    // again for each error.
    refreshLink();
    adjustSize();
    show();
    raise();
}

void PlayerErrorOverlay::clearError()
{
    hide();
    m_title->clear();
    m_detail->clear();
}

QString PlayerErrorOverlay::title() const
{
    return m_title->text();
}

QString PlayerErrorOverlay::detail() const
{
    return m_detail->text();
}

// The width is fixed first, so that adjustSize() can find the height the texts need at that width.
// An area 800 px wide at scale 1 gives 360 px.
void PlayerErrorOverlay::fitToArea(const QSize &available)
{
    m_width = messageCardWidth(available.width(), m_uiScale);
    setFixedWidth(m_width);
    adjustSize();
    updateGeometry();
}

void PlayerErrorOverlay::setUiScale(double scale)
{
    if (qFuzzyCompare(scale, m_uiScale))
        return;
    m_uiScale = scale;
    // A hidden card skips the font and icon work now; showEvent() does it once, however many
    // changes came before.
    if (isVisible())
        applyMetrics();
    else
        m_metricsDirty = true;
}

void PlayerErrorOverlay::applyMetrics()
{
    // Fonts are derived from the unscaled typography and never from the label's current font, so
    // scales do not multiply.
    m_title->setFont(typography::scaled(typography::semibold15(), m_uiScale));
    m_detail->setFont(typography::scaled(typography::regular13(), m_uiScale));
    m_link->setFont(typography::scaled(typography::regular12(), m_uiScale));
    refreshIcon();
    adjustSize();
    update();
}

void PlayerErrorOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_metricsDirty) {
        m_metricsDirty = false;
        applyMetrics();
    }
}

void PlayerErrorOverlay::changeEvent(QEvent *event)
{
    // Only the link's text is owned here; title and detail came from the caller and stay as they
    // were given.
    if (event->type() == QEvent::LanguageChange)
        m_link->setText(tr("Details"));
    QWidget::changeEvent(event);
}

void PlayerErrorOverlay::paintEvent(QPaintEvent *)
{
    m_background.paint(this, scaled(kRadius), kCardFillAlpha, kCardRingAlpha);
}

} // namespace player
