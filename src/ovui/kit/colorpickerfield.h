#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QWidget>

namespace ovui {

class ColorEditor;

// A round swatch showing one opaque colour; a click opens a ColorPickerPopup
// under it whose every edit applies at once (no confirm or cancel).
class ColorPickerField : public QWidget {
    Q_OBJECT
public:
    class SwatchButton;

    explicit ColorPickerField(QWidget *parent = nullptr);

    // Invalid gives white; alpha is dropped. Silent.
    void setColor(const QColor &color);
    [[nodiscard]] QColor color() const { return m_color; }
    // From the popup's editor: emits changed() when the RGB value differs.
    void applyEditorColor(const QColor &color);
    [[nodiscard]] SwatchButton *swatchButton() const { return m_swatch; }

signals:
    void changed();

private:
    SwatchButton *m_swatch = nullptr;
    QColor m_color = Qt::white;
};

class ColorPickerField::SwatchButton : public QWidget {
    Q_OBJECT
public:
    explicit SwatchButton(ColorPickerField *field);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ColorPickerField *m_field = nullptr;
};

// A floating popup with the colour editor; closes on an outside click or
// Escape like any popup. One per opening.
class ColorPickerPopup : public QFrame {
    Q_OBJECT
public:
    explicit ColorPickerPopup(ColorPickerField *field);

    // Loads the colour and shows the popup 6 px below the anchor, kept 8 px
    // inside the screen; above the anchor when there is no room below.
    void openBelow(QWidget *anchor, const QColor &color);
    [[nodiscard]] ColorEditor *editor() const { return m_editor; }
    [[nodiscard]] QFrame *panel() const { return m_panel; }
    // Null once the field is gone.
    [[nodiscard]] ColorPickerField *field() const { return m_field; }

private:
    QPointer<ColorPickerField> m_field;
    QFrame *m_panel = nullptr;
    ColorEditor *m_editor = nullptr;
};

} // namespace ovui
