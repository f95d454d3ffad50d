/*
 * A side panel that lists one season's episodes and, on a second page, the seasons themselves. The
 * picker keeps the season list, the selected season, the current episode id and which page is up;
 * header and rows are derived from these, so code that changes them then calls refreshHeader() and
 * the rebuild it needs. Rows paint themselves and report clicks by id or index. Picking a season
 * stays inside the panel, while picking an episode is sent out by signal and the mark moves when
 * setCurrentEpisode() is called. Episode id 0 means no episode throughout.
 */
#include "player/overlays/episodepickeroverlay.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/readingside.h"
#include "player/overlays/playertimers.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStaticText>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Row heights are for scale 1; PickerRowBase multiplies them. The radius and margins below are
// used unscaled.
constexpr int kEpisodeRowHeight = 42;
constexpr int kSeasonRowHeight = 44;
constexpr int kRowRadius = 8;
constexpr int kScrollMargin = 16;
constexpr int kGutter = 4;
// Page indexes in the stack, tied to the order in which the constructor adds the two pages.
constexpr int kEpisodesPage = 0;
constexpr int kSeasonsPage = 1;

// The opacity runs from 0 to 1 and replaces the accent colour's own alpha.
QColor accentAlpha(double opacity)
{
    QColor c = theme::parseColor(theme::accent().base);
    c.setAlphaF(float(opacity));
    return c;
}

QFont rowFont(const QFont &font, double scale)
{
    return qFuzzyCompare(scale, 1.0) ? font : typography::scaled(font, scale);
}

// Rows are rebuilt whole: hide and drop every widget of the layout. The
// container stays hidden while rows are added: a row shown into a visible
// layout re-runs that layout, which made a long season quadratic to list.
void clearLayout(QWidget *container, QVBoxLayout *layout)
{
    // Must be paired with finishLayout(), which shows the container and turns its updates back on;
    // an early return between the two would leave the page blank.
    container->setUpdatesEnabled(false);
    container->hide();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            // Deferred because a rebuild may be started from a row's own click, while that row's
            // handler is still running.
            w->deleteLater();
        }
        delete item;
    }
}

void finishLayout(QWidget *container, QVBoxLayout *layout)
{
    // clearLayout() removed the old stretch along with the rows. The new one keeps a short list at
    // the top, and activate() lays all rows out once, before the container is shown.
    layout->addStretch();
    layout->activate();
    container->show();
    container->setUpdatesEnabled(true);
}

} // namespace

// Rows -----------------------------------------------------------------------

PickerRowBase::PickerRowBase(double scale, int unscaledHeight, QWidget *parent)
    : PressableWidget(parent)
    , m_scale(scale)
    , m_height(int(std::lround(unscaledHeight * scale)))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint the row when the pointer enters or leaves, which the hover fill depends on.
    setAttribute(Qt::WA_Hover);
    // sizeHint() returns the same height and the vertical policy is Fixed, so rows do not stretch.
    // The height is rounded to whole pixels: 42 at scale 1.25 is 52.5 and becomes 53.
    setMinimumHeight(m_height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PickerRowBase::sizeHint() const
{
    return {0, m_height};
}

// The current row keeps its accent tint whatever the pointer does, and hover or press just
// strengthens it. For other rows a press wins over hover. A colour left unset is invalid and means
// no background.
void PickerRowBase::paintBackground(QPainter &painter, const QRectF &shape) const
{
    QColor fill;
    if (m_current)
        fill = accentAlpha(isHovered() || isPressed() ? 0.22 : 0.16);
    else if (isPressed())
        fill = theme::parseColor(theme::palette().videoFillHover);
    else if (isHovered())
        fill = theme::parseColor(theme::palette().videoFill);
    if (!fill.isValid())
        return;
    QPainterPath path;
    path.addRoundedRect(shape, kRowRadius, kRowRadius);
    painter.fillPath(path, fill);
}

EpisodeRow::EpisodeRow(int episodeId, const QString &badge, const QString &title, double scale, QWidget *parent)
    : PickerRowBase(scale, kEpisodeRowHeight, parent)
    , m_id(episodeId)
    , m_badge(badge)
    , m_title(title)
{
    m_badgeFont = rowFont(typography::semibold10(), m_scale);
    m_titleFont = rowFont(typography::semibold11(), m_scale);
    // Badge text and font do not change during the row's life, so its width and glyph layout are
    // worked out once here rather than at each paint.
    m_badgeAdvance = QFontMetrics(m_badgeFont).horizontalAdvance(m_badge);
    m_badgeText.setText(m_badge);
    m_badgeText.setTextFormat(Qt::PlainText);
    m_badgeText.prepare(QTransform(), m_badgeFont);
    // The title's text is not set yet, since its elision depends on the row width that
    // paintEvent() sees. Plain format shows markup characters in a title as written.
    m_titleText.setTextFormat(Qt::PlainText);
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 10, 0);
    // The stretch pushes a marker added later to the right edge, inside the 10 px margin.
    m_layout->addStretch();
    theme::onAppearanceChanged(this, [this] {
        // The marker stores its colour and exists just while the row is current; everything else
        // here reads the palette when painting.
        if (m_marker)
            m_marker->setColor(theme::parseColor(theme::palette().videoText));
        update();
    });
}

void EpisodeRow::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    // The marker is made when the row becomes current and dropped when it stops being so, which
    // spares the other rows of a long season a child widget.
    if (m_current && !m_marker) {
        m_marker = new ovui::NowPlayingIndicator(this);
        m_marker->setColor(theme::parseColor(theme::palette().videoText));
        m_marker->setFixedSize(m_marker->sizeHint());
        m_layout->addWidget(m_marker, 0, Qt::AlignVCenter);
    } else if (!m_current && m_marker) {
        m_layout->removeWidget(m_marker);
        m_marker->deleteLater();
        // Cleared at once, although the widget is deleted later, so that the next paint gives the
        // title its full width back.
        m_marker = nullptr;
    }
    update();
}

void EpisodeRow::onClick()
{
    emit clicked(m_id);
}

void EpisodeRow::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    QPainter p(this);
    ovui::readTextsTheirOwnWay(p);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QFontMetrics bm(m_badgeFont);
    // The badge is a pill centred in the row. At scale 1 it is 18 px high in a 42 px row, so it
    // starts at y = 12; a text 20 px wide makes it 32 px wide, from x = 8 to 40.
    const int g = int(std::lround(18 * m_scale));
    const QRect badge(8, (height() - g) / 2, m_badgeAdvance + 12, g);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(badge), g / 2.0, g / 2.0);
    p.fillPath(pill, theme::parseColor(theme::accent().base));
    p.setFont(m_badgeFont);
    p.setPen(theme::parseColor(pal.textOnAccent));
    // Centres ascent plus descent within the pill. drawStaticText() takes the top left corner, not
    // the baseline, hence the ascent is subtracted again. With ascent 10 and descent 3 the
    // baseline is 24.5 and the text starts at 14.5.
    const double baseline = badge.y() + (g + bm.ascent() - bm.descent()) / 2.0;
    p.drawStaticText(QPointF(badge.x() + (badge.width() - m_badgeAdvance) / 2.0, baseline - bm.ascent()), m_badgeText);

    // The 18 is the 8 px gap after the badge plus the 10 px right margin. In a 300 px row with a
    // 32 px badge, the title gets 242 px, from x = 48 to 290. A 16 px marker and its gap take
    // another 24, leaving 218.
    int titleWidth = width() - badge.width() - 8 - 18;
    if (m_current && m_marker)
        titleWidth -= m_marker->width() + 8;
    titleWidth = std::max(titleWidth, 0);
    const QFontMetrics tm(m_titleFont);
    // Elision and glyph layout are redone when the available width changes, not at each paint.
    // Width is enough as a key because title and font are fixed; a new scale builds new rows.
    if (titleWidth != m_titleTextWidth) {
        m_titleTextWidth = titleWidth;
        m_titleText.setText(tm.elidedText(m_title, Qt::ElideRight, titleWidth));
        m_titleText.prepare(QTransform(), m_titleFont);
    }
    p.setFont(m_titleFont);
    p.setPen(theme::parseColor(m_current ? pal.videoTextPrimary : pal.videoTextSecondary));
    p.drawStaticText(QPointF(badge.x() + badge.width() + 8, (height() - tm.height()) / 2.0), m_titleText);
}

SeasonRow::SeasonRow(int index, const QString &name, const QString &count, double scale, QWidget *parent)
    : PickerRowBase(scale, kSeasonRowHeight, parent)
    , m_index(index)
    , m_name(name)
    , m_count(count)
{
    theme::onAppearanceChanged(this, [this] { update(); });
}

void SeasonRow::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void SeasonRow::onClick()
{
    emit clicked(m_index);
}

void SeasonRow::paintEvent(QPaintEvent *)
{
    const theme::Palette &pal = theme::palette();
    QPainter p(this);
    ovui::readTextsTheirOwnWay(p);
    p.setRenderHint(QPainter::Antialiasing);
    paintBackground(p, QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5));

    const QFont nameFont = rowFont(typography::semibold13(), m_scale);
    const QFont countFont = rowFont(typography::regular11(), m_scale);
    // Width set aside for the count, including a 12 px gap to the name. In a 300 px row a count 14
    // px wide makes this 26: the name may use x = 12 to 262, and the count is drawn flush right,
    // ending at 288. Without a count the name gets that space too.
    const int d = m_count.isEmpty() ? 0 : QFontMetrics(countFont).horizontalAdvance(m_count) + 12;
    const QRect nameRect(12, 0, std::max(width() - d - 24, 0), height());
    p.setFont(nameFont);
    p.setPen(m_current ? theme::parseColor(theme::accent().base) : theme::parseColor(pal.videoTextPrimary));
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(nameFont).elidedText(m_name, Qt::ElideRight, nameRect.width()));
    if (!m_count.isEmpty()) {
        p.setFont(countFont);
        p.setPen(theme::parseColor(pal.videoTextSubtle));
        p.drawText(QRect(width() - d - 12, 0, d, height()), Qt::AlignRight | Qt::AlignVCenter, m_count);
    }
}

GutterScrollArea::GutterScrollArea(int gutter, QWidget *parent)
    : QScrollArea(parent)
    , m_gutter(gutter)
{
    // Adding or removing rows can change the scroll range without resizing the area, so
    // resizeEvent() alone would miss it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { updateGutter(); });
}

void GutterScrollArea::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    updateGutter();
}

void GutterScrollArea::updateGutter()
{
    // A maximum above 0 means the rows do not all fit and a scroll bar is needed; the gutter then
    // keeps the rows clear of it.
    const int m = verticalScrollBar()->maximum() >= 1 ? m_gutter : 0;
    if (m == m_applied)
        return;
    // Recorded before the margins are set, because setting them can resize the viewport and lead
    // back into this method, which then returns at the check above.
    m_applied = m;
    setViewportMargins(0, 0, m, 0);
}

// Picker ---------------------------------------------------------------------

EpisodePickerOverlay::EpisodePickerOverlay(QWidget *parent)
    : SidePanelCard(parent)
{
    setObjectName(QStringLiteral("EpisodePickerOverlay"));

    const Header header = buildFrame(QStringLiteral("episodePicker"));
    m_prev = header.previous;
    m_title = header.title;
    m_next = header.next;
    m_close = header.close;
    // No bounds check is needed here, as selectSeason() clamps the index.
    connect(m_prev, &QPushButton::clicked, this, [this] { selectSeason(m_selected - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { selectSeason(m_selected + 1); });
    connect(m_title, &QPushButton::clicked, this, &EpisodePickerOverlay::onTitleClicked);

    // Has to be set before makeScrollPage(), which uses it as the parent of each scroll area.
    m_stack = pages();
    m_episodes = makeScrollPage();
    m_episodes.scroll->setObjectName(QStringLiteral("episodePickerEpisodes"));
    m_seasonsList = makeScrollPage();
    m_seasonsList.scroll->setObjectName(QStringLiteral("episodePickerSeasons"));
    m_stack->addWidget(m_episodes.scroll);
    m_stack->addWidget(m_seasonsList.scroll);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

EpisodePickerOverlay::ScrollPage EpisodePickerOverlay::makeScrollPage()
{
    ScrollPage page;
    // Created without a parent; setWidget() below hands it to the scroll area.
    page.container = new QWidget;
    page.container->setAutoFillBackground(false);
    page.layout = new QVBoxLayout(page.container);
    page.layout->setContentsMargins(0, 4, 0, 0);
    page.layout->setSpacing(6);
    page.layout->addStretch();
    page.scroll = new GutterScrollArea(kGutter, m_stack);
    page.scroll->setWidgetResizable(true);
    page.scroll->setFrameShape(QFrame::NoFrame);
    page.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    page.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    theme::bindStyleSheet(page.scroll, overlayScrollAreaStyle);
    page.scroll->viewport()->setAutoFillBackground(false);
    page.scroll->viewport()->setStyleSheet(QStringLiteral("background: transparent;"));
    page.scroll->setWidget(page.container);
    page.container->setAutoFillBackground(false); // setWidget turned it on
    return page;
}

void EpisodePickerOverlay::retranslate()
{
    m_close->setToolTip(tr("Close"));
    m_prev->setToolTip(tr("Previous season"));
    m_next->setToolTip(tr("Next season"));
    m_title->setToolTip(tr("Browse seasons"));
    refreshHeader();
    // A hidden picker can skip this, since open() rebuilds the episodes and their translated
    // badges.
    if (isVisible()) {
        rebuildEpisodes();
        if (m_seasonsPage)
            rebuildSeasons();
    }
}

// Returns the index of the first season holding the id, or -1. An id listed in two seasons
// resolves to the earlier one.
int EpisodePickerOverlay::seasonOf(int episodeId) const
{
    if (episodeId == 0)
        return -1; // 0 is no episode, even where an entry carries it
    for (int s = 0; s < m_seasons.size(); ++s)
        for (const EpisodePlaylistEntry &e : m_seasons.at(s).episodes)
            if (e.id == episodeId)
                return s;
    return -1;
}

void EpisodePickerOverlay::open()
{
    if (m_seasons.isEmpty())
        return;
    beginOpen();
    // Opens on the season of the current episode. If no season holds it, the earlier selection
    // stays.
    const int holding = seasonOf(m_currentEpisode);
    if (holding >= 0)
        m_selected = holding;
    m_seasonsPage = false;
    m_stack->setCurrentIndex(kEpisodesPage);
    refreshHeader();
    rebuildEpisodes();
    slideIn();

    // Scrolling waits for the next pass of the event loop, when the new rows have been given their
    // positions. The current row is looked up then, because a rebuild in between may have replaced
    // or removed it.
    QTimer::singleShot(0, this, [this] {
        if (m_currentRow)
            m_episodes.scroll->ensureWidgetVisible(m_currentRow, 0, kScrollMargin);
    });
    const QString name = m_selected < m_seasons.size() ? m_seasons.at(m_selected).name : QString();
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("episode picker opened season=\"%1\"").arg(name);
}

void EpisodePickerOverlay::onHidden()
{
    SidePanelCard::onHidden();
    emit closed();
}

void EpisodePickerOverlay::onMetricsChanged()
{
    OverlayCard::onMetricsChanged();
    // Rows take their scale when constructed, so it must be stored before they are rebuilt.
    m_rowScale = uiScale();
    m_title->setFont(scaledFont(typography::semibold14()));
    rebuildEpisodes();
    if (m_seasonsPage)
        rebuildSeasons();
}

void EpisodePickerOverlay::refreshHeader()
{
    // The empty case has to come before the clamp, whose upper bound would be -1 with no seasons.
    if (m_seasonsPage)
        m_title->setText(tr("Seasons"));
    else if (m_seasons.isEmpty())
        m_title->setText(tr("Episodes"));
    else
        m_title->setText(m_seasons.at(std::clamp(m_selected, 0, int(m_seasons.size()) - 1)).name);
    // The season arrows make sense just on the episodes page and with at least two seasons. Each
    // is disabled at its end of the list: with three seasons, index 2 disables the next arrow.
    const bool chevrons = !m_seasonsPage && m_seasons.size() >= 2;
    m_prev->setVisible(chevrons);
    m_next->setVisible(chevrons);
    m_prev->setEnabled(m_selected > 0);
    m_next->setEnabled(m_selected < int(m_seasons.size()) - 1);
}

void EpisodePickerOverlay::selectSeason(int index)
{
    // An index past either end lands on the nearest season: 5 of three seasons becomes 2, and -1
    // becomes 0. An empty list gives 0, which rebuildEpisodes() checks against the list size.
    const int i = std::clamp(index, 0, std::max(int(m_seasons.size()) - 1, 0));
    // Choosing the same season again keeps its rows, unless the title is still empty and has to be
    // filled.
    if (i == m_selected && !m_title->text().isEmpty())
        return;
    m_selected = i;
    refreshHeader();
    rebuildEpisodes();
}

// The title switches between the two pages. The page flag changes before refreshHeader(), which
// reads it to choose the title and hide the arrows.
void EpisodePickerOverlay::onTitleClicked()
{
    if (m_seasonsPage) {
        m_seasonsPage = false;
        refreshHeader();
        switchPage(kEpisodesPage);
        return;
    }
    // With one season or none there is nothing to choose from.
    if (m_seasons.size() <= 1)
        return;
    m_seasonsPage = true;
    refreshHeader();
    // selectSeason() does not touch the season rows, so they are rebuilt on each visit to show the
    // present selection.
    rebuildSeasons();
    switchPage(kSeasonsPage);
}

void EpisodePickerOverlay::onSeasonClicked(int index)
{
    selectSeason(index);
    m_seasonsPage = false;
    // selectSeason() ran while the seasons page was still flagged, or returned early for the same
    // season, so the header has to be refreshed again to show the season's name and arrows.
    refreshHeader();
    switchPage(kEpisodesPage);
}

void EpisodePickerOverlay::onEpisodeClicked(int episodeId)
{
    // The current episode's row does nothing when clicked. For another row the mark stays put
    // until setCurrentEpisode() is called.
    if (episodeId == m_currentEpisode)
        return;
    qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("episode picker selected id=%1").arg(episodeId);
    emit episodeSelected(episodeId);
}

void EpisodePickerOverlay::rebuildEpisodes()
{
    if (!m_episodes.container || !m_episodes.layout)
        return;
    clearLayout(m_episodes.container, m_episodes.layout);
    // The old rows are about to be deleted, so the pointer must not outlive them; open() reads it
    // later for its scroll.
    m_currentRow = nullptr;
    if (m_selected >= 0 && m_selected < m_seasons.size()) {
        for (const EpisodePlaylistEntry &e : m_seasons.at(m_selected).episodes) {
            const bool current = e.id != 0 && e.id == m_currentEpisode;
            // Pads the episode number to two digits: 7 becomes 07, and 105 stays 105.
            const QString badge = tr("B%1").arg(e.number, 2, 10, QLatin1Char('0'));
            auto *row = new EpisodeRow(e.id, badge, e.title, m_rowScale, m_episodes.container);
            row->setCurrent(current);
            connect(row, &EpisodeRow::clicked, this, &EpisodePickerOverlay::onEpisodeClicked);
            m_episodes.layout->addWidget(row);
            if (current)
                m_currentRow = row;
        }
    }
    finishLayout(m_episodes.container, m_episodes.layout);
}

void EpisodePickerOverlay::rebuildSeasons()
{
    if (!m_seasonsList.container || !m_seasonsList.layout)
        return;
    clearLayout(m_seasonsList.container, m_seasonsList.layout);
    for (int i = 0; i < m_seasons.size(); ++i) {
        const EpisodePlaylistSeason &s = m_seasons.at(i);
        // The row carries its index in the season list and reports it on click. The second text is
        // the number of episodes in that season.
        auto *row = new SeasonRow(i, s.name, QString::number(s.episodes.size()), m_rowScale, m_seasonsList.container);
        row->setCurrent(i == m_selected);
        connect(row, &SeasonRow::clicked, this, &EpisodePickerOverlay::onSeasonClicked);
        m_seasonsList.layout->addWidget(row);
    }
    finishLayout(m_seasonsList.container, m_seasonsList.layout);
}

QList<EpisodeRow *> EpisodePickerOverlay::episodeRows() const
{
    QList<EpisodeRow *> rows;
    // The closing stretch has no widget, so the cast gives null and it is skipped. Rows waiting
    // for deletion have already left the layout.
    for (int i = 0; i < m_episodes.layout->count(); ++i)
        if (auto *row = qobject_cast<EpisodeRow *>(m_episodes.layout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

void EpisodePickerOverlay::setSeasons(const QList<EpisodePlaylistSeason> &seasons)
{
    m_seasons = seasons;
    m_seasonsPage = false;
    // Keeps the selected position where the new list allows it: index 4 becomes 2 when three
    // seasons remain, and 0 when none do. It does not look for the current episode's season;
    // open() does that.
    m_selected = std::clamp(m_selected, 0, std::max(int(m_seasons.size()) - 1, 0));
    m_stack->setCurrentIndex(kEpisodesPage);
    refreshHeader();
    rebuildEpisodes();
}

void EpisodePickerOverlay::setCurrentEpisode(int episodeId)
{
    if (episodeId == m_currentEpisode)
        return;
    m_currentEpisode = episodeId;
    // While hidden, storing the id is enough, because open() finds the season and builds the rows
    // from it.
    if (!isVisible())
        return;
    const int holding = seasonOf(episodeId);
    if (holding >= 0 && holding != m_selected) {
        m_selected = holding;
        if (!m_seasonsPage) {
            refreshHeader();
            rebuildEpisodes();
            return;
        }
    }
    // When the listed season has not changed, the marks are moved between the existing rows, which
    // leaves the scroll position as it is.
    m_currentRow = nullptr;
    for (EpisodeRow *row : episodeRows()) {
        const bool current = row->episodeId() != 0 && row->episodeId() == episodeId;
        row->setCurrent(current);
        if (current)
            m_currentRow = row;
    }
}

// Looks within the current episode's season and does not cross into the next one. From the third
// episode, at index 2, an offset of 1 gives index 3, while -3 gives -1 and so no result.
std::optional<EpisodePlaylistEntry> EpisodePickerOverlay::adjacentEpisode(int offset) const
{
    const int s = seasonOf(m_currentEpisode);
    if (s < 0)
        return std::nullopt;
    const QList<EpisodePlaylistEntry> &episodes = m_seasons.at(s).episodes;
    qsizetype p = 0;
    // The loop ends without a bounds check because seasonOf() picked this season for holding the
    // id.
    while (episodes.at(p).id != m_currentEpisode)
        ++p;
    const qsizetype k = p + offset;
    if (k < 0 || k >= episodes.size())
        return std::nullopt;
    return episodes.at(k);
}

int EpisodePickerOverlay::adjacentEpisodeId(int offset) const
{
    const std::optional<EpisodePlaylistEntry> e = adjacentEpisode(offset);
    // 0 stands for no neighbour, matching the rule that 0 is no episode.
    return e ? e->id : 0;
}

} // namespace player
