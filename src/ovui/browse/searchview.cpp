#include "ovui/browse/searchview.h"

namespace ovui {

SearchView::SearchView(storage::PlaylistDb *db, QWidget *parent)
    : PaneBase(db, QStringLiteral("SearchView"), parent)
{
    setTitle(tr("Search"));
}

void SearchView::clearFieldFocus()
{
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

} // namespace ovui
