#pragma once

#include <QImage>
#include <QWidget>

namespace player {

// The picture of a movie or series over an idle player, with a play button in
// its middle. While loading the button is not drawn and clicks do nothing.
class PlayerPosterOverlay : public QWidget {
    Q_OBJECT
public:
    explicit PlayerPosterOverlay(QWidget *parent = nullptr);

    void setLoading(bool loading);
    void setPoster(const QImage &image);
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] const QImage &poster() const { return m_poster; }

signals:
    void playClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    [[nodiscard]] QRectF buttonRect() const;

    QImage m_poster;
    bool m_pressed = false;
    bool m_loading = false;
};

} // namespace player
