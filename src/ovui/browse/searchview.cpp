#include "ovui/browse/searchview.h"

namespace ovui {

SearchView::SearchView(storage::PlaylistDb *db, QWidget *parent)
    : ListViewBase(db, QStringLiteral("SearchView"), parent)
{
    setTitle(tr("Search"));
}

} // namespace ovui
