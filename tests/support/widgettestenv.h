#pragma once

#include "support/testenv.h"

#include <QImage>
#include <QString>

class QWidget;

namespace orvanto::test {

// TestEnv for widget tests: the interface fonts resolve to one pinned family
// (DejaVu Sans), so sizes and screenshots do not depend on what else is
// installed, and screenshots go under $ORVANTO_TEST_BUILD_DIR/screenshots.
class WidgetTestEnv : public TestEnv {
public:
    WidgetTestEnv();

    // Empties the settings, then marks the first run as over: windows under
    // test open straight on their pages, not behind the welcome dialog (whose
    // own tests remove the mark).
    void resetSettings();
    static void markFirstRunDone();

    [[nodiscard]] static QString pinnedFamily();
    [[nodiscard]] static bool pinnedFamilyInstalled();
    // Folder for this run's screenshots (created); the temporary root when unset.
    [[nodiscard]] QString screenshotDir() const;
    // Grabs the widget into screenshotDir()/<name>.png; returns the path, empty on failure.
    QString saveScreenshot(QWidget *widget, const QString &name) const;
    // What the X server shows where the widget is, OpenGL content composed in
    // (grab() renders into memory instead); null where the platform cannot read the screen.
    [[nodiscard]] static QImage screenPixels(const QWidget *widget);
};

} // namespace orvanto::test
