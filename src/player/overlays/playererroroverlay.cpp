#include "player/overlays/playererroroverlay.h"

#include "logger/logger.h"
#include "player/overlays/overlaycard.h"
#include "theme/typography.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {
constexpr int kWidth = 380;
constexpr int kRadius = 14;
} // namespace

PlayerErrorOverlay::PlayerErrorOverlay(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PlayerErrorOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(6);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("PlayerErrorTitle"));
    m_title->setWordWrap(true);
    m_title->setStyleSheet(overlayPrimaryLabelStyle());
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("PlayerErrorDetail"));
    m_detail->setWordWrap(true);
    m_detail->setStyleSheet(overlaySecondaryLabelStyle());
    column->addWidget(m_title);
    column->addWidget(m_detail);
    applyMetrics();
    hide();
}

QString PlayerErrorOverlay::title() const
{
    return m_title->text();
}

QString PlayerErrorOverlay::detail() const
{
    return m_detail->text();
}

void PlayerErrorOverlay::showError(const QString &title, const QString &detail)
{
    qCWarning(logger::lcPlayer).noquote() << QStringLiteral("error title=\"%1\" detail=\"%2\"").arg(title, detail);
    m_title->setText(title);
    m_detail->setText(detail);
    m_detail->setVisible(!detail.isEmpty());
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

void PlayerErrorOverlay::fitToArea(const QSize &available)
{
    const int w = std::clamp(available.width() - 32, 160, int(std::lround(kWidth * m_uiScale)));
    setFixedWidth(w);
    adjustSize();
}

void PlayerErrorOverlay::setUiScale(double scale)
{
    if (qFuzzyCompare(scale, m_uiScale))
        return;
    m_uiScale = scale;
    if (isVisible())
        applyMetrics();
    else
        m_metricsDirty = true;
}

void PlayerErrorOverlay::applyMetrics()
{
    m_title->setFont(typography::scaled(typography::font(15, 2, 0), m_uiScale));
    m_detail->setFont(typography::scaled(typography::font(12, 0, 0), m_uiScale));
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

void PlayerErrorOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintOverlayCardBackground(p, rect(), int(std::lround(kRadius * m_uiScale)), 224, 58);
}

} // namespace player
