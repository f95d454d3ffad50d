#pragma once

#include "theme/palette.h"

#include <QList>
#include <QWidget>

class QGridLayout;

namespace ovui {

// Two rows of eight accent swatches ordered by hue, the chosen one framed in
// the current accent. Reports clicks only; the embedding screen applies the
// accent. Follows accent changes made elsewhere without a signal.
class ColorSchemePicker : public QWidget {
    Q_OBJECT
public:
    class Swatch;

    explicit ColorSchemePicker(QWidget *parent = nullptr);

    // Silent; nothing when unchanged.
    void setValue(int index);
    [[nodiscard]] int value() const { return m_current; }
    // Accent index shown at a grid position 0..15; -1 outside.
    [[nodiscard]] static int accentAtPosition(int position);
    [[nodiscard]] const QList<Swatch *> &swatches() const { return m_swatches; }

signals:
    // Every left click on a swatch, also on the selected one.
    void valueChanged(theme::scheme::Id id);

private:
    friend class Swatch;
    void refreshSelection();
    void repaintSwatches();
    void pick(int index);

    QGridLayout *m_grid = nullptr;
    QList<Swatch *> m_swatches;
    int m_current = 0;
};

class ColorSchemePicker::Swatch : public QWidget {
    Q_OBJECT
public:
    Swatch(int index, ColorSchemePicker *picker);

    [[nodiscard]] int index() const { return m_index; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    void setSelected(bool selected);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setHovered(bool hovered);

    int m_index = 0;
    bool m_selected = false;
    bool m_hovered = false;
};

} // namespace ovui
