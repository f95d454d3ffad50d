#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QVBoxLayout;

namespace ovui {

class Button;
class IconButton;
class TextField;

// An editable list of key/value rows with an "Add parameter" button under
// it, up to a fixed number of rows. Only user edits emit changed().
class KeyValueEditor : public QWidget {
    Q_OBJECT
public:
    using Pair = QPair<QString, QString>;

    struct Row {
        QWidget *container = nullptr;
        TextField *key = nullptr;
        TextField *value = nullptr;
        IconButton *remove = nullptr;
    };

    explicit KeyValueEditor(int maximumRows, QWidget *parent = nullptr);

    // Replaces every row; pairs beyond the maximum are dropped. Silent.
    void setPairs(const QList<Pair> &pairs);
    // Trimmed pairs in order, without rows whose trimmed key is empty.
    [[nodiscard]] QList<Pair> pairs() const;
    // Moved into the footer, right-aligned after the add button. Nothing for null.
    void addFooterWidget(QWidget *widget);

    [[nodiscard]] int maximumRows() const { return m_maximumRows; }
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] Button *addButton() const { return m_add; }

signals:
    void changed();

private:
    void appendRow(const QString &key, const QString &value);
    void removeRow(QWidget *container);
    void retranslateRow(const Row &row);
    void refreshAddButton();

    int m_maximumRows = 0;
    QList<Row> m_rows;
    QVBoxLayout *m_rowsLayout = nullptr;
    QWidget *m_footer = nullptr;
    QHBoxLayout *m_footerLayout = nullptr;
    Button *m_add = nullptr;
};

} // namespace ovui
