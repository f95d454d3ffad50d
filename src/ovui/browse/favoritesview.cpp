/*
 * Feeds the favourites page: reads the saved rows of each content type, narrows them by the filter
 * text and hands them to the base class to show. Removals go through the store's user writer and
 * are followed at once by reload(), so the lists are read again rather than edited in place. A
 * refused write is left to the callback from reloadOnRefusal(). With no store the page shows as
 * empty and removals do nothing.
 */
#include "ovui/browse/favoritesview.h"

#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/gradientlineedit.h"
#include "ovui/kit/messagedialog.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"

namespace ovui {

namespace {

QList<storage::ContentRow> filterRows(const QList<storage::ContentRow> &rows, const QString &filter)
{
    if (filter.isEmpty())
        return rows;
    QList<storage::ContentRow> out;
    for (const storage::ContentRow &row : rows) {
        if (row.name.contains(filter, Qt::CaseInsensitive))
            out.append(row);
    }
    return out;
}

} // namespace

FavoritesView::FavoritesView(storage::PlaylistDb *store, QWidget *parent)
    : SavedItemsView(store, QStringLiteral("FavoritesView"), QStringLiteral(":/icons/heart.svg"),
                     {QStringLiteral("live"), QStringLiteral("movie"), QStringLiteral("series")}, parent)
{
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void FavoritesView::reload()
{
    if (!store()) {
        showEmptyPage();
        return;
    }
    std::array<QList<storage::ContentRow>, 3> rows;
    rows[0] = store()->favoritesFor(QStringLiteral("live"));
    // Outside Xtream mode the movie and series lists stay empty, so only live favourites count
    // below.
    if (isXtreamMode()) {
        rows[1] = store()->favoritesFor(QStringLiteral("movie"));
        rows[2] = store()->favoritesFor(QStringLiteral("series"));
    }
    // Tested before filtering: having no favourites leads to the empty page, while a filter that
    // hides them all ends in "No matches".
    if (rows[0].isEmpty() && rows[1].isEmpty() && rows[2].isEmpty()) {
        showEmptyPage();
        return;
    }
    const QString filter = filterText();
    for (QList<storage::ContentRow> &list : rows)
        list = filterRows(list, filter);
    if (filter.isEmpty())
        showRows(rows, QStringLiteral(":/icons/heart.svg"), tr("Nothing here yet"));
    else
        showRows(rows, QStringLiteral(":/icons/search-x.svg"), tr("No matches"));
}

void FavoritesView::removeEntry(const storage::ContentRow &row)
{
    if (!store())
        return;
    qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("favorite removed name=\"%1\"").arg(row.name);
    store()->userWriter()->removeFavorite(row.type, row.xtreamId, this, reloadOnRefusal());
    reload();
}

void FavoritesView::clearType(const QString &type)
{
    if (!store())
        return;
    // Read from the store without the filter, so clearing also removes favourites that the filter
    // currently hides.
    const QList<storage::ContentRow> rows = store()->favoritesFor(type);
    if (rows.isEmpty())
        return;
    const QString label = typeLabel(type);
    if (MessageDialog::ask(this, tr("Clear %1?").arg(label),
                           tr("This will remove all your saved %1 favorites. This cannot be undone.").arg(label),
                           MessageDialog::Warning, tr("Clear"), tr("Cancel"))) {
        qCInfo(logger::lcDatabase()).noquote()
            << QStringLiteral("favorites cleared type=\"%1\" count=%2").arg(label).arg(rows.size());
        // One removal per row, each with its own refusal callback; the single reload waits until
        // all have been handed over.
        for (const storage::ContentRow &row : rows)
            store()->userWriter()->removeFavorite(row.type, row.xtreamId, this, reloadOnRefusal());
        reload();
    } else {
        qCDebug(logger::lcDatabase()).noquote() << QStringLiteral("favorites clear cancelled");
    }
}

QString FavoritesView::typeLabel(const QString &type) const
{
    if (type == QLatin1String("live"))
        return isXtreamMode() ? tr("live channels") : tr("channels");
    if (type == QLatin1String("movie"))
        return tr("movies");
    if (type == QLatin1String("series"))
        return tr("series");
    return type;
}

QString FavoritesView::countText(int n) const
{
    // n only picks the plural form; the number shown is the formatted text put into %1.
    return tr("%1 favorite(s)", nullptr, n).arg(human::formatCount(n));
}

void FavoritesView::retranslate()
{
    filterField()->setPlaceholderText(tr("Search your favorites"));
    emptyBlock()->setTitle(tr("No favorites yet"));
    emptyBlock()->setMessage(tr("Tap the heart on a channel, movie, or series to save it here."));
    setTitles({isXtreamMode() ? tr("LIVE") : tr("CHANNELS"), tr("MOVIES"), tr("SERIES")}, tr("Clear all"));
    // Reading again also renews the translated text passed to showRows(); an empty page needs only
    // the strings set above.
    if (isContentShown())
        reload();
}

} // namespace ovui
