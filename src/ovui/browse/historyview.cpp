/*
 * Fills the three columns of a saved-items view with the watch history read from the playlist
 * store, and deletes single entries or a whole kind. Both deletions hand the request to the
 * store's writer and then call reload(), which queries again and chooses between the empty page
 * and the rows. An unfiltered query also records whether there is any history at all, so that a
 * filter without matches can be told from an empty history. Without a store the deletions do
 * nothing and reload() shows the empty page.
 */
#include "ovui/browse/historyview.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "settings/customize.h"
#include "settings/keys/customize.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"

namespace ovui {

HistoryView::HistoryView(storage::PlaylistDb *store, QWidget *parent)
    : SavedItemsView(store, QStringLiteral("HistoryView"), QStringLiteral(":/icons/history.svg"),
                     {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("episode")}, parent)
{
    // The base constructor cannot reach this class's override, so the first texts are set here.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void HistoryView::reload()
{
    if (!store()) {
        showEmptyPage();
        return;
    }
    const QString filter = filterText();
    m_retentionLimit = iptv::customize::settingValue(store()->publicId(), settings::customize::kHistoryRetention,
                                                     settings::customize::kHistoryRetentionDefault)
                           .toInt();
    // A setting below 1 turns into -1, which clearType() also passes when it wants every entry: 0
    // gives -1, 100 stays 100.
    const int limit = m_retentionLimit < 1 ? -1 : m_retentionLimit;
    std::array<QList<storage::ContentRow>, 3> rows;
    rows[0] = store()->watchHistory(QStringLiteral("live"), filter, limit);
    // Outside Xtream mode the last two lists stay empty, and the checks below then depend on the
    // live rows alone.
    if (isXtreamMode()) {
        rows[1] = store()->watchHistory(QStringLiteral("movie"), filter, limit);
        rows[2] = store()->watchHistory(QStringLiteral("episode"), filter, limit);
    }
    // A filtered query keeps the earlier answer, because finding no match says nothing about the
    // history as a whole.
    if (filter.isEmpty())
        m_hasHistory = !rows[0].isEmpty() || !rows[1].isEmpty() || !rows[2].isEmpty();
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("history query=\"%1\" live=%2 movies=%3 episodes=%4")
                                             .arg(filter)
                                             .arg(rows[0].size())
                                             .arg(rows[1].size())
                                             .arg(rows[2].size());
    if (!m_hasHistory) {
        showEmptyPage();
        return;
    }
    if (filter.isEmpty())
        showRows(rows, QStringLiteral(":/icons/history.svg"), tr("Nothing here yet"));
    else
        showRows(rows, QStringLiteral(":/icons/search-x.svg"), tr("No matches"));
}

void HistoryView::removeEntry(const storage::ContentRow &row)
{
    if (!store())
        return;
    qCInfo(logger::lcDatabase()).noquote()
        << QStringLiteral("history removed type=%1 name=\"%2\"").arg(row.type, row.name);
    store()->userWriter()->removeWatchHistory(row, this, reloadOnRefusal());
    reload();
}

void HistoryView::clearType(const QString &type)
{
    if (!store())
        return;
    // Counted without filter or limit, so entries the columns do not show count too. With none
    // stored, no question is asked.
    const qsizetype count = store()->watchHistory(type, QString(), -1).size();
    if (count == 0)
        return;
    const QString label = typeLabel(type);
    if (MessageDialog::ask(this, tr("Clear %1 history?").arg(label),
                           tr("This will remove your watch history for %1. This cannot be undone.").arg(label),
                           MessageDialog::Warning, tr("Clear"), tr("Cancel"))) {
        qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("history cleared type=%1 count=%2").arg(type).arg(count);
        store()->userWriter()->clearWatchHistory(type, this, reloadOnRefusal());
        reload();
    } else {
        qCDebug(logger::lcDatabase()).noquote() << QStringLiteral("history clear cancelled");
    }
}

// The labels are lower case because they stand inside the sentences of the clear dialog. An
// unknown type is returned as it is.
QString HistoryView::typeLabel(const QString &type) const
{
    if (type == QLatin1String("live"))
        return isXtreamMode() ? tr("live channels") : tr("channels");
    if (type == QLatin1String("movie"))
        return tr("movies");
    if (type == QLatin1String("episode"))
        return tr("episodes");
    return type;
}

// The number given to tr() picks the plural form, while %1 shows the same number already
// formatted.
QString HistoryView::countText(int n) const { return tr("%1 item(s)", nullptr, n).arg(human::formatCount(n)); }

void HistoryView::retranslate()
{
    filterField()->setPlaceholderText(tr("Search your history"));
    emptyBlock()->setTitle(tr("No history yet"));
    emptyBlock()->setMessage(tr("Channels, movies, and episodes you watch will show up here."));
    setTitles({isXtreamMode() ? tr("LIVE") : tr("CHANNELS"), tr("MOVIES"), tr("EPISODES")}, tr("Clear all"));
    // The count and empty texts are translated when the rows are filled, so shown columns are
    // filled again.
    if (isContentShown())
        reload();
}

} // namespace ovui
