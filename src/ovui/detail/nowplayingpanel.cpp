/*
 * Turns an episode record into the texts of a small panel and fits them to a width handed in from
 * outside. setEpisode derives the full strings and keeps them in members; relayout cuts them to
 * the width and fixes the height, so a new width starts from uncut text again. Episode and width
 * may come in either order, as relayout waits until there is both a width and a title. A language
 * change sends the held episode through setEpisode once more.
 */
#include "ovui/detail/nowplayingpanel.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/detail/detailformat.h"
#include "ovui/detail/private/plainline.h"
#include "ovui/kit/badge.h"
#include "ovui/kit/text.h"
#include "theme/pixmaps.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kPlotLines = 3; // wrapped lines before the elided rest

} // namespace

DetailNowPlayingPanel::DetailNowPlayingPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DetailNowPlayingPanel"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 12, 0, 0);
    layout->setSpacing(4);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    m_numberBadge = new Badge(QString(), Badge::Accent, this);
    m_numberBadge->setFont(typography::bold11());
    m_titleLabel = detail::plainLine(Text::SubtitleLarge, Text::Primary, this);
    m_seasonBadge = new Badge(QString(), Badge::AccentSoft, this);
    top->addWidget(m_numberBadge, 0, Qt::AlignVCenter);
    top->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    top->addWidget(m_seasonBadge, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    layout->addSpacing(2);
    m_metaLabel = detail::plainLine(Text::Caption, Text::Muted, this);
    layout->addWidget(m_metaLabel);
    layout->addSpacing(4);
    m_plotLabel = detail::plainLine(Text::Body, Text::Muted, this);
    layout->addWidget(m_plotLabel);

    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

void DetailNowPlayingPanel::setEpisode(const xtreamcodes::Episode &episode, const QString &seasonName)
{
    m_episode = episode;
    m_seasonName = seasonName;
    m_seasonNumber = episode.season.value_or(0);
    const int number = episode.episodeNum.value_or(0);
    // Only a missing title gets a fallback: one built from the number when that is 1 or more, else
    // the untitled label.
    if (episode.title)
        m_title = *episode.title;
    else
        m_title = number >= 1 ? detail::episodeFallbackTitle(number) : detail::untitledLabel();
    m_meta = detail::episodeMetaLine(episode);
    m_plot = episode.info.plot.value_or(QString()).trimmed();

    // Presence of the number decides, not its value, so an episode 0 keeps its badge.
    m_numberBadge->setVisible(episode.episodeNum.has_value());
    if (episode.episodeNum)
        m_numberBadge->setText(detail::episodeBadgeLabel(number));
    const QString season = !seasonName.isEmpty() ? seasonName : detail::seasonLabel(m_seasonNumber, QString());
    m_seasonBadge->setText(season);
    m_seasonBadge->setVisible(!season.isEmpty());

    m_titleLabel->setText(m_title);
    m_titleLabel->setToolTip(detail::plainToolTip(m_title));
    m_metaLabel->setText(m_meta);
    m_metaLabel->setVisible(!m_meta.isEmpty());
    m_plotLabel->setText(m_plot);
    m_plotLabel->setVisible(!m_plot.isEmpty());

    qCDebug(logger::lcUi()).noquote() << QStringLiteral("now playing title=\"%1\"").arg(m_title);
    // Has to follow the badge updates above, because titleRoom subtracts the size of the badges
    // that are not hidden.
    relayout();
    show();
}

// The width survives, so the next episode is laid out at once.
void DetailNowPlayingPanel::clear()
{
    m_episode.reset();
    m_seasonName.clear();
    m_seasonNumber = 0;
    m_title.clear();
    m_meta.clear();
    m_plot.clear();
    m_titleLabel->clear();
    m_metaLabel->clear();
    m_plotLabel->clear();
    hide();
}

void DetailNowPlayingPanel::retranslate()
{
    if (!m_episode)
        return;
    // Copies, because setEpisode takes references and overwrites these same members.
    const xtreamcodes::Episode episode = *m_episode;
    const QString season = m_seasonName;
    setEpisode(episode, season);
}

void DetailNowPlayingPanel::setPanelWidth(int width)
{
    if (width < 1)
        return;
    m_width = width;
    setFixedWidth(width);
    relayout();
}

// Takes off each shown badge and the 8 px row spacing beside it: a width of 400 with badges of 40
// and 60 px leaves 400 - 48 - 68 = 284.
int DetailNowPlayingPanel::titleRoom() const
{
    int room = m_width;
    // Badges count when they would be on screen: the panel itself may still be hidden.
    for (const Badge *badge : {m_numberBadge, m_seasonBadge})
        if (!badge->isHidden())
            room -= badge->sizeHint().width() + 8;
    return std::max(0, room);
}

QString DetailNowPlayingPanel::plotText(int width) const
{
    return gfx::elideLines(m_plot, m_plotLabel->font(), width, kPlotLines);
}

void DetailNowPlayingPanel::relayout()
{
    if (m_width <= 0 || m_title.isEmpty())
        return;
    // Measures m_title rather than the label's present text, so widening the panel brings cut
    // words back.
    m_titleLabel->setText(m_titleLabel->fontMetrics().elidedText(m_title, Qt::ElideRight, titleRoom()));
    m_titleLabel->setToolTip(detail::plainToolTip(m_title));
    m_metaLabel->setText(m_metaLabel->fontMetrics().elidedText(m_meta, Qt::ElideRight, m_width));
    m_metaLabel->setVisible(!m_meta.isEmpty());
    if (m_plot.isEmpty()) {
        m_plotLabel->hide();
    } else {
        const QString text = plotText(m_width);
        // Line breaks separate the lines, so two of them mean three lines; the label is then held
        // at exactly that height.
        const int lines = std::max<int>(1, int(text.count(QLatin1Char('\n'))) + 1);
        m_plotLabel->setText(text);
        m_plotLabel->setFixedHeight(m_plotLabel->fontMetrics().lineSpacing() * lines);
        m_plotLabel->setToolTip(detail::plainToolTip(m_plot));
        m_plotLabel->show();
    }
    setFixedHeight(heightForPanelWidth(m_width));
}

// Changes no widget, so it can be asked about a width before it is applied. Example: a top row of
// 24, a meta line of 16 and three plot lines of 18 give 36 + 26 + 66 = 128. The number badge's
// height counts even while it is hidden.
int DetailNowPlayingPanel::heightForPanelWidth(int width) const
{
    if (width < 1 || m_title.isEmpty())
        return 0;
    int h = std::max(m_numberBadge->sizeHint().height(), m_titleLabel->fontMetrics().height()) + 12;
    if (!m_meta.isEmpty())
        h += m_metaLabel->fontMetrics().height() + 10;
    if (!m_plot.isEmpty()) {
        const int lines = std::max<int>(1, int(plotText(width).count(QLatin1Char('\n'))) + 1);
        h += m_plotLabel->fontMetrics().lineSpacing() * lines + 12;
    }
    return h;
}

} // namespace ovui
