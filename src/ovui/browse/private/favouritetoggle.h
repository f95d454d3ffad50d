#pragma once

#include <optional>

class QWidget;

namespace storage {
class PlaylistDb;
struct ContentRow;
} // namespace storage

namespace ovui::favourite_toggle {

// Adds the row to the favourites, or removes it when wasFavorite. The new
// state, or nullopt when the store refused the write: then nothing changed
// and a warning toast on toastHost says why (naming a full disk). GUI thread.
[[nodiscard]] std::optional<bool> toggle(storage::PlaylistDb *db, const storage::ContentRow &row, bool wasFavorite,
                                         QWidget *toastHost);

} // namespace ovui::favourite_toggle
