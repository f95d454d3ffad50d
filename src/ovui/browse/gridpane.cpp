#include "ovui/browse/gridpane.h"

#include "storage/playlistdb.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace ovui {

GridPane::GridPane(int type, storage::PlaylistDb *db, QWidget *parent)
    : PaneBase(db, type == 2 ? QStringLiteral("SeriesGridPane") : QStringLiteral("MoviesGridPane"), parent)
    , m_type(type == 2 ? 2 : 1)
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("GridPaneSearch"));
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->setPlaceholderText(m_type == 2 ? tr("Search series") : tr("Search movies"));
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_search);
}

void GridPane::setCategoryRows(const QList<storage::ContentRow> &rows)
{
    m_empty = false;
    if (!rows.isEmpty() || !store()) {
        showRows(rows);
        return;
    }
    const QString kind = m_type == 2 ? QStringLiteral("series") : QStringLiteral("movie");
    showRows(store()->contentFor(m_categoryId, kind, 0, 0, 500));
}

void GridPane::setControlsEnabled(bool enabled)
{
    m_controlsEnabled = enabled;
    m_search->setEnabled(enabled);
}

void GridPane::showEmpty()
{
    m_empty = true;
    setTitle(m_type == 2 ? tr("No series") : tr("No movies"));
    clearRows();
}

void GridPane::clear()
{
    m_categoryId = 0;
    clearRows();
}

void GridPane::clearFilter() { m_search->clear(); }

} // namespace ovui
