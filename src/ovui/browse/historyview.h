#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The history tab. A stand-in with the calls the browser makes.
class HistoryView : public ListViewBase {
    Q_OBJECT
public:
    explicit HistoryView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void clearFilterFocus() { clearChildFocus(); }
};

} // namespace ovui
