#pragma once

#include <QPointer>
#include <QWidget>

namespace player {

// The frameless top-level window that holds a player while it plays full
// screen. Its owner sets the geometry of a whole screen, hands it the player
// and shows it; the window keeps the player filling it, stays above other
// windows while active, and turns a close request into a signal.
class FullscreenWindow : public QWidget {
    Q_OBJECT
public:
    explicit FullscreenWindow(QWidget *parent = nullptr);

    // The player (or any content); it gets the window's whole rectangle.
    void setContent(QWidget *content);
    [[nodiscard]] QWidget *content() const { return m_content; }

signals:
    void closeRequested(); // the close itself is refused

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> m_content;
};

} // namespace player
