#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The favorites tab. A stand-in with the calls the browser makes.
class FavoritesView : public ListViewBase {
    Q_OBJECT
public:
    explicit FavoritesView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void clearFilterFocus() { clearChildFocus(); }
};

} // namespace ovui
