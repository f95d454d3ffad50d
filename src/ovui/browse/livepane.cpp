#include "ovui/browse/livepane.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/browse/epgnownextstrip.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/panechrome.h"
#include "storage/playlistdb.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kColumnWidth = 308;

void setProgramme(QListWidgetItem *item, const storage::EpgProgrammeRow *programme)
{
    if (programme && !programme->title.isEmpty()) {
        item->setData(LiveChannelDelegate::NowTitleRole, programme->title);
        item->setData(LiveChannelDelegate::NowStartRole, programme->startUtc);
        item->setData(LiveChannelDelegate::NowStopRole, programme->stopUtc.value_or(0));
        item->setData(LiveChannelDelegate::HasNowRole, true);
    } else {
        item->setData(LiveChannelDelegate::NowTitleRole, QString());
        item->setData(LiveChannelDelegate::NowStartRole, qint64(0));
        item->setData(LiveChannelDelegate::NowStopRole, qint64(0));
        item->setData(LiveChannelDelegate::HasNowRole, false);
    }
}

bool nameMatches(const storage::ContentRow &row, const QString &filter)
{
    return filter.isEmpty() || row.name.contains(filter, Qt::CaseInsensitive);
}

} // namespace

LivePane::LivePane(storage::PlaylistDb *db, QWidget *parent)
    : QWidget(parent),
      m_db(db)
{
    setObjectName(QStringLiteral("LivePane"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *root = new QHBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("LivePaneColumn"));
    m_column->setFixedWidth(kColumnWidth);
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    m_search = new GradientLineEdit(m_column);
    m_search->setObjectName(QStringLiteral("LivePaneSearch"));
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->setLeadingSearchIcon(14);
    m_search->setClearButtonEnabled(true);
    m_search->setFont(typography::regular13());
    m_search->setTrailingSortIcon(14);
    theme::bindStyleSheet(m_search, [] {
        return QStringLiteral("QLineEdit { border: none; border-radius: 0px; padding: 6px 4px; "
                              "background: transparent; color: %1; }")
            .arg(theme::palette().textPrimary);
    });
    connect(m_search, &GradientLineEdit::sortToggleRequested, this, &LivePane::cycleSort);
    connect(m_search, &QLineEdit::textChanged, this, &LivePane::onSearchTextChanged);
    column->addWidget(m_search);

    m_stack = new QStackedWidget(m_column);
    m_stack->setAttribute(Qt::WA_TranslucentBackground);
    m_list = new pane_chrome::GutterListWidget(m_stack);
    m_list->setObjectName(QStringLiteral("LiveChannelList"));
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSpacing(2);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_delegate = new LiveChannelDelegate(m_list);
    m_delegate->setView(m_list);
    m_list->setItemDelegate(m_delegate);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->viewport()->installEventFilter(this);
    theme::bindStyleSheet(m_list, [] {
        return QStringLiteral("QListWidget, QListWidget::item, QListWidget::item:selected { background: transparent; "
                              "border: none; outline: none; }")
               + theme::subtleScrollBarStyleSheet();
    });
    theme::onAppearanceChanged(m_list, [this] { m_list->viewport()->update(); });
    connect(m_list, &QListWidget::itemActivated, this, &LivePane::openChannel);
    connect(m_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &LivePane::onListScrolled);
    m_stack->addWidget(m_list);

    auto *emptyPage = new QWidget(m_stack);
    emptyPage->setAttribute(Qt::WA_TranslucentBackground);
    auto *emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->setContentsMargins(16, 16, 16, 16);
    emptyLayout->setSpacing(12);
    emptyLayout->addStretch();
    m_empty = new EmptyState(QStringLiteral(":/icons/tv.svg"), QString(), QStringLiteral(" "), EmptyState::Medium,
                             emptyPage);
    emptyLayout->addWidget(m_empty, 0, Qt::AlignHCenter);
    emptyLayout->addStretch();
    m_stack->addWidget(emptyPage);
    m_stack->setCurrentIndex(0);
    column->addWidget(m_stack, 1);

    root->addWidget(m_column);
    root->addSpacing(16);
    // The inline player and its now-playing header take this column.
    m_preview = new QWidget(this);
    m_preview->setObjectName(QStringLiteral("LivePreviewColumn"));
    auto *preview = new QVBoxLayout(m_preview);
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addStretch(1);
    m_strip = new EpgNowNextStrip(m_preview);
    preview->addWidget(m_strip);
    root->addWidget(m_preview, 4);

    m_fillTimer.setInterval(kFillIntervalMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &LivePane::fillPendingRows);
    m_guideTimer.setInterval(kGuideIntervalMs);
    connect(&m_guideTimer, &QTimer::timeout, this, &LivePane::onGuideTick);

    m_logos.cached = [](const QString &url) {
        imagecache::Service *cache = imagecache::Service::instance();
        return cache ? cache->cachedImage(url, imagecache::Kind::Icon) : QImage();
    };
    m_logos.fetch = [](const QString &url) {
        if (imagecache::Service *cache = imagecache::Service::instance())
            cache->fetch(url, imagecache::Kind::Icon);
    };
    if (imagecache::Service *cache = imagecache::Service::instance())
        connect(cache, &imagecache::Service::imageReady, this, &LivePane::onLogoReady);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void LivePane::setClock(std::function<qint64()> nowUtc)
{
    m_nowUtc = nowUtc;
    m_delegate->setClock(nowUtc);
    m_strip->setClock(std::move(nowUtc));
}

qint64 LivePane::nowUtc() const { return m_nowUtc ? m_nowUtc() : QDateTime::currentSecsSinceEpoch(); }

QString LivePane::filterText() const { return m_searchText.trimmed(); }

int LivePane::columnWidthFor(int paneWidth)
{
    return kColumnWidth + std::clamp((paneWidth - 880) * 50 / 500, 0, 50);
}

void LivePane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_column->setFixedWidth(columnWidthFor(width()));
}

void LivePane::refitInlinePlayer()
{
    m_column->setFixedWidth(columnWidthFor(width()));
    if (layout())
        layout()->activate();
}

void LivePane::setPlaylistContext(const QString &publicId, bool xtream)
{
    m_publicId = publicId;
    m_xtream = xtream;
}

void LivePane::setShowEpgOnCards(bool show)
{
    if (show == m_showEpg)
        return;
    m_showEpg = show;
    refreshRowEpg();
}

bool LivePane::isShowingEmptyState() const { return m_stack->currentIndex() == 1; }

void LivePane::showCategory(const storage::CategoryRow &row)
{
    m_category = row;
    if (row.id == -1) {
        loadAllChannels();
        return;
    }
    m_paging = false;
    setRows(m_db ? m_db->contentFor(row.id, QStringLiteral("live"), m_sort, 0, -1) : QList<storage::ContentRow>());
}

void LivePane::setRows(const QList<storage::ContentRow> &rows)
{
    m_categoryRows = rows;
    resetChannelList();
    setChannelCount(int(rows.size()));
    const QString filter = filterText();
    refreshNowProgrammes();
    reloadFavoriteKeys();
    qsizetype appended = 0;
    for (const storage::ContentRow &row : rows) {
        if (!nameMatches(row, filter))
            continue;
        if (appended < kFirstBatch) {
            appendChannelRow(row);
            ++appended;
        } else {
            m_pending.append(row);
        }
    }
    m_list->setUpdatesEnabled(true);
    if (m_showEpg && !m_guideTimer.isActive())
        m_guideTimer.start();
    if (!m_pending.isEmpty())
        m_fillTimer.start();
    updateNowNextStrip();
}

void LivePane::fillPendingRows()
{
    if (m_pending.isEmpty()) {
        m_fillTimer.stop();
        return;
    }
    reloadFavoriteKeys();
    m_list->setUpdatesEnabled(false);
    const qsizetype take = std::min<qsizetype>(kTickBatch, m_pending.size());
    for (qsizetype i = 0; i < take; ++i)
        appendChannelRow(m_pending.at(i));
    m_pending.remove(0, take);
    m_list->setUpdatesEnabled(true);
    if (m_pending.isEmpty())
        m_fillTimer.stop();
}

void LivePane::resetChannelList()
{
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_pending.clear();
    m_logoWaiters.clear();
    m_list->setUpdatesEnabled(false);
    m_list->clear();
    m_list->verticalScrollBar()->setValue(0);
    m_shown.clear();
    m_delegate->setHoveredRow(-1);
    m_delegate->clearPlayingState();
}

void LivePane::loadAllChannels()
{
    if (!m_db)
        return;
    resetChannelList();
    m_list->setUpdatesEnabled(true);
    m_categoryRows.clear();
    m_allTotal = m_db->contentCountFor(-1, QStringLiteral("live"));
    m_allLoaded = 0;
    setChannelCount(m_allTotal);
    refreshNowProgrammes();
    const QString filter = filterText();
    if (filter.isEmpty()) {
        m_paging = true;
        loadNextChannelPage(kPageSize);
    } else {
        // Filtering only the pages read so far would miss every match further
        // down the list: ask the store's search and show its matches in the
        // pane's order.
        m_paging = false;
        QList<storage::ContentRow> matches = m_db->searchContent(filter, QStringLiteral("live"), kSearchLimit);
        if (m_sort == 5 || m_sort == 6) {
            const bool ascending = m_sort == 5;
            std::stable_sort(matches.begin(), matches.end(),
                             [ascending](const storage::ContentRow &a, const storage::ContentRow &b) {
                                 const int c = QString::compare(a.name, b.name, Qt::CaseInsensitive);
                                 return ascending ? c < 0 : c > 0;
                             });
        }
        reloadFavoriteKeys();
        m_list->setUpdatesEnabled(false);
        for (const storage::ContentRow &row : std::as_const(matches))
            appendChannelRow(row);
        m_list->setUpdatesEnabled(true);
    }
    updateNowNextStrip();
    m_guideTimer.start();
}

void LivePane::loadNextChannelPage(int pageSize)
{
    if (!m_paging || !m_db || m_allLoaded >= m_allTotal)
        return;
    const QList<storage::ContentRow> rows =
        m_db->contentFor(-1, QStringLiteral("live"), m_sort, m_allLoaded, std::min(pageSize, m_allTotal - m_allLoaded));
    if (rows.isEmpty()) {
        m_paging = false;
        return;
    }
    reloadFavoriteKeys();
    const QString filter = filterText();
    m_list->setUpdatesEnabled(false);
    for (const storage::ContentRow &row : rows)
        if (nameMatches(row, filter))
            appendChannelRow(row);
    m_list->setUpdatesEnabled(true);
    m_allLoaded += int(rows.size());
}

void LivePane::onListScrolled()
{
    const QScrollBar *bar = m_list->verticalScrollBar();
    if (!m_paging || bar->maximum() <= 0 || m_allLoaded >= m_allTotal)
        return;
    if (double(bar->value()) / double(bar->maximum()) >= 0.85)
        loadNextChannelPage(kPageSize);
}

void LivePane::onSearchTextChanged(const QString &text)
{
    m_searchText = text;
    if (m_category.id == -1)
        loadAllChannels();
    else
        setRows(m_categoryRows);
}

void LivePane::cycleSort()
{
    m_sort = m_sort == 5 ? 6 : m_sort == 6 ? 0 : 5;
    updateSortButton();
    if (!m_db)
        return;
    if (m_category.id == -1)
        loadAllChannels();
    else if (m_category.id > 0)
        setRows(m_db->contentFor(m_category.id, QStringLiteral("live"), m_sort, 0, -1));
}

void LivePane::updateSortButton()
{
    if (m_sort == 5) {
        m_search->setSortState(1);
        m_search->setSortToolTip(tr("Sort A-Z"));
    } else if (m_sort == 6) {
        m_search->setSortState(2);
        m_search->setSortToolTip(tr("Sort Z-A"));
    } else {
        m_search->setSortState(0);
        m_search->setSortToolTip(tr("Sort"));
    }
}

void LivePane::appendChannelRow(const storage::ContentRow &row)
{
    // Plain text: the item shows the name as given, never as markup.
    auto *item = new QListWidgetItem(row.name);
    item->setData(LiveChannelDelegate::RowIdRole, row.id);
    item->setData(LiveChannelDelegate::XtreamIdRole, row.xtreamId);
    item->setData(LiveChannelDelegate::LogoUrlRole, row.iconUrl);
    item->setData(LiveChannelDelegate::EpgChannelIdRole, row.epgChannelId);
    item->setData(LiveChannelDelegate::FavoriteRole, m_favoriteKeys.contains(row.xtreamId));
    item->setData(LiveChannelDelegate::DirectSourceRole,
                  row.directSource.has_value() && !row.directSource->trimmed().isEmpty());
    const auto found = m_showEpg && !row.epgChannelId.isEmpty() ? m_nowProgrammes.constFind(row.epgChannelId)
                                                                 : m_nowProgrammes.constEnd();
    if (found != m_nowProgrammes.constEnd() && !found->title.isEmpty())
        setProgramme(item, &*found);
    else
        item->setData(LiveChannelDelegate::HasNowRole, false);
    m_list->addItem(item);
    m_shown.append(row);
    if (row.iconUrl.isEmpty() || !m_logos.cached)
        return;
    // The delegate keeps the scaled copy; the item only holds the image until
    // its first paint took it.
    const QImage image = m_logos.cached(row.iconUrl);
    if (image.isNull()) {
        QList<QListWidgetItem *> &waiting = m_logoWaiters[row.iconUrl];
        waiting.append(item);
        if (waiting.size() == 1 && m_logos.fetch)
            m_logos.fetch(row.iconUrl);
    } else {
        item->setData(LiveChannelDelegate::LogoImageRole, image);
    }
}

void LivePane::onLogoReady(const QString &url, const QImage &image)
{
    const QList<QListWidgetItem *> waiting = m_logoWaiters.take(url);
    if (image.isNull())
        return;
    for (QListWidgetItem *item : waiting)
        if (m_list->row(item) >= 0)
            item->setData(LiveChannelDelegate::LogoImageRole, image);
}

void LivePane::refreshNowProgrammes()
{
    if (m_showEpg && m_db)
        m_nowProgrammes = m_db->currentProgrammesForAllChannels(nowUtc());
    else
        m_nowProgrammes.clear();
}

void LivePane::refreshRowEpg()
{
    if (!m_db)
        return;
    if (m_list->count() == 0) {
        m_guideTimer.stop();
        return;
    }
    if (m_showEpg) {
        const QHash<QString, storage::EpgProgrammeRow> fresh = m_db->currentProgrammesForAllChannels(nowUtc());
        for (int i = 0; i < m_list->count(); ++i) {
            QListWidgetItem *item = m_list->item(i);
            const auto found = fresh.constFind(item->data(LiveChannelDelegate::EpgChannelIdRole).toString());
            setProgramme(item, found != fresh.constEnd() ? &*found : nullptr);
        }
        m_list->viewport()->update();
        if (!m_guideTimer.isActive())
            m_guideTimer.start();
        return;
    }
    for (int i = 0; i < m_list->count(); ++i)
        setProgramme(m_list->item(i), nullptr);
    m_list->viewport()->update();
    m_guideTimer.stop();
}

void LivePane::onGuideTick()
{
    const qint64 now = nowUtc();
    for (int i = 0; i < m_list->count(); ++i) {
        const qint64 stop = m_list->item(i)->data(LiveChannelDelegate::NowStopRole).toLongLong();
        if (stop > 0 && now >= stop) {
            refreshRowEpg();
            updateNowNextStrip();
            return;
        }
    }
    m_list->viewport()->update();
    updateNowNextStrip();
}

void LivePane::refreshFavoriteState()
{
    if (!m_db)
        return;
    const QSet<int> keys = m_db->favoriteKeys(QStringLiteral("live"));
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        item->setData(LiveChannelDelegate::FavoriteRole,
                      keys.contains(item->data(LiveChannelDelegate::XtreamIdRole).toInt()));
    }
    m_list->viewport()->update();
}

void LivePane::refreshEpg()
{
    ++m_epgRefreshes;
    refreshRowEpg();
    updateNowNextStrip();
}

void LivePane::reloadFavoriteKeys()
{
    m_favoriteKeys = m_db ? m_db->favoriteKeys(QStringLiteral("live")) : QSet<int>();
}

void LivePane::openChannel(QListWidgetItem *item)
{
    if (!item)
        return;
    const int rowId = item->data(LiveChannelDelegate::RowIdRole).toInt();
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [rowId](const storage::ContentRow &row) { return row.id == rowId; });
    if (found == m_shown.cend())
        return;
    const storage::ContentRow row = *found;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("channel opened name=\"%1\"").arg(row.name);
    QTimer::singleShot(0, this, [this, row] { emit contentSelected(row); });
}

void LivePane::playInline(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    Q_UNUSED(row)
    m_played = ctx;
}

void LivePane::revealChannel(int xtreamId)
{
    m_revealed = xtreamId;
    if (xtreamId <= 0 || selectChannel(xtreamId) || m_pending.isEmpty())
        return;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("reveal flush up to xtreamId=%1").arg(xtreamId);
    reloadFavoriteKeys();
    m_list->setUpdatesEnabled(false);
    qsizetype taken = 0;
    while (taken < m_pending.size()) {
        const storage::ContentRow &row = m_pending.at(taken++);
        appendChannelRow(row);
        if (row.xtreamId == xtreamId)
            break;
    }
    m_pending.remove(0, taken);
    m_list->setUpdatesEnabled(true);
    if (m_pending.isEmpty())
        m_fillTimer.stop();
    selectChannel(xtreamId);
}

bool LivePane::selectChannel(int xtreamId)
{
    const auto found = std::find_if(m_shown.cbegin(), m_shown.cend(),
                                    [xtreamId](const storage::ContentRow &row) { return row.xtreamId == xtreamId; });
    if (found == m_shown.cend() || found->id == 0)
        return false;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        if (item->data(LiveChannelDelegate::RowIdRole).toInt() == found->id) {
            m_list->setCurrentItem(item);
            m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            qCInfo(logger::lcUi()).noquote() << QStringLiteral("channel revealed xtreamId=%1").arg(xtreamId);
            return true;
        }
    }
    return false;
}

void LivePane::clearChannelList()
{
    resetChannelList();
    m_list->setUpdatesEnabled(true);
}

void LivePane::clearBrowse()
{
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_pending.clear();
    m_logoWaiters.clear();
    m_list->clear();
    m_categoryRows.clear();
    m_shown.clear();
    {
        const QSignalBlocker blocker(m_search);
        m_search->clear();
    }
    m_searchText.clear();
}

void LivePane::showEmptyState()
{
    m_stack->setCurrentIndex(1);
    m_preview->hide();
    m_search->setEnabled(false);
    setChannelCount(0);
}

void LivePane::showChannelsState(bool searchEnabled)
{
    m_stack->setCurrentIndex(0);
    m_preview->show();
    m_search->setEnabled(searchEnabled);
}

void LivePane::stopForParentalGate()
{
    ++m_gateStops;
    m_fillTimer.stop();
}

void LivePane::teardown()
{
    ++m_teardowns;
    m_fillTimer.stop();
    m_guideTimer.stop();
    m_logoWaiters.clear();
}

void LivePane::reset()
{
    m_delegate->clearPlayingState();
    clearBrowse();
    m_sort = 0;
    updateSortButton();
    m_strip->clear();
}

void LivePane::setChannelCount(int count)
{
    m_channelCount = count;
    m_search->setPlaceholderText(count < 1 ? tr("Search live channels")
                                           : tr("Search in %1 live channels").arg(count));
}

void LivePane::retranslate()
{
    m_empty->setTitle(tr("No live channels"));
    m_empty->setMessage(tr("This playlist has no live channels."));
    setChannelCount(m_channelCount);
    updateSortButton();
}

void LivePane::updateNowNextStrip()
{
    // The now-playing channel drives the strip; without one it stays hidden.
    m_strip->update();
}

bool LivePane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const QModelIndex index = m_list->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint());
            m_delegate->setHoveredRow(index.isValid() ? index.row() : -1);
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Leave:
            m_delegate->setHoveredRow(-1);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace ovui
