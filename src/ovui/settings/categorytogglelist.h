#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace ovui {

// The rows of one hidden-categories column, painted: each a 52 px card with
// a folder icon, the category name (plain text, elided, whole in its tool
// tip) and a switch, 8 px apart. One widget for all rows, so a playlist with
// thousands of categories costs no widget per row and a rebuild is a list
// copy; only the rows in the exposed area are drawn. A click anywhere on a
// row flips its switch, as on the kit's category chip. GUI thread.
class CategoryToggleList : public QWidget {
    Q_OBJECT
public:
    struct Row {
        QString key;
        QString name;
        bool checked = true; // shown
    };

    static constexpr int kSpacing = 8;

    explicit CategoryToggleList(QWidget *parent = nullptr);

    // Silent: no toggledCallback. The height follows the number of rows.
    void setRows(QList<Row> rows);
    [[nodiscard]] int count() const { return int(m_rows.size()); }
    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] bool isChecked(int row) const;
    // Silent; ignores rows outside the list.
    void setChecked(int row, bool checked);
    // As a click on the row: the knob slides and toggledCallback runs.
    void toggle(int row);

    [[nodiscard]] QRect rowRect(int row) const;
    // -1 between rows and outside them.
    [[nodiscard]] int rowAt(const QPoint &pos) const;
    [[nodiscard]] int hoveredRow() const { return m_hovered; }

    [[nodiscard]] QSize sizeHint() const override;

    // Called with the row and its new state after a user's flip.
    std::function<void(int row, bool checked)> toggledCallback;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void setHovered(int row);
    void tintIcon();
    [[nodiscard]] double knobPosition(int row) const;

    QList<Row> m_rows;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_sliding = -1; // the row whose knob m_knob moves
    double m_slidePosition = 0;
    QVariantAnimation *m_knob = nullptr;
    QPixmap m_icon;
};

} // namespace ovui
