#pragma once

#include <QLineEdit>

class QAction;

namespace ovui {

// The browsing screens' search field: a leading magnifier, an optional
// trailing sort button shown only while the text is empty, and a fading
// underline in the accent while the field has the focus. The screens style
// the rest (frame, margins, text colours).
class GradientLineEdit : public QLineEdit {
    Q_OBJECT
public:
    // Callers pass the numbers.
    enum SortState : int { Unsorted = 0, Ascending = 1, Descending = 2 };

    explicit GradientLineEdit(QWidget *parent = nullptr);

    // The first call adds the icon; later calls only change its size.
    void setLeadingSearchIcon(int size);
    // The first call adds the sort button; each trigger emits sortToggleRequested.
    void setTrailingSortIcon(int size);
    // 0, 1 or 2; other values are stored as 0. The owner decides the next state.
    void setSortState(int state);
    [[nodiscard]] int sortState() const { return m_sortState; }
    // Ignored while there is no sort button.
    void setSortToolTip(const QString &text);
    // For callers that changed the text programmatically.
    void syncSortActionVisibility();

    // Null until the matching setter first runs.
    [[nodiscard]] QAction *leadingAction() const { return m_leading; }
    [[nodiscard]] QAction *trailingAction() const { return m_trailing; }
    // The underline colour as painted now.
    [[nodiscard]] QColor underlineColor() const;

signals:
    void sortToggleRequested();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void renderSearchIcon();
    void renderSortIcon();

    QAction *m_leading = nullptr;
    int m_leadingSize = 16;
    bool m_leadingHooked = false;
    QAction *m_trailing = nullptr;
    int m_trailingSize = 14;
    bool m_trailingHooked = false;
    int m_sortState = Unsorted;
};

} // namespace ovui
