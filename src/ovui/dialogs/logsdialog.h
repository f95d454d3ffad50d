#pragma once

#include <QWidget>

namespace ovui {

// The application's one log window (a top-level window, not a layer); a
// stand-in that shows its name and a close button for now.
class LogsDialog : public QWidget {
    Q_OBJECT
public:
    // Shows the window at 90 % of the active window's size, centred on it, or
    // raises it when it is already open. GUI thread.
    static void showLogsWindow();
    // The open window, or null.
    [[nodiscard]] static LogsDialog *openWindow();

private:
    explicit LogsDialog(QWidget *parent = nullptr);
};

} // namespace ovui
