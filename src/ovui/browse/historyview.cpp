#include "ovui/browse/historyview.h"

namespace ovui {

HistoryView::HistoryView(storage::PlaylistDb *db, QWidget *parent)
    : PaneBase(db, QStringLiteral("HistoryView"), parent)
{
    setTitle(tr("History"));
}

void HistoryView::clearFilterFocus()
{
    if (QWidget *w = focusWidget())
        w->clearFocus();
}

} // namespace ovui
