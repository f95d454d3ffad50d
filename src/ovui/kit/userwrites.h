#pragma once

#include <optional>

class QWidget;

namespace storage {
class PlaylistDb;
struct ContentRow;
} // namespace storage

// A user's own writes to the playlist store (favourites, watch history) and
// the settings, and what the screen that asked tells when one is refused. Every screen
// goes through these, so a full disk reads the same wherever it is met.
// GUI thread.
namespace ovui::favourite_toggle {

// Adds the row to the favourites, or removes it when wasFavorite. The new
// state, or nullopt when the store refused the write: then nothing changed
// and a warning toast on toastHost says why (naming a full disk).
[[nodiscard]] std::optional<bool> toggle(storage::PlaylistDb *db, const storage::ContentRow &row, bool wasFavorite,
                                         QWidget *toastHost);

} // namespace ovui::favourite_toggle

namespace ovui::watch_history {

// The warning toast on toastHost for a history entry db just refused,
// naming a full disk when that was the cause. The caller shows it once for
// a run of refusals, not for each.
void reportRefused(const storage::PlaylistDb &db, QWidget *toastHost);

} // namespace ovui::watch_history

namespace ovui::settings_write {

// The warning toast on host for a user's choice the settings file refused
// (a full disk, a read-only folder): one text wherever it is met.
void reportNotSaved(QWidget *host);

} // namespace ovui::settings_write
