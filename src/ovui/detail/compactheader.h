#pragma once

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QLabel;

namespace ovui {

class IconButton;
class NowPlayingIndicator;
class ProgressBar;
class Text;

// The image scaled to cover the size, centred, clipped to rounded corners;
// transparent for a null image.
[[nodiscard]] QPixmap detailCoverPixmap(const QImage &image, QSize size, int radius);

// The 64 px pill a minimised detail page shrinks to: cover with the playing
// bars, title, position and progress, Restore and Close. Pressing and
// dragging it moves the page it belongs to inside the page's parent; a
// release without a drag asks to restore. The page feeds it the player's
// state (player::Player::PlaybackState numbers) once a second.
class DetailCompactHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 64;
    // |dx| + |dy| from the press at which a drag starts.
    static constexpr int kDragThreshold = 7;
    static constexpr QSize kPosterSize{38, 52};

    // page: the widget that moves while the pill is dragged (normally the parent).
    explicit DetailCompactHeader(QWidget *page);

    void setTitle(const QString &title);
    // Null: the preview picture.
    void setCover(const QImage &cover);
    // Bars while minimised and playing (Connecting, Playing, Buffering: moving;
    // Paused: still); hidden otherwise.
    void updateIndicator(bool minimized, int state);
    // Hidden when not minimised; "Finished" and a full bar once Ended; else the
    // position as HH:MM:SS and position / duration (0 while unknown).
    void updateProgress(bool minimized, int state, double positionSec, double durationSec);

    [[nodiscard]] bool isDragging() const { return m_dragging; }
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] Text *subtitleLabel() const { return m_subtitle; }
    [[nodiscard]] ProgressBar *progressBar() const { return m_progress; }
    [[nodiscard]] NowPlayingIndicator *indicator() const { return m_indicator; }
    [[nodiscard]] QLabel *poster() const { return m_poster; }
    [[nodiscard]] IconButton *restoreButton() const { return m_restore; }
    [[nodiscard]] IconButton *closeButton() const { return m_close; }
    [[nodiscard]] static QString styleSheet();
    void retranslate();

signals:
    void restoreRequested();
    void closeRequested();
    // After each drag step.
    void moved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<QWidget> m_page;
    bool m_dragging = false;
    bool m_pressed = false;
    QPoint m_dragStartPos;
    QPoint m_dragStartGlobal;

    QLabel *m_poster = nullptr;
    NowPlayingIndicator *m_indicator = nullptr;
    Text *m_title = nullptr;
    Text *m_subtitle = nullptr;
    ProgressBar *m_progress = nullptr;
    IconButton *m_restore = nullptr;
    IconButton *m_close = nullptr;
};

} // namespace ovui
