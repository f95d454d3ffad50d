#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>

namespace ovui {

// One scene of the scene preview: loading icon, then the frame (or a cross
// when it failed) with its time in a pill. A captured scene shows a play
// mark on hover and a left click released inside it plays from its position.
class SceneCell : public QWidget {
    Q_OBJECT
public:
    using PlayCallback = std::function<void(qint64 positionMs)>;

    explicit SceneCell(QWidget *parent = nullptr);
    ~SceneCell() override;

    // The frame arrived: the cell becomes clickable.
    void setFrame(const QImage &image, qint64 positionMs, const QString &timeLabel);
    // The frame could not be decoded: a cross and the time, never clickable.
    void setFailed(qint64 positionMs, const QString &timeLabel);
    void setPlayCallback(PlayCallback callback);

    [[nodiscard]] const QImage &image() const { return m_image; }
    [[nodiscard]] QString timeLabel() const { return m_timeLabel; }
    [[nodiscard]] bool isFailed() const { return m_failed; }
    [[nodiscard]] bool isReady() const { return m_ready; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] qint64 positionMs() const { return m_positionMs; }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    QPixmap m_scaled; // m_image covering the cell's present size
    QString m_timeLabel;
    bool m_failed = false;
    qint64 m_positionMs = -1;
    bool m_ready = false;
    bool m_hovered = false;
    PlayCallback m_play;
};

} // namespace ovui
