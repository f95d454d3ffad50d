#pragma once

#include <QDir>
#include <QImage>
#include <QString>

namespace orvanto::test {

// Keeps a picture a test drew, under $ORVANTO_TEST_BUILD_DIR/screenshots, for a person to look at.
inline void saveScreenshot(const QImage &image, const QString &name)
{
    const QString dir = qEnvironmentVariable("ORVANTO_TEST_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    image.save(dir + QLatin1Char('/') + name);
}

} // namespace orvanto::test
