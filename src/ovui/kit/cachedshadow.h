#pragma once

#include <QGraphicsEffect>
#include <QPixmap>

namespace shadow {

// Paints two ready-made shadow pixmaps under its widget, cross-faded by the
// hover progress the widget animates; it never blurs anything itself.
class CachedShadow : public QGraphicsEffect {
    Q_OBJECT
    Q_PROPERTY(qreal hoverProgress READ hoverProgress WRITE setHoverProgress)
public:
    explicit CachedShadow(QObject *parent = nullptr);
    ~CachedShadow() override;

    // margin: how far the pixmaps reach beyond the widget on every side.
    void setPixmaps(const QPixmap &rest, const QPixmap &hover, int margin);
    [[nodiscard]] int margin() const { return m_margin; }

    [[nodiscard]] qreal hoverProgress() const { return m_progress; }
    void setHoverProgress(qreal progress); // 0 at rest .. 1 under the pointer

    [[nodiscard]] QRectF boundingRectFor(const QRectF &rect) const override;

protected:
    void draw(QPainter *painter) override;

private:
    QPixmap m_rest;
    QPixmap m_hover;
    int m_margin = 0;
    qreal m_progress = 0;
};

} // namespace shadow
