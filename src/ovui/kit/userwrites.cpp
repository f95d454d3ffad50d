/*
 * Sends a user's favourite changes to the store and turns refused writes into log lines and
 * warning toasts. The favourite path hands the store one callback, which logs an accepted write,
 * or for a refused one logs it, shows a toast and then runs the caller's handler. The watch
 * history and settings functions write nothing themselves: they report a failure the caller
 * already knows about.
 */
#include "ovui/kit/userwrites.h"

#include "logger/logger.h"
#include "ovui/kit/toast.h"
#include "storage/playlistdb.h"
#include "storage/userwriter.h"

#include <QCoreApplication>

namespace ovui {

namespace {

constexpr int kRefusalToastMs = 4000;

} // namespace

namespace favourite_toggle {

// Returns the opposite of wasFavorite without waiting for the answer, so the result is the state
// asked for, not the state stored. With wasFavorite false it calls addFavorite and returns true; a
// refusal is heard only through the callback.
std::optional<bool> toggle(storage::PlaylistDb *db, const storage::ContentRow &row, bool wasFavorite,
                           QWidget *toastHost, std::function<void()> refused)
{
    if (!db)
        return std::nullopt;
    // The row is captured by value because the answer can come after the caller's row is gone. The
    // host is captured as a plain pointer, which holds because the same widget is the receiver the
    // answer is tied to.
    const auto answered = [row, wasFavorite, toastHost, refused = std::move(refused)](const storage::WriteAnswer &answer) {
        if (answer.ok) {
            qCInfo(logger::lcDatabase()).noquote()
                << QStringLiteral("favorite %1 name=\"%2\"")
                       .arg(wasFavorite ? QStringLiteral("removed") : QStringLiteral("added"), row.name);
            return;
        }
        qCWarning(logger::lcDatabase()).noquote()
            << QStringLiteral("favorite change refused name=\"%1\" diskFull=%2")
                   .arg(row.name, answer.diskFull ? QStringLiteral("true") : QStringLiteral("false"));
        // Marked so the catalogues extract them: translate() alone hides them.
        const char *source =
            answer.diskFull
                ? (wasFavorite ? QT_TRANSLATE_NOOP("ovui::Favourites", "The disk is full: the favourite could not be removed.")
                               : QT_TRANSLATE_NOOP("ovui::Favourites", "The disk is full: the favourite could not be saved."))
                : (wasFavorite ? QT_TRANSLATE_NOOP("ovui::Favourites", "The favourite could not be removed.")
                               : QT_TRANSLATE_NOOP("ovui::Favourites", "The favourite could not be saved."));
        // Translated only now, so the toast uses the language in force when the answer arrives.
        Toast::show(toastHost, QCoreApplication::translate("ovui::Favourites", source), Toast::Warning, kRefusalToastMs);
        if (refused)
            refused();
    };
    storage::UserWriter *writer = db->userWriter();
    // Without a host the store hears the answer, so a refusal still puts the mark back.
    QObject *receiver = toastHost ? static_cast<QObject *>(toastHost) : db;
    if (wasFavorite)
        writer->removeFavorite(row.type, row.xtreamId, receiver, answered);
    else
        writer->addFavorite(row, receiver, answered);
    return !wasFavorite;
}

} // namespace favourite_toggle

namespace watch_history {

void reportRefused(const storage::WriteAnswer &answer, QWidget *toastHost)
{
    const bool full = answer.diskFull;
    // Logged before the host is checked, so a refusal leaves a trace even without a screen to show
    // it on.
    qCWarning(logger::lcDatabase()).noquote()
        << QStringLiteral("watch history entry refused diskFull=%1")
               .arg(full ? QStringLiteral("true") : QStringLiteral("false"));
    if (!toastHost)
        return;
    const QString text =
        full ? QCoreApplication::translate("ovui::WatchHistory", "The disk is full: the watch history is not being saved.")
             : QCoreApplication::translate("ovui::WatchHistory", "The watch history could not be saved.");
    Toast::show(toastHost, text, Toast::Warning, kRefusalToastMs);
}

} // namespace watch_history

namespace settings_write {

void reportNotSaved(QWidget *host)
{
    constexpr int kNotSavedToastMs = 5000; // longer than a success: the choice is still unsaved
    Toast::show(host, QCoreApplication::translate("ovui::account", "The settings could not be saved."), Toast::Warning,
                kNotSavedToastMs);
}

} // namespace settings_write

} // namespace ovui
