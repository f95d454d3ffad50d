#pragma once

#include "storage/records.h"

#include <QWidget>

class QLabel;
class QListWidget;

namespace storage {
class PlaylistDb;
}

namespace ovui {

class Text;

// The stand-in body shared by the content panes until each is built: a title
// and a plain list of item names read from the store. Names from the panel
// are shown as plain text.
class PaneBase : public QWidget {
    Q_OBJECT
public:
    PaneBase(storage::PlaylistDb *db, const QString &objectName, QWidget *parent);

    [[nodiscard]] storage::PlaylistDb *store() const { return m_db; }
    [[nodiscard]] QListWidget *list() const { return m_list; }
    [[nodiscard]] QString title() const;

signals:
    void contentSelected(storage::ContentRow row);

protected:
    void setTitle(const QString &title);
    // Lists the rows (their names); a row activated goes out as contentSelected.
    void showRows(const QList<storage::ContentRow> &rows);
    void clearRows();

private:
    storage::PlaylistDb *m_db = nullptr; // not owned
    Text *m_title = nullptr;
    QListWidget *m_list = nullptr;
    QList<storage::ContentRow> m_rows;
};

} // namespace ovui
