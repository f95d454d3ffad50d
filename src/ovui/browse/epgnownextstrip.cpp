/*
 * Paints a two-line strip by hand: the current title with a progress bar under it, then a label
 * with the start time and title of the following programme. setProgrammes() stores both entries
 * and decides whether the widget is shown; sizeHint() and paintEvent() read those copies. The
 * bar's fill is worked out from the clock in each paint, so it moves only when something repaints
 * the strip. Without a valid current entry the strip hides, asks for no space and draws nothing,
 * even if the next entry is valid.
 */
#include "ovui/browse/epgnownextstrip.h"

#include "guide/timeconv.h"
#include "i18n/i18n.h"
#include "ovui/kit/readingside.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QPainter>

#include <algorithm>

namespace ovui {

EpgNowNextStrip::EpgNowNextStrip(QWidget *parent)
    : QWidget(parent),
      m_nextLabel(tr("Next")),
      m_tzOffsetMinutes(guide::kTzOffsetUnset)
{
    setObjectName(QStringLiteral("EpgNowNextStrip"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    theme::onAppearanceChanged(this, [this] { update(); });
    // The label is cached in translated form, so a repaint alone would keep the old language.
    i18n::onLanguageChanged(this, [this] {
        m_nextLabel = tr("Next");
        update();
    });
}

void EpgNowNextStrip::setProgrammes(const NowNextEntry &now, const NowNextEntry &next)
{
    m_now = now;
    m_next = next;
    setVisible(m_now.valid);
    updateGeometry();
    update();
}

void EpgNowNextStrip::clear() { setProgrammes({}, {}); }

void EpgNowNextStrip::setTimeShift(int shiftHours, int tzOffsetMinutes)
{
    m_shiftHours = shiftHours;
    m_tzOffsetMinutes = tzOffsetMinutes;
    update();
}

QSize EpgNowNextStrip::sizeHint() const
{
    if (!m_now.valid)
        return {0, 0};
    // 30 ends at the bar's bottom edge (27 + 3), the full 54 at the second line's (38 + 16).
    // Change these together with the rectangles in paintEvent().
    return {0, m_next.valid ? kFullHeight : 30};
}

QString EpgNowNextStrip::nextLine() const
{
    if (!m_next.valid)
        return {};
    return guide::formatProgrammeTime(m_next.startUtc, m_shiftHours, m_tzOffsetMinutes) + QStringLiteral("  ")
           + m_next.title;
}

void EpgNowNextStrip::paintEvent(QPaintEvent *)
{
    if (!m_now.valid)
        return;
    const theme::Palette &pal = theme::palette();
    const QColor primary = theme::parseColor(pal.textPrimary);
    const QColor muted = theme::parseColor(pal.textMuted);
    const QColor track = theme::parseColor(pal.progressTrack);
    const QColor accent = theme::parseColor(theme::accent().base);

    QPainter painter(this);
    readTextsTheirOwnWay(painter);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const QFont first = typography::regular13();
    const QFont second = typography::regular12();
    const QFontMetrics firstMetrics(first);
    // The bar runs 50 px past the title but not past the widget: a 120 px title gives 170, or 150
    // in a strip 150 px wide.
    const int barWidth = std::max(0, std::min(width(), firstMetrics.horizontalAdvance(m_now.title) + 50));

    painter.setFont(first);
    painter.setPen(primary);
    painter.drawText(QRect(0, 0, width(), 20), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     firstMetrics.elidedText(m_now.title, Qt::ElideRight, width()));

    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, 27, barWidth, 3), 1.5, 1.5);
    // Without a stop after the start there is no duration to divide by, so the track stays empty.
    if (m_now.startUtc < m_now.stopUtc && barWidth > 0) {
        const qint64 now = m_nowUtc ? m_nowUtc() : QDateTime::currentSecsSinceEpoch();
        // Start 1000, stop 4600 and now 1900 give 900 / 3600 = 0.25; the clamp covers a clock
        // before the start or past the stop.
        const double fraction =
            std::clamp(double(now - m_now.startUtc) / double(m_now.stopUtc - m_now.startUtc), 0.0, 1.0);
        if (fraction > 0) {
            painter.setBrush(accent);
            painter.drawRoundedRect(QRectF(0, 27, barWidth * fraction, 3), 1.5, 1.5);
        }
    }

    if (m_next.valid) {
        const QFontMetrics secondMetrics(second);
        painter.setFont(second);
        const int labelWidth = secondMetrics.horizontalAdvance(m_nextLabel);
        painter.setPen(accent);
        painter.drawText(QRect(0, 38, labelWidth, 16), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         m_nextLabel);
        const int x = labelWidth + secondMetrics.horizontalAdvance(QStringLiteral("  "));
        const int room = std::max(0, width() - x);
        painter.setPen(muted);
        painter.drawText(QRect(x, 38, room, 16), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         secondMetrics.elidedText(nextLine(), Qt::ElideRight, room));
    }
}

} // namespace ovui
