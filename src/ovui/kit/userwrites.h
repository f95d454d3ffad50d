#pragma once

#include <functional>
#include <optional>

class QWidget;

namespace storage {
class PlaylistDb;
struct ContentRow;
struct WriteAnswer;
} // namespace storage

// A user's own writes to the playlist store (favourites, watch history) and
// the settings, and what the screen that asked tells when one is refused. Every screen
// goes through these, so a full disk reads the same wherever it is met.
// GUI thread.
namespace ovui::favourite_toggle {

// Asks the store to add the row to the favourites, or to remove it when
// wasFavorite, and answers the new state at once (nullopt without a store);
// the store's reads show it from now on. The write lands off this thread:
// should the store refuse it, nothing changed, a warning toast on toastHost
// says why (naming a full disk) and refused runs, on this thread, so the
// screen puts its mark back. Neither happens once toastHost is gone; without
// a toastHost there is no toast and refused runs while the store lives, so
// it must then capture nothing that dies before the store.
[[nodiscard]] std::optional<bool> toggle(storage::PlaylistDb *db, const storage::ContentRow &row, bool wasFavorite,
                                         QWidget *toastHost, std::function<void()> refused = {});

} // namespace ovui::favourite_toggle

namespace ovui::watch_history {

// The warning toast on toastHost for a history entry the store refused
// with answer, naming a full disk when that was the cause. The caller shows
// it once for a run of refusals, not for each.
void reportRefused(const storage::WriteAnswer &answer, QWidget *toastHost);

} // namespace ovui::watch_history

namespace ovui::settings_write {

// The warning toast on host for a user's choice the settings file refused
// (a full disk, a read-only folder): one text wherever it is met.
void reportNotSaved(QWidget *host);

} // namespace ovui::settings_write
