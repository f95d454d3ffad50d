#include "ovui/browse/livepane.h"

#include "storage/playlistdb.h"

#include <QLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ovui {

LivePane::LivePane(storage::PlaylistDb *db, QWidget *parent)
    : PaneBase(db, QStringLiteral("LivePane"), parent)
{
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("LivePaneSearch"));
    m_search->setFocusPolicy(Qt::ClickFocus);
    m_search->setPlaceholderText(tr("Search channels"));
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_search);
}

void LivePane::setPlaylistContext(const QString &publicId, bool xtream)
{
    m_publicId = publicId;
    m_xtream = xtream;
}

void LivePane::showCategory(const storage::CategoryRow &row)
{
    m_empty = false;
    m_categoryId = row.id;
    setTitle(row.name);
    showRows(store() ? store()->contentFor(row.id, QStringLiteral("live"), 0, 0, 500)
                     : QList<storage::ContentRow>());
}

void LivePane::clearBrowse() { m_search->clear(); }

void LivePane::clearChannelList()
{
    m_categoryId = 0;
    clearRows();
}

void LivePane::showEmptyState()
{
    m_empty = true;
    setTitle(tr("No channels"));
    clearRows();
}

void LivePane::showChannelsState(bool hasChannels) { m_empty = !hasChannels; }

void LivePane::playInline(const player::PlaybackContext &ctx, const storage::ContentRow &row)
{
    Q_UNUSED(row)
    m_played = ctx;
}

void LivePane::stopForParentalGate() { ++m_gateStops; }

void LivePane::teardown() { ++m_teardowns; }

void LivePane::reset()
{
    clearChannelList();
    m_search->clear();
    setTitle(QString());
}

void LivePane::refitInlinePlayer()
{
    if (layout())
        layout()->activate();
}

} // namespace ovui
