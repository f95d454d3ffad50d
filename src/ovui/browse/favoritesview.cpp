#include "ovui/browse/favoritesview.h"

namespace ovui {

FavoritesView::FavoritesView(storage::PlaylistDb *db, QWidget *parent)
    : PaneBase(db, QStringLiteral("FavoritesView"), parent)
{
    setTitle(tr("Favorites"));
}

void FavoritesView::clearFilterFocus()
{
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

} // namespace ovui
