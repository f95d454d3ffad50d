#pragma once

#include "ovui/browse/private/panebase.h"

namespace ovui {

// The search tab. A stand-in with the calls the browser makes.
class SearchView : public PaneBase {
    Q_OBJECT
public:
    explicit SearchView(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setXtreamMode(bool xtream) { m_xtream = xtream; }
    [[nodiscard]] bool isXtreamMode() const { return m_xtream; }
    void reload() { ++m_reloads; }
    [[nodiscard]] int reloads() const { return m_reloads; }
    void clearFieldFocus();

private:
    bool m_xtream = false;
    int m_reloads = 0;
};

} // namespace ovui
