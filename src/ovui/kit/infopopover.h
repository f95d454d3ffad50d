#pragma once

#include <QFrame>

class QLabel;

namespace ovui {

// A small card with a wrapped help text under an info button; closes on the
// next click anywhere. Dark in light themes, light in dark ones.
class InfoPopover : public QFrame {
    Q_OBJECT
public:
    explicit InfoPopover(QWidget *parent = nullptr);

    // The button opens a fresh popover with the text on every click; a second
    // call only replaces the text. Objects that are not buttons never open one.
    static void attach(QObject *object, const QString &text);

    void setText(const QString &text);
    [[nodiscard]] QLabel *label() const { return m_label; }
    // Centred under the anchor, kept 8 px inside the screen, flipped above
    // the anchor near the bottom.
    void showFor(QWidget *anchor);
    // The top-left for a popover of a size under an anchor at the anchor's
    // global rectangle, within a screen's available area.
    [[nodiscard]] static QPoint placement(const QRect &anchorGlobal, const QSize &size, const QRect &available);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_label = nullptr;
};

} // namespace ovui
