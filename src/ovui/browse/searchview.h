#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The search tab. A stand-in with the calls the browser makes.
class SearchView : public ListViewBase {
    Q_OBJECT
public:
    explicit SearchView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void clearFieldFocus() { clearChildFocus(); }
};

} // namespace ovui
