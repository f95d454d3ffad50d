#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

class QPropertyAnimation;

namespace ovui {

// A painted row of text tabs with a 2 px accent indicator that slides under
// the current tab. It only selects; the owner shows the page of the index.
// currentChanged comes from clicks and setCurrentIndex, never from setTabs.
class TabBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QRect indicatorRect READ indicatorRect WRITE setIndicatorRect)
public:
    // Callers pass the numbers.
    enum Variant : int { Default = 0, OverVideo = 1 };
    enum Sizing : int { FitText = 0, Equal = 1 };

    explicit TabBar(QWidget *parent = nullptr);

    // Current 0, or -1 for an empty list; the indicator jumps; no signal.
    void setTabs(const QStringList &tabs);
    [[nodiscard]] QStringList tabs() const { return m_tabs; }
    [[nodiscard]] int count() const { return int(m_tabs.size()); }

    // Out of range or already current: nothing. Otherwise emits currentChanged.
    void setCurrentIndex(int index, bool animated);
    [[nodiscard]] int currentIndex() const { return m_current; }
    [[nodiscard]] int hoverIndex() const { return m_hover; }

    void setVariant(Variant variant);
    [[nodiscard]] Variant variant() const { return m_variant; }
    void setSizing(Sizing sizing);
    [[nodiscard]] Sizing sizing() const { return m_sizing; }
    // Also the fixed height.
    void setBarHeight(int px);
    [[nodiscard]] int barHeight() const { return m_barHeight; }

    // Empty for an index out of range.
    [[nodiscard]] QRect tabRect(int index) const;
    [[nodiscard]] QRect indicatorRect() const { return m_indicator; }
    void setIndicatorRect(const QRect &rect);
    [[nodiscard]] bool isSliding() const;
    // Colour of a tab's label as painted now (variant, hover, current).
    [[nodiscard]] QColor labelColor(int index) const;

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    [[nodiscard]] int advance(int index) const;
    [[nodiscard]] QRect indicatorFor(int index) const;
    [[nodiscard]] int tabAt(const QPoint &pos) const;
    void slideIndicatorTo(int index);
    void placeIndicator();
    void relayout();

    QStringList m_tabs;
    Variant m_variant = Default;
    Sizing m_sizing = FitText;
    int m_current = 0;
    int m_hover = -1;
    int m_barHeight = 36;
    QRect m_indicator;
    QPropertyAnimation *m_slide = nullptr;
};

} // namespace ovui
