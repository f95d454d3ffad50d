#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

class QWidget;

// What the player's windows share about screens, settings and background.
namespace player::windows {

// The available geometry of the screen under the cursor, else of the primary
// screen, else (0, 0, 1280, 720).
[[nodiscard]] QRect workAreaUnderCursor();
// The available geometry of every screen.
[[nodiscard]] QList<QRect> availableGeometries();
// A stored point of the settings file; empty when absent or not a point.
[[nodiscard]] std::optional<QPoint> storedPoint(const char *key);
// Auto-filled with the video background in every colour group.
void fillWithVideoBackground(QWidget *widget);

} // namespace player::windows
