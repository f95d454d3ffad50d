#pragma once

#include <QColor>
#include <QDialog>
#include <QSize>

class QLayout;
class QWidget;

// Window chrome: the system title bar in the theme's colours, and the small
// window operations around hand-overs. Every call acts on the widget's
// top-level window, makes it native first, and does nothing without a widget,
// window or handle. GUI thread.
namespace platform {

// Dark variant for a dark palette; caption captionBackground, text textPrimary.
void applyTitleBarColors(QWidget *widget);
// Applies the colours now and again on every palette change, while the window lives.
void attachWindowChrome(QWidget *widget);
// Always dark, with the given caption (player windows).
void setTitleBarColor(QWidget *widget, const QColor &caption);

void setCloaked(QWidget *widget, bool cloaked);
void disableTransitions(QWidget *widget);
void enableTransitions(QWidget *widget);
// Repaints now, runs pending non-input events and waits for the display server.
void flushRepaint(QWidget *widget);
void setTopmost(QWidget *widget, bool topmost);
// The window's client size; the widget's size without a handle; empty for null.
[[nodiscard]] QSize clientSize(QWidget *widget);

// Counts overlays shown over the window and re-applies the colours.
void setOverlayActive(QWidget *widget, bool shown);
[[nodiscard]] int overlayCount(QWidget *widget); // 0 when the window has no entry
[[nodiscard]] bool hasOverlayEntry(QWidget *widget);

// Once per process: runs and closes an invisible modal dialog so the first
// real one opens without delay.
void warmUpModalStack(QWidget *widget);

// Removes every item; widgets are deleted later, nested layouts cleared the same way.
void clearLayout(QLayout *layout);

// Accepts itself as soon as its modal loop runs.
class AutoAcceptDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace platform
