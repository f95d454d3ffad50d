#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

namespace ovui {

class ColorValueField;
class HexField;
class HueSlider;
class SatBrightPicker;

// A fixed 339 × 268 colour editor: saturation/brightness square, hue bar,
// preview, HSV and RGB number fields and a hex field, all kept in step.
// Every accepted user edit emits colorChanged; loading a colour does not.
class ColorEditor : public QWidget {
    Q_OBJECT
public:
    class Impl;

    explicit ColorEditor(QWidget *parent = nullptr);
    ~ColorEditor() override;

    // Made opaque; an invalid colour gives white. Silent.
    void loadColor(const QColor &color);
    [[nodiscard]] QColor color() const;
    [[nodiscard]] Impl *impl() const { return m_impl; }

signals:
    void colorChanged(QColor color);

private:
    Impl *m_impl = nullptr;
};

class ColorEditor::Impl : public QWidget {
    Q_OBJECT
public:
    explicit Impl(QWidget *parent = nullptr);
    ~Impl() override;

    // s and v 0..255; a hue of 360 is 0. Emits, then brings the other inputs in line.
    void setHsv(int h, int s, int v);
    void setRgb(int r, int g, int b);
    void syncFields();
    void syncPickers();
    void loadColor(const QColor &color);

    [[nodiscard]] QColor color() const;
    [[nodiscard]] SatBrightPicker *square() const { return m_square; }
    [[nodiscard]] HueSlider *hueBar() const { return m_hueBar; }
    [[nodiscard]] ColorValueField *hueField() const { return m_hue; }
    [[nodiscard]] ColorValueField *saturationField() const { return m_saturation; }
    [[nodiscard]] ColorValueField *brightnessField() const { return m_brightness; }
    [[nodiscard]] ColorValueField *redField() const { return m_red; }
    [[nodiscard]] ColorValueField *greenField() const { return m_green; }
    [[nodiscard]] ColorValueField *blueField() const { return m_blue; }
    [[nodiscard]] HexField *hexField() const { return m_hex; }
    [[nodiscard]] QRect swatchRect() const { return m_swatch; }

signals:
    void colorChanged(QColor color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onPickerChanged();
    void onFieldEdited();
    void applyHex();
    void blockFields(bool block);

    SatBrightPicker *m_square = nullptr;
    HueSlider *m_hueBar = nullptr;
    ColorValueField *m_hue = nullptr;
    ColorValueField *m_saturation = nullptr;
    ColorValueField *m_brightness = nullptr;
    ColorValueField *m_red = nullptr;
    ColorValueField *m_green = nullptr;
    ColorValueField *m_blue = nullptr;
    HexField *m_hex = nullptr;
    QRect m_swatch;
    QColor m_color = Qt::white; // always opaque; kept in HSV after an HSV edit so a grey keeps its hue
};

} // namespace ovui
