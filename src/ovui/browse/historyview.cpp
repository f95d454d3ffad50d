#include "ovui/browse/historyview.h"

namespace ovui {

HistoryView::HistoryView(storage::PlaylistDb *db, QWidget *parent)
    : ListViewBase(db, QStringLiteral("HistoryView"), parent)
{
    setTitle(tr("History"));
}

} // namespace ovui
