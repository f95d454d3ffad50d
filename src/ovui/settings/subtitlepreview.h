#pragma once

#include "player/engines/subtitlestyle.h"

#include <QWidget>

namespace ovui {

// A sample subtitle line in a given style; it ignores customEnabled.
class SubtitlePreview : public QWidget {
    Q_OBJECT
public:
    explicit SubtitlePreview(QWidget *parent = nullptr);

    void setSubtitleStyle(const player::SubtitleStyle &style);
    [[nodiscard]] const player::SubtitleStyle &subtitleStyle() const { return m_style; }

    // What paintEvent draws with: 360 / relFontSize, rounded, held to 13..46.
    [[nodiscard]] static int pixelSize(int relFontSize);
    // The outline pen: thickness / 100 × pixel size × 1.7, at least 1 px.
    [[nodiscard]] static double outlineWidth(int outlineThickness, int pixelSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    player::SubtitleStyle m_style;
};

} // namespace ovui
