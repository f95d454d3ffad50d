#pragma once

#include <QWidget>

class QHBoxLayout;
class QPropertyAnimation;
class QScrollArea;
class QScrollBar;

namespace ovui {

class IconButton;

// A row of widgets that may be wider than its space: it scrolls by dragging
// with the left button, by the two arrow buttons, or to bring a chosen child
// into view. Arrow steps and programmatic moves glide; a hidden carousel jumps.
class HCarousel : public QWidget {
    Q_OBJECT
public:
    explicit HCarousel(QWidget *parent = nullptr);

    // Appended after the items already there; null is ignored.
    void addItem(QWidget *widget);
    // Brings a descendant of the row fully into view with an 8 px margin;
    // null or a widget outside the row is ignored.
    void ensureVisible(QWidget *widget);
    // At once, without the glide.
    void scrollToStart();
    // Pixels per arrow click (240 by default).
    void setScrollStep(int px);
    [[nodiscard]] int scrollStep() const { return m_step; }
    // Right margin of the row of arrows and viewport.
    void setTrailingMargin(int px);
    // Shown by default, enabled only while there is somewhere to scroll; a
    // row that can never grow past its space may leave them out.
    void setArrowsShown(bool shown);
    [[nodiscard]] bool arrowsShown() const { return m_arrowsShown; }

    [[nodiscard]] IconButton *leftArrow() const { return m_left; }
    [[nodiscard]] IconButton *rightArrow() const { return m_right; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }
    [[nodiscard]] QWidget *track() const { return m_track; }
    [[nodiscard]] QScrollBar *scrollBar() const;
    [[nodiscard]] bool isGliding() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void scrollBy(int dx);
    void glideTo(int target);
    void updateArrows();
    void retranslate();
    IconButton *makeArrowButton(const QString &svgPath);

    IconButton *m_left = nullptr;
    IconButton *m_right = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_track = nullptr;
    QHBoxLayout *m_trackLayout = nullptr;
    QPropertyAnimation *m_glide = nullptr;
    int m_step = 240;
    bool m_arrowsShown = true;
};

} // namespace ovui
