#pragma once

#include <QImage>
#include <QWidget>

class QSvgRenderer;

namespace player {

// The product logo over an idle player: 32 % of the smaller fitting side,
// centred horizontally a little above the middle. The light logo in every
// theme, since it sits on the black video background.
class PlayerIdleLogo : public QWidget {
    Q_OBJECT
public:
    explicit PlayerIdleLogo(QWidget *parent = nullptr);

    // Where the logo is drawn in a w × h widget; empty when the logo cannot be read.
    [[nodiscard]] QRectF logoRect(const QSize &widget) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer = nullptr;
    QImage m_cache; // the logo at the size last drawn
};

} // namespace player
