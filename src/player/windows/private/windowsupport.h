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
// Stores the window's place and size under the two keys for its next opening.
// Nobody chose it, so a write the file refuses is only logged, and once for a
// run of refusals by any window, not at every move. GUI thread.
void storeGeometry(const QWidget &window, const char *posKey, const char *sizeKey);
// Auto-filled with the video background in every colour group.
void fillWithVideoBackground(QWidget *widget);

} // namespace player::windows
