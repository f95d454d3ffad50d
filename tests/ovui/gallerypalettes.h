#pragma once

#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QSettings>
#include <QWidget>
#include <QTest>

// The four palettes every gallery page is shot in, each with an accent of its own.
namespace gallery {

inline void addPaletteRows()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("accent");
    QTest::newRow("light") << "light" << 0;
    QTest::newRow("dark") << "dark" << 3;
    QTest::newRow("midnight") << "midnight" << 10;
    QTest::newRow("solarized-light") << "solarized-light" << 7;
}

// Fresh settings and the theme engine started in the light palette.
inline void startTheme(orvanto::test::WidgetTestEnv &env)
{
    env.resetSettings();
    QSettings().setValue("ui/theme", "light");
    theme::initialize();
}

// Makes the row's palette and accent current and lets their signals go round;
// false when the accent never arrived.
[[nodiscard]] inline bool applyRow(const QString &key, int accent)
{
    theme::setThemeKey(key);
    theme::setAccentIndex(accent);
    const bool arrived =
        QTest::qWaitFor([] { return theme::accentColor() == theme::parseColor(theme::accent().base); });
    QCoreApplication::processEvents();
    return arrived;
}

// Shows the page at its full size hint (adjustSize would clamp it to the small
// offscreen screen), saves it and logs where; the path, empty on failure.
inline QString shoot(const orvanto::test::WidgetTestEnv &env, QWidget *page, const QString &name)
{
    page->show();
    page->resize(page->sizeHint());
    const QString path = env.saveScreenshot(page, name);
    qInfo().noquote() << "screenshot" << path;
    return path;
}

} // namespace gallery
