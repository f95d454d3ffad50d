#include "ovui/browse/favoritesview.h"

namespace ovui {

FavoritesView::FavoritesView(storage::PlaylistDb *db, QWidget *parent)
    : ListViewBase(db, QStringLiteral("FavoritesView"), parent)
{
    setTitle(tr("Favorites"));
}

} // namespace ovui
