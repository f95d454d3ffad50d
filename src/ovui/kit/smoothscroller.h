#pragma once

#include <QObject>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

class QAbstractScrollArea;
class QPropertyAnimation;

namespace ovui {

// Turns notched wheel steps on a scroll area into a short eased glide of its
// vertical scroll bar, and keeps hover looks still while content slides under
// a resting pointer. Wheels with pixel deltas (touchpads) and horizontal
// wheels keep the native behaviour. Lives as long as its area.
class SmoothScroller : public QObject {
    Q_OBJECT
public:
    // A new scroller owned by the area; null for a null area.
    static SmoothScroller *attach(QAbstractScrollArea *area);

    explicit SmoothScroller(QAbstractScrollArea *area);

    [[nodiscard]] int target() const { return m_target; }
    [[nodiscard]] bool isScrolling() const { return m_scrolling; }
    [[nodiscard]] QPropertyAnimation *animation() const { return m_animation; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setScrolling(bool scrolling);

    // Guarded: the area's children go before the scroller, and events still arrive meanwhile.
    QPointer<QWidget> m_viewport;
    QPointer<QScrollBar> m_bar;
    QPropertyAnimation *m_animation = nullptr;
    int m_target = 0;
    bool m_scrolling = false;
};

} // namespace ovui
