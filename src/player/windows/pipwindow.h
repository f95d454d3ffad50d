#pragma once

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLabel;

namespace ovui {
class Text;
}

namespace player {

// The small frameless always-on-top window the running player moves into for
// picture-in-picture. It is dragged by the video, resized by its 8 px edges
// with the aspect held, snaps to the work area's edges and remembers its size
// and place. It never hides or deletes itself and never steers the player:
// close, full screen, Escape and the edge cursor are only announced.
class PipWindow : public QWidget {
    Q_OBJECT
public:
    explicit PipWindow(QWidget *parent = nullptr);
    ~PipWindow() override;

    // Sizes and places the window from the settings; once, before the first show.
    void restoreGeometry();
    // The widget shown; it fills the window and its presses move or resize it.
    void setContent(QWidget *content);
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] double aspect() const { return m_aspect; }

signals:
    void closeRequested(); // the close itself is refused
    void fullscreenRequested();
    void escapePressed();
    // The pointer, no button held, entered another grab zone of the content.
    void edgeCursorChanged(Qt::CursorShape shape);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();

    QPointer<QWidget> m_content;
    int m_edgeMode = 0;
    bool m_pressed = false;
    bool m_closing = false;
    QPoint m_pressGlobal;
    QRect m_startGeometry;
    double m_aspect;
    Qt::CursorShape m_lastCursor = Qt::ArrowCursor;
};

// Stands in the page where the player was while it plays in picture-in-picture.
class PipPlaceholder : public QWidget {
    Q_OBJECT
public:
    explicit PipPlaceholder(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refreshIcon();
    void retranslate();

    QLabel *m_icon = nullptr;
    ovui::Text *m_text = nullptr;
};

} // namespace player
