#pragma once

#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QSettings>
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

} // namespace gallery
