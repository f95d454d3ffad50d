#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The favorites tab. A stand-in with the calls the browser makes.
class FavoritesView : public PaneBase {
    Q_OBJECT
public:
    explicit FavoritesView(storage::PlaylistDb *db, QWidget *parent = nullptr);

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
