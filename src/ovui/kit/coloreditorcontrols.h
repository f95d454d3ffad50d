#pragma once

#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace ovui {

// A vertical bar of every hue, red at both ends, with two marker triangles.
class HueSlider : public QWidget {
    Q_OBJECT
public:
    explicit HueSlider(QWidget *parent = nullptr);

    // 0 (top) to 1 (bottom); the pointer picks below 1. Stores and repaints; never emits.
    void setHue(double hue);
    [[nodiscard]] double hue() const { return m_hue; }

    // The painted bar: the widget inset by 8 px.
    [[nodiscard]] QRect barRect() const;
    [[nodiscard]] const QPixmap &gradient() const { return m_gradient; }

signals:
    // The user moved the marker to another hue.
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderGradient();
    void pick(int y);

    QPixmap m_gradient;
    double m_hue = 0;
    bool m_dragging = false;
};

// A square where x picks saturation and y brightness for the current hue.
class SatBrightPicker : public QWidget {
    Q_OBJECT
public:
    explicit SatBrightPicker(QWidget *parent = nullptr);

    // s and v 0..255; a hue of 360 is 0, below 0 gives red. Never emits.
    void setHsv(int h, int s, int v);

    // 0 left .. 1 right.
    [[nodiscard]] double saturation() const { return m_saturation; }
    // 0 top (full brightness) .. 1 bottom (black).
    [[nodiscard]] double darkness() const { return m_darkness; }

    [[nodiscard]] QColor hueColor() const { return m_hueColor; }
    // The colour under the ring, as the square shows it.
    [[nodiscard]] QColor markerColor() const;
    // Black over light colours, white over dark ones.
    [[nodiscard]] QColor ringColor() const;
    [[nodiscard]] QPoint markerPosition() const;
    // The square's image, regenerated first when the hue changed.
    [[nodiscard]] const QImage &image();

signals:
    // The user moved the ring to another point.
    void changed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pick(const QPoint &pos);

    QImage m_image;
    QColor m_hueColor = Qt::red;
    double m_saturation = 0;
    double m_darkness = 0;
    bool m_dirty = true;
    bool m_dragging = false;
};

// One whole number within 0..maximum; Up and Down step it.
class ColorValueField : public QLineEdit {
    Q_OBJECT
public:
    ColorValueField(int maximum, QWidget *parent = nullptr);

    // Clamped; the text is replaced silently when it differs.
    void setValue(int value);
    [[nodiscard]] int value() const { return text().toInt(); }
    [[nodiscard]] int maximum() const { return m_maximum; }
    // Keeps the first digits (as many as the maximum has) and clamps them.
    void commitText();

signals:
    // The user finished editing or stepped the value.
    void valueEdited();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_maximum = 0;
    int m_digits = 1;
};

// Six hexadecimal digits; anything else is dropped when editing ends.
class HexField : public QLineEdit {
    Q_OBJECT
public:
    explicit HexField(QWidget *parent = nullptr);

    void sanitize();

signals:
    void valueEdited();

protected:
    void focusOutEvent(QFocusEvent *event) override;
};

// Qt reports the end of editing on every focus loss; an entry left without a
// change has nothing to report.
[[nodiscard]] bool leftUnchanged(const QLineEdit *edit);
// The style sheet of the editor's entries, from the current palette.
[[nodiscard]] QString colorValueFieldStyleSheet();
// Six widening rounded rectangles in faint black around rect.
void paintSoftShadow(QPainter &p, const QRectF &rect, qreal baseRadius);
// A small triangle centred in box, pointing left or right, in textMuted.
void paintMarkerTriangle(QPainter &p, const QRect &box, bool pointingLeft);

} // namespace ovui
