#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The history tab. A stand-in with the calls the browser makes.
class HistoryView : public PaneBase {
    Q_OBJECT
public:
    explicit HistoryView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setXtreamMode(bool xtream) { m_xtream = xtream; }
    [[nodiscard]] bool isXtreamMode() const { return m_xtream; }
    void reload() { ++m_reloads; }
    [[nodiscard]] int reloads() const { return m_reloads; }
    void clearFilterFocus();

private:
    bool m_xtream = false;
    int m_reloads = 0;
};

} // namespace ovui
