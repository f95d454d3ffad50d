/*
 * Lays out the series column: the info head, a bar of seasons, and one page of episode cards per
 * season, built on first use and kept. setItem() empties the panel, setSeriesInfo() sorts the
 * seasons and shows the first, and selectSeason() swaps pages. fillStep() adds the remaining cards
 * and asks for thumbnails in short timed steps, and a generation number voids steps queued for
 * deleted pages. While scrolling, the season bar moves between its holder and a sticky host on the
 * viewport. Playing state and progress are kept here so that cards built later can take them over.
 */
#include "ovui/detail/seriespanel.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/detail/detailformat.h"
#include "ovui/detail/episodecard.h"
#include "ovui/detail/seriesinfopanel.h"
#include "ovui/kit/card.h"
#include "ovui/kit/hcarousel.h"
#include "ovui/kit/segmentedcontrol.h"
#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

namespace {

// One fill step's share of the thread: a quarter of a 60 Hz frame, leaving
// room for the layout and paint that follow it.
constexpr qint64 kFillBudgetNs = 4'000'000;
constexpr int kCardSpacing = 12;
// Stands in for the viewport's height while there is no viewport or it has no height yet.
constexpr int kFallbackViewportPx = 800;

// Season keys are texts; a key that is no decimal number counts as 0.
int keyNumber(const QString &key)
{
    bool ok = false;
    const int n = key.toInt(&ok, 10);
    return ok ? n : 0;
}

// The faint dot grid behind the column, fading in at the top and out towards
// the limit.
void paintDotPattern(QPainter &p, int width, int limit)
{
    if (width < 1)
        return;
    QColor colour = theme::parseColor(theme::palette().dotPattern);
    const double baseAlpha = colour.alphaF();
    p.setPen(Qt::NoPen);
    for (int y = 12; y < limit; y += 24) {
        const double t = double(y) / limit;
        // Rises over the first quarter, stays full up to 0.6 and falls to zero at the limit: t =
        // 0.1 gives 0.4, t = 0.8 gives 0.5.
        const double a = t < 0.25 ? 4 * t : t > 0.6 ? (1 - t) / 0.4 : 1.0;
        colour.setAlphaF(std::clamp(baseAlpha * a * 0.1, 0.0, 1.0));
        p.setBrush(colour);
        // Every other row starts half a step further right: y = 12 starts at x = 12, y = 36 at x =
        // 24.
        for (int x = (y / 24) % 2 == 0 ? 12 : 24; x < width; x += 24)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
}

} // namespace

DetailSeriesPanel::DetailSeriesPanel(QWidget *parent)
    : QWidget(parent)
{
    buildLayout();
}

DetailSeriesPanel::~DetailSeriesPanel() = default;

void DetailSeriesPanel::buildLayout()
{
    setObjectName(QStringLiteral("DetailSeriesPanel"));
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 8, 32);
    layout->setSpacing(0);

    m_info = new DetailSeriesInfoPanel(this);
    layout->addWidget(m_info);
    layout->addSpacing(16);
    auto *divider = new Divider(this);
    divider->setTone(Divider::Subtle);
    layout->addWidget(divider);
    layout->addSpacing(16);

    m_episodesSection = new QWidget(this);
    m_episodesSection->setObjectName(QStringLiteral("DetailSeriesEpisodes"));
    m_episodesSection->setAttribute(Qt::WA_TranslucentBackground);
    m_episodesSection->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    auto *section = new QVBoxLayout(m_episodesSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(16);

    m_header = new Text(QString(), Text::Subtitle, m_episodesSection);
    m_header->setObjectName(QStringLiteral("DetailSeriesEpisodesHeader"));
    m_header->setTextFormat(Qt::PlainText);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->hide();
    section->addWidget(m_header);

    m_holder = new QWidget(m_episodesSection);
    m_holder->setObjectName(QStringLiteral("DetailSeasonsBarHolder"));
    m_holder->setAttribute(Qt::WA_TranslucentBackground);
    // The fixed height keeps the gap open while the bar is away in the sticky host; otherwise the
    // episodes would jump up as it leaves.
    m_holder->setFixedHeight(kSeasonsBarHeight);
    m_holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_holderLayout = new QVBoxLayout(m_holder);
    m_holderLayout->setContentsMargins(0, 0, 0, 0);
    m_holderLayout->setSpacing(0);
    section->addWidget(m_holder);

    m_carousel = new HCarousel(m_holder);
    m_carousel->setFixedHeight(kSeasonsBarHeight);
    m_carousel->setScrollStep(180);
    m_carousel->setTrailingMargin(8);
    m_segments = new SegmentedControl(m_carousel);
    m_segments->setObjectName(QStringLiteral("DetailSeasonSegments"));
    m_carousel->addItem(m_segments);
    m_holderLayout->addWidget(m_carousel);

    m_host = new QWidget(m_episodesSection);
    m_host->setObjectName(QStringLiteral("DetailEpisodesHost"));
    m_host->setMinimumWidth(0);
    m_host->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_hostLayout = new QVBoxLayout(m_host);
    m_hostLayout->setContentsMargins(0, 0, 0, 0);
    m_hostLayout->setSpacing(0);
    m_hostLayout->setAlignment(Qt::AlignTop);
    section->addWidget(m_host);

    layout->addWidget(m_episodesSection);
    layout->addStretch(1);

    connect(m_segments, &SegmentedControl::valueChanged, this,
            [this](const QVariant &value) { selectSeason(value.toString()); });
    theme::onAppearanceChanged(this, [this] { update(); });
    i18n::onLanguageChanged(this, [this] { refreshTexts(); });
}

QSize DetailSeriesPanel::minimumSizeHint() const
{
    // A minimum width of 0 lets the column become narrower than its contents ask for; the height
    // keeps its usual minimum.
    return {0, QWidget::minimumSizeHint().height()};
}

void DetailSeriesPanel::setScrollArea(QScrollArea *area)
{
    if (area == m_scrollArea)
        return;
    // Cuts the links from the old bar to this panel and leaves those to other receivers alone.
    if (m_scrollBar)
        m_scrollBar->disconnect(this);
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_scrollArea = area;
    m_viewport = area ? area->viewport() : nullptr;
    m_scrollBar = area ? area->verticalScrollBar() : nullptr;
    if (!area)
        return;
    connect(m_scrollBar, &QScrollBar::valueChanged, this, [this] { updateSticky(); });
    // A resize of the viewport can shift or widen the season bar without any scrolling, so it is
    // watched as well as the scroll bar.
    m_viewport->installEventFilter(this);
}

bool DetailSeriesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize)
        updateSticky();
    return QWidget::eventFilter(watched, event);
}

void DetailSeriesPanel::setItem(const storage::ContentRow &item)
{
    m_item = item;
    m_episodes.clear();
    // Progress is cleared here and not in setSeriesInfo(), so progress that arrives between the
    // two calls is still there when the cards are built.
    m_progress.clear();
    m_seasons.clear();
    m_seasonKeys.clear();
    m_seasonOfEpisode.clear();
    m_selectedKey.clear();
    m_shownKey.clear();
    m_info->setItem(item);
    m_header->clear();
    m_header->hide();
    m_carousel->scrollToStart();
    clearEpisodePages();
    // Without seasons the bar may not stick, so this brings it back to its holder if it was stuck.
    updateSticky();
}

void DetailSeriesPanel::setSeriesInfo(const xtreamcodes::SeriesInfo &info)
{
    m_info->setSeriesInfo(info);
    m_episodes.clear();
    m_seasons.clear();
    m_seasonKeys.clear();
    m_seasonOfEpisode.clear();
    m_selectedKey.clear();
    m_shownKey.clear();
    // Has to run before the new data is used: it deletes the old cards and also empties the
    // thumbnail queue that is filled further down.
    clearEpisodePages();

    const xtreamcodes::SeriesDetails &details = info.info;
    // The thumbnail handed to the cards as a fallback: the series cover, or else the first
    // backdrop that is not blank.
    m_fallbackThumb = details.cover.value_or(QString()).trimmed();
    if (m_fallbackThumb.isEmpty() && details.backdropPath) {
        for (const QString &path : *details.backdropPath) {
            if (!path.trimmed().isEmpty()) {
                m_fallbackThumb = path.trimmed();
                break;
            }
        }
    }

    if (info.episodes) {
        QStringList keys = info.episodes->keys();
        // Sorted by number, so "2" comes before "10", which a text sort would turn round. Keys
        // that are no number count as 0 and go to the front.
        std::stable_sort(keys.begin(), keys.end(), [](const QString &a, const QString &b) {
            const int na = keyNumber(a), nb = keyNumber(b);
            return na != nb ? na < nb : a < b; // ties in a stable order of our own
        });
        for (const QString &key : std::as_const(keys)) {
            const QList<xtreamcodes::Episode> &list = info.episodes->value(key);
            // Seasons without episodes are left out, so each key in m_seasonKeys has at least one
            // episode.
            if (list.isEmpty())
                continue;
            m_seasonKeys.append(key);
            m_episodes.insert(key, list);
            for (const xtreamcodes::Episode &ep : list) {
                const int id = ep.id.value_or(0);
                // Ids of 0 or less cannot be looked up. An id listed in two seasons belongs to the
                // first one in sorted order.
                if (id > 0 && !m_seasonOfEpisode.contains(id))
                    m_seasonOfEpisode.insert(id, key);
            }
        }
    }

    if (info.seasons) {
        for (const xtreamcodes::Season &s : *info.seasons) {
            const QString key = QString::number(s.seasonNumber.value_or(0));
            // Records are matched by their number as text, so record 3 belongs to key "3". A
            // record for a season without episodes is skipped.
            if (!m_episodes.contains(key))
                continue;
            SeasonEntry entry;
            entry.number = s.seasonNumber.value_or(0);
            entry.name = s.name.value_or(QString()).trimmed();
            entry.cover = (s.cover ? *s.cover : s.coverBig ? *s.coverBig : QString()).trimmed();
            // A count given by the record wins over the number of episodes listed.
            entry.episodeCount = s.episodeCount ? *s.episodeCount : int(m_episodes.value(key).size());
            m_seasons.insert(key, entry);
        }
    }
    for (const QString &key : std::as_const(m_seasonKeys)) {
        // A season without a record gets an entry from its key and its list, so after this loop
        // each key in m_seasonKeys has an entry.
        if (!m_seasons.contains(key)) {
            SeasonEntry entry;
            entry.number = keyNumber(key);
            entry.episodeCount = int(m_episodes.value(key).size());
            m_seasons.insert(key, entry);
        }
    }

    m_carousel->scrollToStart();
    refreshSeasonSegments();

    if (!m_seasonKeys.isEmpty()) {
        const QString first = m_seasonKeys.first();
        // Set before the control is told, so that if the control reports the change,
        // selectSeason() finds the key already selected and returns.
        m_selectedKey = first;
        m_segments->setCurrentValue(first);
        // Must follow clearEpisodePages(), which would drop the queue and void the step scheduled
        // here.
        prefetchEpisodeThumbnails();
        updateSeasonHeader(first);
        m_info->showSeasonCover(m_seasons.value(first).cover);
        rebuildEpisodes(first);
        updateSticky();
    } else {
        m_info->showSeasonCover(QString());
        m_header->clear();
        m_header->hide();
    }
}

void DetailSeriesPanel::refreshSeasonSegments()
{
    // Remembered over the rebuild of the segments, then set again below if that season still
    // exists. A language change thus keeps the selection.
    const QVariant current = m_segments->currentValue();
    QStringList labels;
    QVariantList values;
    labels.reserve(m_seasonKeys.size());
    values.reserve(m_seasonKeys.size());
    for (const QString &key : std::as_const(m_seasonKeys)) {
        const SeasonEntry entry = m_seasons.value(key);
        labels << detail::seasonLabel(entry.number, entry.name);
        values << QVariant(key);
    }
    m_segments->setSegments(labels, values);
    // One season has nowhere to scroll to: arrows would only sit there dimmed.
    m_carousel->setArrowsShown(m_seasonKeys.size() > 1);
    if (current.isValid() && m_seasonKeys.contains(current.toString()))
        m_segments->setCurrentValue(current);
}

void DetailSeriesPanel::selectSeason(const QString &key)
{
    // Asking for the season already selected does nothing, so setPlayingEpisode() can call this
    // without checking first.
    if (key.isEmpty() || key == m_selectedKey)
        return;
    m_segments->setCurrentValue(key);
    if (QWidget *button = m_segments->buttonFor(key))
        m_carousel->ensureVisible(button);
    m_selectedKey = key;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("season selected key=\"%1\"").arg(key);
    m_info->showSeasonCover(m_seasons.value(key).cover);
    // Painting is held back so that the new header and the new page appear together, not one after
    // the other.
    m_episodesSection->setUpdatesEnabled(false);
    updateSeasonHeader(key);
    rebuildEpisodes(key);
    m_episodesSection->setUpdatesEnabled(true);
}

void DetailSeriesPanel::updateSeasonHeader(const QString &key)
{
    const int count = m_seasons.contains(key) ? m_seasons.value(key).episodeCount : 0;
    if (count < 1) {
        m_header->clear();
        m_header->hide();
        return;
    }
    m_header->setText(tr("Episode \u00B7 %1").arg(count));
    m_header->show();
}

int DetailSeriesPanel::episodesWidth() const
{
    // Before the first layout the host may have no width; the panel's own width is the nearest
    // guess, and resizeEvent() lays the cards out again later.
    if (m_host->width() > 0)
        return m_host->width();
    return std::max(0, width());
}

QWidget *DetailSeriesPanel::buildPage(const QString &key, int w)
{
    auto *page = new QWidget(m_host);
    page->setAttribute(Qt::WA_TranslucentBackground);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    // Stays hidden while the first cards go in; rebuildEpisodes() shows the page once it is in the
    // layout.
    page->hide();
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kCardSpacing);
    layout->setAlignment(Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    // Entered before the loop, because appendCard() finds the page by its key.
    m_pages.insert(key, page);
    // Creates the entry that appendCard() then looks up under the same key. Nothing is inserted in
    // between, so the reference stays valid and its size grows with the loop.
    QList<DetailEpisodeCard *> &cards = m_cards[key];
    cards.reserve(m_episodes.value(key).size());
    // What the viewport shows comes at once; the rest follows in fill steps.
    const int seen = cardsSeenAtOnce();
    while (int(cards.size()) < seen && !isPageComplete(key))
        appendCard(key, w);
    return page;
}

void DetailSeriesPanel::appendCard(const QString &key, int w)
{
    QWidget *page = m_pages.value(key);
    QList<DetailEpisodeCard *> &cards = m_cards[key];
    // The number of cards built so far is the index of the next episode. Callers therefore check
    // isPageComplete() first; on a full page the index would be out of range.
    const xtreamcodes::Episode ep = m_episodes.constFind(key)->at(cards.size());
    auto *card = new DetailEpisodeCard(ep, m_fallbackThumb, page);
    // Captures a copy of the episode, so the card does not depend on m_episodes staying unchanged.
    card->setOnActivated([this, ep] { emit playEpisodeRequested(ep); });
    const int id = card->episodeId();
    // An id of 0 means that nothing is playing and must not match a card whose own id is 0.
    if (m_nowPlayingId != 0 && id == m_nowPlayingId)
        card->setNowPlaying(true, m_nowPlaying);
    else
        card->setNowPlaying(false, false);
    // Picks up progress that was set before this card existed; the setters reach only cards
    // already built.
    if (m_progress.contains(id)) {
        const storage::WatchProgress wp = m_progress.value(id);
        card->setProgress(wp.positionSecs, wp.durationSecs);
    }
    if (w > 0)
        card->relayoutForWidth(w);
    page->layout()->addWidget(card);
    // A card added to a page already on screen must be shown itself.
    if (page->isVisible())
        card->show();
    cards.append(card);
}

bool DetailSeriesPanel::isPageComplete(const QString &key) const
{
    // An unknown or empty key compares 0 with 0 and counts as complete.
    return m_cards.value(key).size() >= m_episodes.value(key).size();
}

int DetailSeriesPanel::cardsSeenAtOnce() const
{
    const int viewport = m_viewport && m_viewport->height() > 0 ? m_viewport->height() : kFallbackViewportPx;
    // Two cards more than fit in full, for those cut off at the top and the bottom. If a card with
    // its spacing took 100 px, a viewport of 800 px would give 8 + 2 = 10.
    return viewport / (DetailEpisodeCard::kHeight + kCardSpacing) + 2;
}

void DetailSeriesPanel::scheduleFill()
{
    // Keeps one step pending at a time, so callers may ask as often as they like.
    if (m_fillScheduled)
        return;
    const bool cardsLeft = !m_shownKey.isEmpty() && m_pages.contains(m_shownKey) && !isPageComplete(m_shownKey);
    if (!cardsLeft && m_prefetchNext >= m_prefetchQueue.size())
        return;
    m_fillScheduled = true;
    // The step carries the generation it was queued under, and fillStep() compares it with the
    // present one.
    QTimer::singleShot(0, this, [this, gen = m_fillGeneration] { fillStep(gen); });
}

void DetailSeriesPanel::fillStep(quint64 generation)
{
    // Returns before touching m_fillScheduled: by now that flag speaks for a step of the newer
    // generation.
    if (generation != m_fillGeneration)
        return; // a new series came in meanwhile
    // Cleared before the work, or the scheduleFill() at the end would see a pending step and the
    // filling would stop.
    m_fillScheduled = false;
    QElapsedTimer clock;
    clock.start();
    const QString key = m_shownKey;
    if (!key.isEmpty() && m_pages.contains(key)) {
        const int w = episodesWidth();
        // The clock is read before each card, so a step can run over its share by the card it has
        // begun.
        while (!isPageComplete(key) && clock.nsecsElapsed() < kFillBudgetNs)
            appendCard(key, w);
        // Scrolled once the new cards are laid out, on the next turn.
        if (m_scrollToPlayingPending) {
            const QList<DetailEpisodeCard *> &cards = m_cards.value(key);
            // Set by scrollToNowPlaying() when the playing episode had no card yet; each step
            // checks whether the card has been built since.
            if (std::any_of(cards.cbegin(), cards.cend(),
                            [this](const DetailEpisodeCard *c) { return c->episodeId() == m_nowPlayingId; })) {
                m_scrollToPlayingPending = false;
                QTimer::singleShot(0, this, [this] {
                    // The page, the panel and the area lay out one level a
                    // turn; the card's place is known once all of them have.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                    scrollToNowPlaying();
                });
            }
        }
    }
    // Thumbnail requests wait until the shown page has its cards, and use what is left of the same
    // time share.
    if (isPageComplete(key) || key.isEmpty()) {
        imagecache::Service *cache = imagecache::Service::instance();
        while (m_prefetchNext < m_prefetchQueue.size() && clock.nsecsElapsed() < kFillBudgetNs) {
            const QString &url = m_prefetchQueue.at(m_prefetchNext++);
            if (cache->cachedImage(url, imagecache::Kind::Thumb).isNull())
                cache->fetch(url, imagecache::Kind::Thumb);
        }
    }
    // Queues the next step, or nothing once neither cards nor addresses are left, which ends the
    // chain.
    scheduleFill();
}

void DetailSeriesPanel::rebuildEpisodes(const QString &seasonKey)
{
    if (!m_hostLayout || seasonKey.isEmpty())
        return;
    QWidget *page = m_pages.value(seasonKey);
    // The season is already on screen, so there is nothing to swap.
    if (page && seasonKey == m_shownKey && page == m_shownPage)
        return;
    const int w = episodesWidth();
    if (!page)
        page = buildPage(seasonKey, w);
    // The old page leaves the layout but stays in m_pages with its cards, so going back to its
    // season needs no rebuild.
    if (m_shownPage && m_shownPage != page) {
        m_hostLayout->removeWidget(m_shownPage);
        m_shownPage->hide();
    }
    if (m_hostLayout->indexOf(page) < 0)
        m_hostLayout->addWidget(page);
    page->show();
    m_shownPage = page;
    m_shownKey = seasonKey;
    // A kept page may have been laid out for another width while it was hidden. This works on
    // m_shownPage and m_shownKey, so both are set before it.
    if (w > 0)
        relayoutEpisodeCards();
    scheduleFill();
}

void DetailSeriesPanel::clearEpisodePages()
{
    // The shown page is taken out and its pointer cleared before the pages are deleted, so
    // m_shownPage does not point at a deleted widget.
    if (m_shownPage) {
        m_hostLayout->removeWidget(m_shownPage);
        m_shownPage->hide();
        m_shownPage = nullptr;
    }
    // The cards are children of their page and go with it, so m_cards is just emptied below.
    for (QWidget *page : std::as_const(m_pages))
        delete page;
    m_pages.clear();
    m_cards.clear();
    m_shownKey.clear();
    // Voids a step that is still queued. The pending flag is cleared with it, so a step for the
    // new pages can be scheduled at once.
    ++m_fillGeneration;
    m_fillScheduled = false;
    m_scrollToPlayingPending = false;
    m_prefetchQueue.clear();
    m_prefetchNext = 0;
}

void DetailSeriesPanel::relayoutEpisodeCards()
{
    if (!m_shownPage)
        return;
    const int w = episodesWidth();
    if (w < 1)
        return;
    // Pages out of sight are left alone; rebuildEpisodes() lays them out when they come back.
    for (DetailEpisodeCard *card : m_cards.value(m_shownKey))
        card->relayoutForWidth(w);
}

void DetailSeriesPanel::retranslateCards()
{
    // Goes through the hidden pages as well, since they are kept and would return with texts in
    // the old language.
    for (const QList<DetailEpisodeCard *> &cards : std::as_const(m_cards))
        for (DetailEpisodeCard *card : cards)
            card->refreshTexts();
}

QString DetailSeriesPanel::seasonKeyOfEpisode(int episodeId) const
{
    if (episodeId <= 0)
        return {};
    return m_seasonOfEpisode.value(episodeId);
}

void DetailSeriesPanel::setPlayingEpisode(int episodeId, bool playing)
{
    // Stopping (0) and pausing or resuming the same episode are no change: they update the cards,
    // but neither switch the season nor scroll.
    const bool changed = episodeId != 0 && episodeId != m_nowPlayingId;
    // Stored before selectSeason(), which may build cards that read both values in appendCard().
    m_nowPlayingId = episodeId;
    m_nowPlaying = playing;
    if (changed) {
        const QString key = seasonKeyOfEpisode(episodeId);
        if (!key.isEmpty())
            selectSeason(key);
    }
    for (const QList<DetailEpisodeCard *> &cards : std::as_const(m_cards))
        for (DetailEpisodeCard *card : cards)
            card->setNowPlaying(episodeId != 0 && card->episodeId() == episodeId, playing);
    // Left to the next turn of the event loop, so a page that was just swapped in can be laid out
    // first.
    if (changed)
        QTimer::singleShot(0, this, [this] { scrollToNowPlaying(); });
}

void DetailSeriesPanel::scrollToNowPlaying()
{
    m_scrollToPlayingPending = false;
    if (!m_scrollArea || m_nowPlayingId == 0 || !m_shownPage)
        return;
    for (DetailEpisodeCard *card : m_cards.value(m_shownKey)) {
        if (card->episodeId() == m_nowPlayingId) {
            // The vertical margin of one bar height keeps the card from ending up under the sticky
            // season bar.
            m_scrollArea->ensureWidgetVisible(card, 0, kSeasonsBarHeight);
            return;
        }
    }
    // Its card comes in a later fill step, which scrolls then.
    m_scrollToPlayingPending = !isPageComplete(m_shownKey);
}

void DetailSeriesPanel::setEpisodeProgress(int episodeId, qint64 positionSecs, qint64 durationSecs)
{
    if (episodeId <= 0)
        return;
    // A position or a length below one second counts as no progress, so the entry is removed and
    // cards built later start without it.
    if (positionSecs < 1 || durationSecs < 1)
        m_progress.remove(episodeId);
    else
        m_progress.insert(episodeId, storage::WatchProgress{positionSecs, durationSecs});
    for (const QList<DetailEpisodeCard *> &cards : std::as_const(m_cards))
        for (DetailEpisodeCard *card : cards)
            if (card->episodeId() == episodeId)
                card->setProgress(positionSecs, durationSecs);
}

void DetailSeriesPanel::setEpisodeProgressMap(const QHash<int, storage::WatchProgress> &map)
{
    // Replaces the whole map, unlike setEpisodeProgress(). Cards without an entry are given a
    // default record in place of their old values.
    m_progress = map;
    for (const QList<DetailEpisodeCard *> &cards : std::as_const(m_cards)) {
        for (DetailEpisodeCard *card : cards) {
            const storage::WatchProgress wp = m_progress.value(card->episodeId());
            card->setProgress(wp.positionSecs, wp.durationSecs);
        }
    }
}

std::optional<xtreamcodes::Episode> DetailSeriesPanel::firstEpisodeOfSelectedSeason() const
{
    // Takes the selected season, or else the first one. With no seasons the key is empty, finds
    // nothing and gives no episode.
    const QString key = !m_selectedKey.isEmpty() ? m_selectedKey
                        : m_seasonKeys.isEmpty() ? QString()
                                                 : m_seasonKeys.first();
    const auto it = m_episodes.constFind(key);
    if (it == m_episodes.constEnd() || it->isEmpty())
        return std::nullopt;
    return it->first();
}

QString DetailSeriesPanel::coverUrl() const
{
    return m_info ? m_info->coverUrl() : QString();
}

void DetailSeriesPanel::refreshTexts()
{
    m_info->refreshTexts();
    refreshSeasonSegments();
    if (!m_selectedKey.isEmpty())
        updateSeasonHeader(m_selectedKey);
    retranslateCards();
}

void DetailSeriesPanel::prefetchEpisodeThumbnails()
{
    // Asked for in the fill's steps: a long series has thousands of them.
    QSet<QString> seen;
    // Starts afresh. The set of seen addresses spans the seasons, so an image shared by several
    // episodes is queued once.
    m_prefetchQueue.clear();
    m_prefetchNext = 0;
    for (const QString &key : std::as_const(m_seasonKeys)) {
        for (const xtreamcodes::Episode &ep : m_episodes.value(key)) {
            const QString url = ep.info.movieImage.value_or(QString());
            if (url.isEmpty() || seen.contains(url))
                continue;
            seen.insert(url);
            m_prefetchQueue.append(url);
        }
    }
    scheduleFill();
}

void DetailSeriesPanel::ensureStickyHost()
{
    // Built on first use, as it needs the viewport for a parent. Without one no bar is made, and
    // updateSticky() checks for that.
    if (m_stickyBar || !m_viewport)
        return;
    // A child of the viewport and not of the panel, so it stays in place while the panel scrolls
    // beneath it.
    m_stickyBar = new QWidget(m_viewport);
    m_stickyBar->setObjectName(QStringLiteral("DetailSeasonsStickyBar"));
    m_stickyBar->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_stickyBar, [] {
        return QStringLiteral("QWidget#DetailSeasonsStickyBar { background: %1; }").arg(theme::palette().background);
    });
    m_stickyLayout = new QVBoxLayout(m_stickyBar);
    m_stickyLayout->setContentsMargins(0, 8, 0, 8);
    m_stickyLayout->setSpacing(0);
    m_stickyBar->hide();
}

void DetailSeriesPanel::placeStickyBar()
{
    if (!m_stickyBar)
        return;
    const QPoint p = m_holder->mapTo(this, QPoint(0, 0));
    // The holder's x within the panel is used as the x within the viewport, which fits a panel
    // that starts at the viewport's left edge. The extra 16 px are the layout's margins of 8 above
    // and 8 below.
    m_stickyBar->setGeometry(p.x(), 0, m_holder->width(), m_holder->height() + 16);
}

void DetailSeriesPanel::updateSticky()
{
    if (!m_scrollBar || !m_viewport || !m_holder || !m_carousel)
        return;
    const int holderTop = m_holder->mapTo(this, QPoint(0, 0)).y();
    // The holder's top, measured in the panel, is compared with the scroll value, which fits a
    // panel at the top of the scrolled content. With the holder at 300, the bar sticks from a
    // value of 301 on.
    const bool stuck = isVisible() && !m_seasonKeys.isEmpty() && holderTop < m_scrollBar->value();
    // No change of state, so the bar is not moved between hosts; a bar that is stuck still follows
    // the holder's place and width.
    if (stuck == m_stuck) {
        if (stuck)
            placeStickyBar();
        return;
    }
    m_stuck = stuck;
    if (stuck) {
        ensureStickyHost();
        // Without a host the state is set back, so a later call tries again.
        if (!m_stickyBar) {
            m_stuck = false;
            return;
        }
        m_holderLayout->removeWidget(m_carousel);
        m_stickyLayout->addWidget(m_carousel);
        // A widget given a new parent is hidden by Qt, so the bar has to be shown again after each
        // move.
        m_carousel->show();
        placeStickyBar();
        m_stickyBar->show();
        m_stickyBar->raise();
    } else {
        m_stickyBar->hide();
        m_stickyLayout->removeWidget(m_carousel);
        // Given back to the holder by name, so that it no longer belongs to the hidden sticky bar.
        m_carousel->setParent(m_holder);
        m_holderLayout->addWidget(m_carousel);
        m_carousel->show();
    }
}

void DetailSeriesPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A page that exists only needs the present width; if the selected season has no page yet, it
    // is built now.
    if (m_selectedKey.isEmpty() || m_pages.contains(m_selectedKey))
        relayoutEpisodeCards();
    else
        rebuildEpisodes(m_selectedKey);
    // Sticking depends on isVisible(), so a call made while the panel was hidden could not stick
    // the bar and the check is repeated here.
    updateSticky();
}

void DetailSeriesPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    relayoutEpisodeCards();
    // Runs after the cards have taken the new width, and gives a stuck bar its new place.
    updateSticky();
}

void DetailSeriesPanel::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The dots end at the top of the season bar. Until the layout has placed the holder, 320 px
    // serve as the limit, which also keeps the division by the limit away from zero.
    int limit = m_holder ? m_holder->mapTo(this, QPoint(0, 0)).y() : 0;
    if (limit < 1)
        limit = 320;
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    paintDotPattern(p, width(), limit);
}

} // namespace ovui
