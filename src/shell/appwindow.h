#pragma once

#include <QMainWindow>

// The program's one main window.
class AppWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit AppWindow(QWidget *parent = nullptr);
    ~AppWindow() override;

    // Restores a minimised or hidden window, then raises and activates it.
    Q_INVOKABLE void bringToFront();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    [[nodiscard]] static bool isPlannedExit();
    [[nodiscard]] bool hidesToTray() const;
    [[nodiscard]] bool confirmQuit();
    void saveWindowState();
};
