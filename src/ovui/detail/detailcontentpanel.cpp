/*
 * Shows either the movie column or the series column and relays calls to them. The mode set by
 * setMode() decides which scroll area, row and first episode the getters refer to. setMode() comes
 * first for each title: it resets the trailer and fills the column from the browsed row, and
 * setVodInfo() or setSeriesInfo() add the details later. The series column is built at most once,
 * in the constructor or when first needed, and then reused.
 */
#include "ovui/detail/detailcontentpanel.h"

#include "ovui/detail/detailmovieinfopanel.h"
#include "ovui/detail/detailmoviepanel.h"
#include "ovui/detail/seriespanel.h"
#include "theme/theme.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovui {

// The content follows the viewport's width, so it has to wrap or elide, as there is no horizontal
// scroll bar.
QScrollArea *makeDetailScrollArea(QWidget *parent, const QString &objectName)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(objectName);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(area, [] {
        // The second rule reaches through the viewport to the column widget inside it; both must
        // be transparent for the page behind to show.
        return u"QScrollArea { background: transparent; border: none; }"
               u"QScrollArea > QWidget > QWidget { background: transparent; }"_s
            + theme::solidScrollBarStyleSheet();
    });
    return area;
}

DetailContentPanel::DetailContentPanel(QWidget *parent, bool withSeries)
    : QWidget(parent)
{
    setObjectName(u"DetailContentPanel"_s);
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Created without a parent because QScrollArea::setWidget() takes ownership of it.
    m_moviePanel = new DetailMoviePanel;
    m_movieScroll = makeDetailScrollArea(this, u"DetailMovieScroll"_s);
    m_movieScroll->setWidget(m_moviePanel);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(u"DetailViewStack"_s);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stack->addWidget(m_movieScroll);
    layout->addWidget(m_stack, 1);
    if (withSeries)
        buildSeriesPanel();
}

// Safe to call repeatedly: an existing column is kept with its contents and is not connected a
// second time.
void DetailContentPanel::buildSeriesPanel()
{
    if (m_seriesPanel)
        return;
    m_seriesPanel = new DetailSeriesPanel;
    m_seriesScroll = makeDetailScrollArea(this, u"DetailSeriesScroll"_s);
    m_seriesScroll->setWidget(m_seriesPanel);
    m_seriesPanel->setScrollArea(m_seriesScroll);
    connect(m_seriesPanel, &DetailSeriesPanel::playEpisodeRequested, this, &DetailContentPanel::playEpisodeRequested);
    m_stack->addWidget(m_seriesScroll);
}

// The order matters. The mode is set before currentScrollArea() reads it, and the series column is
// built before its item is set.
void DetailContentPanel::setMode(bool series, const storage::ContentRow &item)
{
    m_mode = series ? 1 : 0;
    if (series)
        buildSeriesPanel();
    // Drops the previous title's trailer at once, since the new one is known only when the details
    // arrive.
    emit trailerChanged(QString());
    if (series)
        m_seriesPanel->setItem(item);
    else
        m_moviePanel->setItem(item);
    QScrollArea *area = currentScrollArea();
    if (m_stack->currentWidget() != area)
        m_stack->setCurrentWidget(area);
    // The scroll area is reused from title to title and would otherwise open at the old position.
    area->verticalScrollBar()->setValue(0);
}

// Neither the mode nor the current row is checked here, so callers pass only details that belong
// to the movie being shown. A missing trailer is announced as an empty string.
void DetailContentPanel::setVodInfo(const xtreamcodes::VodInfo &info)
{
    m_moviePanel->setVodInfo(info);
    emit trailerChanged(info.info.youtubeTrailer.value_or(QString()));
}

void DetailContentPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    if (m_seriesPanel)
        m_seriesPanel->setSeriesInfo(info);
    emit trailerChanged(info.info.youtubeTrailer.value_or(QString()));
}

const storage::ContentRow &DetailContentPanel::currentRow() const
{
    if (m_mode == 1 && m_seriesPanel)
        return m_seriesPanel->item();
    if (m_moviePanel)
        return m_moviePanel->item();
    // A static row gives the returned reference something lasting to point to when there is no
    // column to ask.
    static const storage::ContentRow empty;
    return empty;
}

QString DetailContentPanel::movieCoverUrl() const
{
    return m_moviePanel ? m_moviePanel->coverUrl() : QString();
}

QString DetailContentPanel::seriesCoverUrl() const
{
    return m_seriesPanel ? m_seriesPanel->coverUrl() : QString();
}

std::optional<xtreamcodes::Episode> DetailContentPanel::firstEpisodeOfSelectedSeason() const
{
    // The series column keeps its last series while a movie is shown, so the mode is checked as
    // well as the pointer.
    if (m_mode != 1 || !m_seriesPanel)
        return std::nullopt;
    return m_seriesPanel->firstEpisodeOfSelectedSeason();
}

QScrollArea *DetailContentPanel::currentScrollArea() const
{
    return m_mode == 1 ? m_seriesScroll : m_movieScroll;
}

void DetailContentPanel::scrollToTop()
{
    if (QScrollArea *area = currentScrollArea())
        area->verticalScrollBar()->setValue(0);
}

// The column that is not on view is refreshed too, so switching back shows no texts in the old
// language.
void DetailContentPanel::retranslate()
{
    if (m_moviePanel)
        m_moviePanel->refreshTexts();
    if (m_seriesPanel)
        m_seriesPanel->refreshTexts();
}

DetailMovieInfoPanel *DetailContentPanel::movieInfoPanel() const
{
    return m_moviePanel ? m_moviePanel->infoPanel() : nullptr;
}

void DetailContentPanel::setResumeEnabled(bool enabled)
{
    if (DetailMovieInfoPanel *info = movieInfoPanel())
        info->setProgressEnabled(enabled);
}

void DetailContentPanel::setMovieProgress(qint64 positionSecs, qint64 durationSecs)
{
    if (DetailMovieInfoPanel *info = movieInfoPanel())
        info->setProgress(positionSecs, durationSecs);
}

// Progress that arrives before the series column exists is dropped and not stored, so it has to be
// sent again after the column is built. The same holds for the two methods below.
void DetailContentPanel::setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs)
{
    if (m_seriesPanel)
        m_seriesPanel->setEpisodeProgress(episodeId, positionSecs, durationSecs);
}

void DetailContentPanel::setPlayingEpisode(int episodeId, bool playing)
{
    if (m_seriesPanel)
        m_seriesPanel->setPlayingEpisode(episodeId, playing);
}

void DetailContentPanel::setEpisodeProgressMap(const QHash<int, storage::WatchProgress> &progress)
{
    if (m_seriesPanel)
        m_seriesPanel->setEpisodeProgressMap(progress);
}

} // namespace ovui
