/*
 * Flips one favourite in the database and returns its new state, or no value when there is no
 * database or the write is refused. The caller's wasFavorite alone picks between removing and
 * adding; the database is not asked first. A refusal is logged and, if there is a host widget,
 * explained in a toast whose text depends on the operation and on whether the disk was full.
 */
#include "ovui/browse/private/favouritetoggle.h"

#include "logger/logger.h"
#include "ovui/kit/toast.h"
#include "storage/playlistdb.h"

#include <QCoreApplication>

namespace ovui::favourite_toggle {

namespace {

QString text(const char *source)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks below, otherwise the lookup
    // misses and the English source is shown.
    return QCoreApplication::translate("ovui::Favourites", source);
}

} // namespace

std::optional<bool> toggle(storage::PlaylistDb *db, const storage::ContentRow &row, bool wasFavorite,
                           QWidget *toastHost)
{
    if (!db)
        return std::nullopt;
    const bool ok = wasFavorite ? db->removeFavorite(row.type, row.xtreamId) : db->addFavorite(row);
    if (ok) {
        qCInfo(logger::lcDatabase()).noquote() << QStringLiteral("favorite %1 name=\"%2\"")
                                                       .arg(wasFavorite ? QStringLiteral("removed")
                                                                        : QStringLiteral("added"),
                                                            row.name);
        return !wasFavorite;
    }
    // Asked right after the refused write, since it describes the last one; another write in
    // between could change the answer.
    const bool full = db->lastWriteFoundDiskFull();
    qCWarning(logger::lcDatabase()).noquote()
        << QStringLiteral("favorite change refused name=\"%1\" diskFull=%2")
               .arg(row.name, full ? QStringLiteral("true") : QStringLiteral("false"));
    if (toastHost) {
        // Marked so the catalogues extract them: translate() alone hides them.
        const char *source = full ? (wasFavorite ? QT_TRANSLATE_NOOP("ovui::Favourites",
                                                                     "The disk is full: the favourite could not be removed.")
                                                 : QT_TRANSLATE_NOOP("ovui::Favourites",
                                                                     "The disk is full: the favourite could not be saved."))
                                  : (wasFavorite ? QT_TRANSLATE_NOOP("ovui::Favourites", "The favourite could not be removed.")
                                                 : QT_TRANSLATE_NOOP("ovui::Favourites", "The favourite could not be saved."));
        Toast::show(toastHost, text(source), Toast::Warning, 4000);
    }
    return std::nullopt;
}

} // namespace ovui::favourite_toggle
