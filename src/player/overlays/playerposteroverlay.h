#pragma once

#include <QImage>
#include <QWidget>

namespace player {

// The picture of a movie or series over an idle player, with a round play
// button in its middle. While loading (the stream connects) the button is not
// drawn and clicks do nothing. Presses never reach the player.
class PlayerPosterOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPosterOverlay(QWidget *parent = nullptr);

    void setLoading(bool loading);
    void setPoster(const QImage &image);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] const QImage &poster() const { return m_poster; }

    // The part of an iw × ih image that covers a w × h widget, centred.
    [[nodiscard]] static QRectF coverSource(const QSize &image, const QSize &widget);

signals:
    void playClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QImage m_poster;
    QImage m_cover; // an opaque poster as drawn: cropped, scaled and dimmed
    bool m_hovered = false;
    bool m_pressed = false;
    bool m_loading = false;
};

} // namespace player
