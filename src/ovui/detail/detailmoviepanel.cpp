/*
 * Stacks the movie's info panel above a stretch and paints staggered dots behind it. Calls go on
 * to the info panel, while the row is also kept here so that item() can report the container
 * extension the details name. setItem replaces the whole row, so details have to be applied after
 * it.
 */
#include "ovui/detail/detailmoviepanel.h"

#include "i18n/i18n.h"
#include "ovui/detail/detailmovieinfopanel.h"
#include "theme/theme.h"
#include "xtreamcodes/records.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovui {

DetailMoviePanel::DetailMoviePanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

void DetailMoviePanel::buildLayout()
{
    setObjectName(u"DetailMoviePanel"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 32);
    layout->setSpacing(0);
    m_info = new DetailMovieInfoPanel(this);
    layout->addWidget(m_info);
    layout->addStretch(1);
    theme::onAppearanceChanged(this, [this] { update(); });
    i18n::onLanguageChanged(this, [this] { m_info->refreshTexts(); });
}

void DetailMoviePanel::setItem(const storage::ContentRow &item)
{
    m_item = item;
    m_info->setItem(item);
}

void DetailMoviePanel::setVodInfo(const xtreamcodes::VodInfo &info)
{
    m_info->setVodInfo(info);
    // Details without an extension leave the browsed row's own in place.
    if (info.movieData.containerExtension)
        m_item.containerExtension = *info.movieData.containerExtension;
}

QString DetailMoviePanel::coverUrl() const
{
    return m_info ? m_info->coverUrl() : QString();
}

void DetailMoviePanel::refreshTexts()
{
    if (m_info)
        m_info->refreshTexts();
}

int DetailMoviePanel::patternLimit() const
{
    // Falls back to 320 while the info panel has no height, which also keeps paintEvent from
    // dividing by zero.
    const int limit = m_info ? m_info->mapTo(this, QPoint(0, m_info->height())).y() : 0;
    return limit < 1 ? 320 : limit;
}

void DetailMoviePanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (width() < 1)
        return;
    const int limit = patternLimit();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    const QColor base = theme::parseColor(theme::palette().dotPattern);
    // Faint at the top and the bottom of the info panel, full in between.
    for (int y = 12; y < limit; y += 24) {
        // Opacity peaks at 0.1. With a limit of 320, y = 12 gives t = 0.0375 and a = 0.15, so
        // alpha is 0.015.
        const double t = double(y) / limit;
        const double a = t < 0.25 ? 4 * t : (t > 0.6 ? (1 - t) / 0.4 : 1.0);
        QColor colour = base;
        colour.setAlphaF(float(std::clamp(a * 0.1, 0.0, 1.0)));
        painter.setBrush(colour);
        // Integer division numbers the rows: y = 12 is row 0 and starts at x = 12, y = 36 is row 1
        // and starts at x = 24.
        for (int x = (y / 24) % 2 == 0 ? 12 : 24; x < width(); x += 24)
            painter.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
}

} // namespace ovui
