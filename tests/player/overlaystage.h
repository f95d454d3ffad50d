#pragma once

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace orvanto::test {

// Stands in for the player under the overlays: records what reaches it and
// paints an optional still as its video.
class PlayerStandIn : public QWidget {
public:
    int presses = 0;
    int rightPresses = 0;
    int keys = 0;
    int escapes = 0;
    QImage still;

    explicit PlayerStandIn(const QSize &size = QSize(1000, 600))
    {
        resize(size);
        setMouseTracking(true); // as the player, which follows the pointer for its chrome
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        ++presses;
        if (e->button() == Qt::RightButton)
            ++rightPresses;
    }
    void keyPressEvent(QKeyEvent *e) override
    {
        ++keys;
        if (e->key() == Qt::Key_Escape)
            ++escapes;
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (still.isNull())
            p.fillRect(rect(), Qt::black);
        else
            p.drawImage(rect(), still);
    }
};

// A widget rendered offscreen into an image of its size.
inline QImage renderWidget(QWidget *w)
{
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

} // namespace orvanto::test
