/*
 * Shows a titled list of content rows and reports the activated one through contentSelected. The
 * list holds only names, so a position in it is also the index into m_rows; showRows and clearRows
 * change both together to keep that true.
 */
#include "ovui/browse/private/panebase.h"

#include "ovui/kit/text.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

PaneBase::PaneBase(storage::PlaylistDb *db, const QString &objectName, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(objectName);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(12);
    m_title = new Text(QString(), Text::Title, this);
    // Markup characters in a title are shown as typed.
    m_title->setTextFormat(Qt::PlainText);
    root->addWidget(m_title);
    m_list = new QListWidget(this);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setUniformItemSizes(true);
    theme::bindStyleSheet(m_list, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QListWidget { background: transparent; border: none; color: %1; }"
                              "QListWidget::item { padding: 6px 8px; }")
                   .arg(p.textPrimary)
            + theme::subtleScrollBarStyleSheet();
    });
    root->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        const int i = m_list->row(item);
        // With three rows only 0 to 2 pass; row() gives -1 for an item not in the list.
        if (i < 0 || i >= m_rows.size())
            return;
        const storage::ContentRow row = m_rows.at(i);
        // Emitted from the event loop with its own copy of the row, so a receiver may refill or
        // clear this pane without deleting the item mid-activation.
        QTimer::singleShot(0, this, [this, row] { emit contentSelected(row); });
    });
}

QString PaneBase::title() const { return m_title->text(); }

void PaneBase::setTitle(const QString &title) { m_title->setText(title); }

void PaneBase::showRows(const QList<storage::ContentRow> &rows)
{
    m_rows = rows;
    m_list->clear();
    for (const storage::ContentRow &row : rows)
        m_list->addItem(row.name);
}

void PaneBase::clearRows()
{
    m_rows.clear();
    m_list->clear();
}

} // namespace ovui
