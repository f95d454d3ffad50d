#pragma once

#include "ovui/browse/private/saveditemsview.h"

namespace ovui {

// The Favorites tab: the open playlist's favourites, newest first, in LIVE,
// MOVIES and SERIES columns (CHANNELS alone for M3U). The filter narrows the
// rows already read, 200 ms after the last key; a cross removes one.
class FavoritesView : public SavedItemsView {
    Q_OBJECT
public:
    // The store is not owned and may be null.
    explicit FavoritesView(storage::PlaylistDb *store, QWidget *parent = nullptr);

    void reload() override;

protected:
    void retranslate() override;
    void clearType(const QString &type) override;
    void removeEntry(const storage::ContentRow &row) override;
    [[nodiscard]] QString countText(int n) const override;

private:
    [[nodiscard]] QString typeLabel(const QString &type) const;
};

} // namespace ovui
