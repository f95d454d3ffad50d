#pragma once

#include <QFrame>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QVariantAnimation;

namespace ovui {

class Text;

// The kit's on/off switch: a 36 x 20 pill whose knob slides while the track
// blends from switchTrackOff to the accent. toggled comes from clicks and
// setCheckedAnimated, never from setChecked.
class ToggleSwitch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTrackWidth = 36;
    static constexpr int kTrackHeight = 20;

    explicit ToggleSwitch(QWidget *parent = nullptr);

    [[nodiscard]] bool isChecked() const { return m_checked; }
    // Sets and emits toggled; the knob slides (jumps while hidden). No-op when unchanged.
    void setCheckedAnimated(bool checked);
    // Silent, for loading a stored value: the knob rests at once at its end.
    void setChecked(bool checked);

    // The knob's place: 0 off, 1 on, between while it slides.
    [[nodiscard]] double position() const { return m_position; }
    [[nodiscard]] bool isAnimating() const;
    // The track colour at a knob position, in the current palette and accent.
    [[nodiscard]] static QColor trackColor(double position);

    [[nodiscard]] QSize sizeHint() const override;
    // Draws a switch of sizeHint() with its top left at origin, for painted
    // rows that hold no switch widget.
    static void paint(QPainter &p, const QPointF &origin, double position, bool enabled);

signals:
    void toggled(bool checked);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void slideKnob();
    void restKnob();

    bool m_checked = false;
    double m_position = 0;
    QVariantAnimation *m_knob = nullptr;
};

// A full-width 52 px row (folder icon, category name, switch); a click
// anywhere on the row flips the switch.
class CategoryToggleChip : public QFrame {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 52;
    static constexpr int kIconSize = 16;

    CategoryToggleChip(const QString &categoryKey, const QString &name, bool checked, QWidget *parent = nullptr);

    // The row's card under its children, for painted lists of the same rows.
    static void paintCard(QPainter &p, const QRectF &rect, bool hovered);

    [[nodiscard]] QString categoryKey() const { return m_key; }
    [[nodiscard]] QString name() const { return m_name; }
    [[nodiscard]] bool isChecked() const;
    // Silent: no toggled, no toggledCallback.
    void setChecked(bool checked);
    [[nodiscard]] ToggleSwitch *toggleSwitch() const { return m_switch; }
    [[nodiscard]] Text *nameLabel() const { return m_nameLabel; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }

    // Called with the new state whenever the switch emits toggled.
    std::function<void(bool)> toggledCallback;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void tintIcon();
    void elideName();

    QString m_key;
    QString m_name;
    bool m_hovered = false;
    bool m_pressed = false;
    QLabel *m_icon = nullptr;
    Text *m_nameLabel = nullptr;
    ToggleSwitch *m_switch = nullptr;
};

} // namespace ovui
