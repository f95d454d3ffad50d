#include "ovui/browse/livechanneloverlay.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/browse/livechanneldelegate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/panechrome.h"
#include "ovui/kit/readingside.h"
#include "storage/playlistdb.h"
#include "storage/storereader.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyledItemDelegate>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kGutter = 4;
// A category of thousands of channels is listed without blocking: 50 rows at
// once, then 30 every 16 ms. The rows are read from the store a page at a
// time, the next page when the queue runs low, so no turn of the event loop
// reads the whole category.
constexpr int kFirstBatch = 50;
constexpr int kTickBatch = 30;
constexpr int kFillIntervalMs = 16;
constexpr int kGuideIntervalMs = 60000;
constexpr int kCategoryRowHeight = 46;
constexpr int kChannelsPage = 0;
constexpr int kCategoriesPage = 1;

// Category rows: UserRole is the name's place in Qt's display role.
constexpr int kCountRole = Qt::UserRole + 1;   // QString, the channel count
constexpr int kCurrentRole = Qt::UserRole + 2; // bool
constexpr int kIndexRole = Qt::UserRole + 3;   // int, into the categories

// The gutter between the rows and the scroll bar, only while there is
// something to scroll.
void updateGutter(pane_chrome::GutterListWidget *list)
{
    const int margin = list->verticalScrollBar()->maximum() >= 1 ? kGutter : 0;
    if (list->viewportMargins().right() != margin)
        list->setViewportMargins(0, 0, margin, 0);
}

pane_chrome::GutterListWidget *makeTransparentList(QWidget *parent)
{
    auto *list = new pane_chrome::GutterListWidget(parent);
    list->setFrameShape(QFrame::NoFrame);
    list->setMouseTracking(true);
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setSpacing(2);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->viewport()->setAutoFillBackground(false);
    theme::bindStyleSheet(list, [] {
        return QStringLiteral("QListWidget { background: transparent; border: none; outline: none; }"
                              "QListWidget::item { background: transparent; }"
                              "QListWidget::item:selected { background: transparent; }")
               + player::overlayScrollAreaStyle();
    });
    theme::onAppearanceChanged(list, [list] { list->viewport()->update(); });
    QObject::connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, list, [list] { updateGutter(list); });
    return list;
}

QColor accentAlpha(double opacity)
{
    QColor c = theme::parseColor(theme::accent().base);
    c.setAlphaF(float(opacity));
    return c;
}

// One category of the categories page: its name and channel count, the
// current one in the accent colour.
class CategoryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        return {option.rect.width(), kCategoryRowHeight};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const theme::Palette &pal = theme::palette();
        painter->save();
        readTextsTheirOwnWay(*painter);
        painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QRect r = option.rect;
        const bool current = index.data(kCurrentRole).toBool();
        const bool hovered = option.state.testFlag(QStyle::State_MouseOver);
        QColor fill;
        if (current)
            fill = accentAlpha(hovered ? 0.26 : 0.18);
        else if (hovered)
            fill = theme::parseColor(pal.videoFill);
        if (fill.isValid()) {
            QPainterPath path;
            path.addRoundedRect(QRectF(r).adjusted(0.5, 1.5, -0.5, -1.5), 8, 8);
            painter->fillPath(path, fill);
        }
        const QString count = index.data(kCountRole).toString();
        const QFont countFont = typography::regular11();
        const int advance = count.isEmpty() ? 0 : QFontMetrics(countFont).horizontalAdvance(count);
        const int reserved = count.isEmpty() ? 0 : advance + 12;
        if (!count.isEmpty()) {
            painter->setFont(countFont);
            painter->setPen(theme::parseColor(pal.videoTextSubtle));
            painter->drawText(QRect(r.right() - advance - 12, r.top(), advance, r.height()),
                              Qt::AlignRight | Qt::AlignVCenter, count);
        }
        const QFont nameFont = typography::semibold13();
        const QRect nameRect(r.left() + 12, r.top(), std::max(0, r.width() - 24 - reserved), r.height());
        painter->setFont(nameFont);
        painter->setPen(current ? theme::parseColor(theme::accent().base) : theme::parseColor(pal.videoTextPrimary));
        painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetrics(nameFont).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                                            nameRect.width()));
        painter->restore();
    }
};

} // namespace

LiveChannelOverlay::LiveChannelOverlay(storage::PlaylistDb *db, QWidget *parent)
    : SidePanelCard(parent),
      m_db(db)
{
    m_onAir.setStore(db);
    setObjectName(QStringLiteral("LiveChannelOverlay"));

    const Header header = buildFrame(QStringLiteral("LiveChannelOverlay"));
    m_prevButton = header.previous;
    m_titleButton = header.title;
    m_nextButton = header.next;
    m_closeButton = header.close;
    connect(m_prevButton, &QPushButton::clicked, this, [this] { step(-1); });
    connect(m_nextButton, &QPushButton::clicked, this, [this] { step(1); });
    connect(m_titleButton, &QPushButton::clicked, this, &LiveChannelOverlay::toggleCategories);

    m_channelList = makeTransparentList(pages());
    m_channelList->setObjectName(QStringLiteral("LiveChannelOverlayChannels"));
    m_delegate = new LiveChannelDelegate(m_channelList);
    m_delegate->setView(m_channelList);
    m_delegate->setOverVideo(true);
    m_channelList->setItemDelegate(m_delegate);
    m_categoryList = makeTransparentList(pages());
    m_categoryList->setObjectName(QStringLiteral("LiveChannelOverlayCategories"));
    m_categoryList->setItemDelegate(new CategoryRowDelegate(m_categoryList));
    for (pane_chrome::GutterListWidget *list : {m_channelList, m_categoryList}) {
        list->installEventFilter(this);
        pages()->addWidget(list);
    }
    connect(m_channelList, &QListWidget::itemClicked, this, &LiveChannelOverlay::onChannelClicked);
    connect(m_categoryList, &QListWidget::itemClicked, this, &LiveChannelOverlay::onCategoryClicked);

    m_fillTimer.setInterval(kFillIntervalMs);
    connect(&m_fillTimer, &QTimer::timeout, this, &LiveChannelOverlay::fillPending);
    m_guideTimer.setInterval(kGuideIntervalMs);
    connect(&m_guideTimer, &QTimer::timeout, this, &LiveChannelOverlay::onGuideTick);
    if (imagecache::Service *cache = imagecache::Service::instance())
        connect(cache, &imagecache::Service::imageReady, this, &LiveChannelOverlay::onLogoReady);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    hide();
}

LiveChannelOverlay::~LiveChannelOverlay() = default;

void LiveChannelOverlay::retranslate()
{
    updateHeader();
    m_closeButton->setToolTip(tr("Close"));
    m_prevButton->setToolTip(tr("Previous category"));
    m_nextButton->setToolTip(tr("Next category"));
    m_titleButton->setToolTip(tr("Browse categories"));
}

void LiveChannelOverlay::updateHeader()
{
    const bool valid = m_currentIndex >= 0 && m_currentIndex < m_categories.size();
    if (m_categoriesMode)
        m_titleButton->setText(tr("Categories"));
    else if (valid)
        m_titleButton->setText(m_categories.at(m_currentIndex).name);
    else
        m_titleButton->setText(tr("Channels"));
    const bool arrows = !m_categoriesMode && !m_categories.isEmpty();
    m_prevButton->setVisible(arrows);
    m_nextButton->setVisible(arrows);
    m_prevButton->setEnabled(m_currentIndex > 0);
    m_nextButton->setEnabled(m_currentIndex < int(m_categories.size()) - 1);
}

void LiveChannelOverlay::setCategoryLockPredicate(CategoryPredicate predicate)
{
    m_categoryLocked = std::move(predicate);
}

void LiveChannelOverlay::setClock(std::function<qint64()> nowUtc)
{
    m_nowUtc = nowUtc;
    m_delegate->setClock(std::move(nowUtc));
}

qint64 LiveChannelOverlay::nowUtc() const { return m_nowUtc ? m_nowUtc() : QDateTime::currentSecsSinceEpoch(); }

namespace {

// What an opening reads off the GUI thread in one go: every live category
// with its count, and the first rows of the one the card will most likely list.
struct Opening {
    QList<storage::CategoryRow> categories; // before the lock test, which runs on the GUI thread
    QHash<int, int> counts;
    int firstCategoryId = -1;
    QList<storage::ContentRow> firstPage;
};

// The pane's "All Channels" or a category gone since the last sync: the one
// of the same name, else the first; -1 without categories.
int chooseCategory(const QList<storage::CategoryRow> &categories, int categoryId, const QString &categoryName)
{
    auto found = std::find_if(categories.cbegin(), categories.cend(),
                              [categoryId](const storage::CategoryRow &c) { return c.id == categoryId; });
    if (found == categories.cend() && !categoryName.isEmpty())
        found = std::find_if(categories.cbegin(), categories.cend(),
                             [&categoryName](const storage::CategoryRow &c) { return c.name == categoryName; });
    return found != categories.cend() ? int(found - categories.cbegin()) : (categories.isEmpty() ? -1 : 0);
}

} // namespace

void LiveChannelOverlay::loadCategories()
{
    m_categories.clear();
    m_categoryCounts.clear();
    if (!m_db)
        return;
    takeCategories(m_db->categoriesFor(QStringLiteral("live")), m_db->categoryContentCountsFor(QStringLiteral("live")));
}

void LiveChannelOverlay::takeCategories(const QList<storage::CategoryRow> &all, const QHash<int, int> &counts)
{
    m_categories.clear();
    for (const storage::CategoryRow &row : all)
        if (!m_categoryLocked || !m_categoryLocked(row))
            m_categories.append(row);
    m_categoryCounts = counts;
}

void LiveChannelOverlay::open(int activeXtreamId, int categoryId, const QString &categoryName)
{
    m_activeXtreamId = activeXtreamId;
    m_playingState = LiveChannelDelegate::Playing;
    beginOpen();
    ++m_openTicket; // an opening still read is not wanted any more
    m_readingOpening = false;
    m_categoriesMode = false;
    pages()->setCurrentIndex(kChannelsPage);
    if (!readOpeningOnReader(categoryId, categoryName)) {
        loadCategories();
        listOpening(chooseCategory(m_categories, categoryId, categoryName), nullptr);
    }
    slideIn();
    QTimer::singleShot(0, this, [this] { syncPlayingRow(); });
}

// The card slides in at once, empty; the categories, their counts and the
// first rows follow from the store's reader, the programmes after them.
bool LiveChannelOverlay::readOpeningOnReader(int categoryId, const QString &categoryName)
{
    storage::StoreReader *reader = m_db ? m_db->reader() : nullptr;
    if (!reader || !reader->isUsable())
        return false;
    watchReader(reader);
    m_categories.clear();
    m_categoryCounts.clear();
    m_currentIndex = -1;
    clearChannels();
    updateHeader();
    m_readingOpening = true;
    reader->read<Opening>(
        this,
        [categoryId, categoryName](const storage::PlaylistDb &db) {
            Opening opening;
            opening.categories = db.categoriesFor(QStringLiteral("live"));
            opening.counts = db.categoryContentCountsFor(QStringLiteral("live"));
            const int index = chooseCategory(opening.categories, categoryId, categoryName);
            if (index >= 0) {
                opening.firstCategoryId = opening.categories.at(index).id;
                opening.firstPage =
                    db.contentFor(opening.firstCategoryId, QStringLiteral("live"), 0, 0, kFirstPageSize);
            }
            return opening;
        },
        [this, ticket = m_openTicket, categoryId, categoryName](std::optional<Opening> opening) {
            if (ticket != m_openTicket) // opened again, or closed
                return;
            m_readingOpening = false;
            if (!opening) { // the reader could not open: read here instead
                loadCategories();
                listOpening(chooseCategory(m_categories, categoryId, categoryName), nullptr);
                return;
            }
            takeCategories(opening->categories, opening->counts);
            const int index = chooseCategory(m_categories, categoryId, categoryName);
            // A gated category was left out: the one listed instead is read here.
            const bool asRead = index >= 0 && m_categories.at(index).id == opening->firstCategoryId;
            listOpening(index, asRead ? &opening->firstPage : nullptr);
            if (m_categoriesMode) // the title was clicked meanwhile
                rebuildCategoryList();
        });
    return true;
}

void LiveChannelOverlay::listOpening(int index, const QList<storage::ContentRow> *firstPage)
{
    m_currentIndex = index;
    updateHeader();
    listCategory(firstPage); // with no category: an empty list
    updateHeader();
    const QString name = index >= 0 ? m_categories.at(index).name : QString();
    qCInfo(logger::lcUi()).noquote()
        << QStringLiteral("channel overlay opened category=\"%1\" activeXtreamId=%2").arg(name).arg(m_activeXtreamId);
}

// A store closed under a read takes its answer along.
void LiveChannelOverlay::watchReader(QObject *reader)
{
    if (m_watchedReader == reader)
        return;
    m_watchedReader = reader;
    connect(reader, &QObject::destroyed, this, [this] {
        m_readingOpening = false;
        // Its on-air read never answers either.
        ++m_onAirTicket;
        m_readingOnAir = false;
        // The listing ends where it is.
        if (m_pageReading) {
            m_pageReading = false;
            m_allRead = true;
        }
    });
}

void LiveChannelOverlay::clearChannels()
{
    m_fillTimer.stop();
    m_channelList->clear();
    // Else the next listing opens where this one was scrolled to, clamped to its first rows.
    m_channelList->verticalScrollBar()->setValue(0);
    m_rows.clear();
    m_pendingRows.clear();
    m_logoWaiters.clear();
    m_listedCategoryId = -1;
    m_listedCategoryName.clear();
    m_readOffset = 0;
    m_allRead = true;
    ++m_pageTicket; // a page still out is not wanted any more
    m_pageReading = false;
}

void LiveChannelOverlay::readNextPage()
{
    if (m_allRead || m_pageReading)
        return;
    // A read costs about the same for 200 rows as for 1,000 (the store orders
    // the whole category each time): a small first page for the opening, then
    // few large ones.
    const int limit = m_readOffset == 0 ? kFirstPageSize : kPageSize;
    // The first page here, so the card lists its rows at once; the later ones off this thread.
    storage::StoreReader *reader = m_db && m_readOffset > 0 ? m_db->reader() : nullptr;
    if (reader && reader->isUsable()) {
        watchReader(reader);
        m_pageReading = true;
        reader->read<QList<storage::ContentRow>>(
            this,
            [category = m_listedCategoryId, offset = m_readOffset, limit](const storage::PlaylistDb &db) {
                return db.contentFor(category, QStringLiteral("live"), 0, offset, limit);
            },
            [this, ticket = m_pageTicket, limit](std::optional<QList<storage::ContentRow>> page) {
                if (ticket != m_pageTicket) // another category, or the card closed
                    return;
                m_pageReading = false;
                if (!page) { // the reader could not open: read here instead
                    readNextPage();
                    return;
                }
                takePage(*page, limit);
            });
        return;
    }
    takePage(m_db ? m_db->contentFor(m_listedCategoryId, QStringLiteral("live"), 0, m_readOffset, limit)
                  : QList<storage::ContentRow>(),
             limit);
}

void LiveChannelOverlay::takePage(const QList<storage::ContentRow> &page, int limit)
{
    m_pendingRows.append(page);
    m_readOffset += int(page.size());
    // A short page is the category's end; a full last page costs one empty read.
    m_allRead = page.size() < limit;
    if (m_allRead)
        qCDebug(logger::lcUi()).noquote() << QStringLiteral("channel overlay listed category=\"%1\" count=%2")
                                                 .arg(m_listedCategoryName)
                                                 .arg(m_rows.size() + m_pendingRows.size());
}

void LiveChannelOverlay::listCategory(const QList<storage::ContentRow> *firstPage)
{
    clearChannels();
    if (m_currentIndex < 0 || m_currentIndex >= m_categories.size())
        return;
    const storage::CategoryRow &category = m_categories.at(m_currentIndex);
    readNowProgrammes(nowUtc());
    m_listedCategoryId = category.id;
    m_listedCategoryName = category.name;
    m_allRead = false;
    if (firstPage)
        takePage(*firstPage, kFirstPageSize);
    else
        readNextPage();
    const qsizetype first = std::min<qsizetype>(kFirstBatch, m_pendingRows.size());
    m_channelList->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < first; ++i)
        appendChannelRow(m_pendingRows.at(i));
    m_channelList->setUpdatesEnabled(true);
    m_pendingRows.remove(0, first);
    if (!m_pendingRows.isEmpty() || !m_allRead)
        m_fillTimer.start();
    syncPlayingRow();
    if (isOpen() && !m_guideTimer.isActive())
        m_guideTimer.start();
}

// Outside the kept table the store's reader answers later: the rows are
// listed first and get their programmes when the answer comes.
void LiveChannelOverlay::readNowProgrammes(qint64 nowUtc)
{
    const quint64 ticket = ++m_onAirTicket;
    m_readingOnAir = true;
    m_onAir.currentForAllChannels(nowUtc, this, [this, ticket](QHash<QString, storage::EpgProgrammeRow> programmes) {
        if (ticket != m_onAirTicket) // a newer read, or the card closed
            return;
        m_readingOnAir = false;
        m_nowProgrammes = std::move(programmes);
        applyNowProgrammes();
    });
}

void LiveChannelOverlay::applyNowProgrammes()
{
    if (m_channelList->count() == 0)
        return;
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        const QString channel = item->data(LiveChannelDelegate::EpgChannelIdRole).toString();
        const auto found = channel.isEmpty() ? m_nowProgrammes.constEnd() : m_nowProgrammes.constFind(channel);
        LiveChannelDelegate::setProgrammeRoles(item, found != m_nowProgrammes.constEnd() ? &*found : nullptr);
    }
    m_channelList->viewport()->update();
}

void LiveChannelOverlay::appendChannelRow(const storage::ContentRow &row)
{
    // Plain text: the item shows the name as given, never as markup.
    auto *item = new QListWidgetItem(row.name);
    const auto found =
        row.epgChannelId.isEmpty() ? m_nowProgrammes.constEnd() : m_nowProgrammes.constFind(row.epgChannelId);
    LiveChannelDelegate::fillRowData(item, row, false, found != m_nowProgrammes.constEnd() ? &*found : nullptr);
    m_channelList->addItem(item);
    m_rows.append(row);
    if (row.iconUrl.isEmpty())
        return;
    imagecache::Service *cache = imagecache::Service::instance();
    const QImage image = cache ? cache->cachedImage(row.iconUrl, imagecache::Kind::Icon) : QImage();
    if (!image.isNull()) {
        item->setData(LiveChannelDelegate::LogoImageRole, image);
        return;
    }
    QList<QListWidgetItem *> &waiting = m_logoWaiters[row.iconUrl];
    waiting.append(item);
    // One request per address; the cache joins a load already running anyway.
    if (waiting.size() == 1 && cache)
        cache->fetch(row.iconUrl, imagecache::Kind::Icon);
}

void LiveChannelOverlay::fillPending()
{
    if (m_pendingRows.size() < kTickBatch)
        readNextPage();
    if (m_pendingRows.isEmpty()) {
        if (m_pageReading) // the next page is on its way
            return;
        m_fillTimer.stop();
        syncPlayingRow();
        return;
    }
    const qsizetype take = std::min<qsizetype>(kTickBatch, m_pendingRows.size());
    m_channelList->setUpdatesEnabled(false);
    for (qsizetype i = 0; i < take; ++i)
        appendChannelRow(m_pendingRows.at(i));
    m_channelList->setUpdatesEnabled(true);
    m_pendingRows.remove(0, take);
    // The playing row is centred once the whole category is listed.
    if (m_pendingRows.isEmpty() && m_allRead) {
        m_fillTimer.stop();
        syncPlayingRow();
    }
}

void LiveChannelOverlay::onLogoReady(const QString &url, const QImage &image)
{
    const QList<QListWidgetItem *> waiting = m_logoWaiters.take(url);
    if (image.isNull())
        return;
    for (QListWidgetItem *item : waiting)
        if (m_channelList->row(item) >= 0)
            item->setData(LiveChannelDelegate::LogoImageRole, image);
}

void LiveChannelOverlay::syncPlayingRow()
{
    if (m_activeXtreamId < 1) {
        m_delegate->clearPlayingState();
        return;
    }
    m_delegate->setPlayingState(m_activeXtreamId, m_playingState);
    for (int i = 0; i < m_channelList->count(); ++i) {
        QListWidgetItem *item = m_channelList->item(i);
        if (item->data(LiveChannelDelegate::XtreamIdRole).toInt() == m_activeXtreamId) {
            m_channelList->scrollToItem(item, QAbstractItemView::PositionAtCenter);
            return;
        }
    }
}

void LiveChannelOverlay::setPlayingState(int state)
{
    m_playingState = state;
    if (!isOpen() || m_activeXtreamId < 1)
        return;
    if (state == LiveChannelDelegate::None)
        m_delegate->clearPlayingState();
    else
        m_delegate->setPlayingState(m_activeXtreamId, state);
}

void LiveChannelOverlay::onChannelClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const int rowId = item->data(LiveChannelDelegate::RowIdRole).toInt();
    const auto found = std::find_if(m_rows.cbegin(), m_rows.cend(),
                                    [rowId](const storage::ContentRow &row) { return row.id == rowId; });
    if (found == m_rows.cend() || found->xtreamId == m_activeXtreamId)
        return;
    const storage::ContentRow row = *found;
    qCInfo(logger::lcPlayer()).noquote() << QStringLiteral("channel overlay switch name=\"%1\"").arg(row.name);
    m_activeXtreamId = row.xtreamId;
    m_playingState = LiveChannelDelegate::Connecting;
    m_delegate->setPlayingState(m_activeXtreamId, LiveChannelDelegate::Connecting);
    emit channelActivated(row);
}

void LiveChannelOverlay::step(int delta)
{
    const int count = int(m_categories.size());
    const int target = std::clamp(m_currentIndex + delta, 0, std::max(count - 1, 0));
    if (target == m_currentIndex || target >= count)
        return;
    m_currentIndex = target;
    updateHeader();
    listCategory();
}

void LiveChannelOverlay::toggleCategories()
{
    if (m_categoriesMode) {
        leaveCategories();
        return;
    }
    m_categoriesMode = true;
    updateHeader();
    rebuildCategoryList();
    switchPage(kCategoriesPage);
}

void LiveChannelOverlay::leaveCategories()
{
    m_categoriesMode = false;
    updateHeader();
    switchPage(kChannelsPage);
}

void LiveChannelOverlay::rebuildCategoryList()
{
    m_categoryList->setUpdatesEnabled(false);
    m_categoryList->clear();
    for (int i = 0; i < m_categories.size(); ++i) {
        const storage::CategoryRow &c = m_categories.at(i);
        auto *item = new QListWidgetItem(c.name);
        item->setData(kCountRole, QString::number(m_categoryCounts.value(c.id, 0)));
        item->setData(kCurrentRole, i == m_currentIndex);
        item->setData(kIndexRole, i);
        m_categoryList->addItem(item);
    }
    m_categoryList->setUpdatesEnabled(true);
}

void LiveChannelOverlay::onCategoryClicked(QListWidgetItem *item)
{
    if (!item)
        return;
    const int index = item->data(kIndexRole).toInt();
    if (index >= 0 && index < m_categories.size()) {
        m_currentIndex = index;
        updateHeader();
        listCategory();
    }
    leaveCategories();
}

void LiveChannelOverlay::onGuideTick()
{
    const qint64 now = nowUtc();
    bool ended = false;
    for (int i = 0; i < m_channelList->count() && !ended; ++i) {
        const qint64 stop = m_channelList->item(i)->data(LiveChannelDelegate::NowStopRole).toLongLong();
        ended = stop > 0 && now >= stop;
    }
    if (ended)
        readNowProgrammes(now);
    // Without a change the progress bars still move on.
    m_channelList->viewport()->update();
}

void LiveChannelOverlay::dismiss()
{
    if (isOpen()) {
        m_fillTimer.stop();
        ++m_openTicket;
        m_readingOpening = false;
    }
    SidePanelCard::dismiss();
}

void LiveChannelOverlay::onHidden()
{
    // Also when the player hides with the card on it: closed() is said, so the
    // card counts as closed, and the owner's next toggle opens it afresh.
    SidePanelCard::onHidden();
    m_guideTimer.stop();
    // Nothing is kept between openings; emptied now, the next opening does
    // not pay for deleting thousands of rows before it shows.
    clearChannels();
    ++m_openTicket;
    m_readingOpening = false;
    ++m_onAirTicket; // a read still out is not wanted any more
    m_readingOnAir = false;
    m_nowProgrammes.clear();
    emit closed();
}

bool LiveChannelOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == m_channelList || watched == m_categoryList) && event->type() == QEvent::Resize)
        updateGutter(static_cast<pane_chrome::GutterListWidget *>(watched));
    return SidePanelCard::eventFilter(watched, event);
}

} // namespace ovui
