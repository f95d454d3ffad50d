#pragma once

// Checks of the video view's picture and of the two ways its OpenGL context
// can live, for tests that move it between top-level windows.

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <functional>

namespace orvanto::test {

// True when every OpenGL context shares with one global context, as in a
// build with the browser engine (sharedglcontexts.cpp sets it for the tests).
[[nodiscard]] inline bool openGLContextsShared()
{
    return QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
}

// After a move into another top-level window. Unshared, Qt drops the view's
// context with the old window and the view makes its textures again; shared,
// the context and its textures go along and nothing is made again.
[[nodiscard]] inline bool gpuResourcesFitTheMove(const std::function<int()> &generations, int before)
{
    if (openGLContextsShared())
        return generations() == before;
    return QTest::qWaitFor([&] { return generations() > before; }, 5000);
}

// testsrc's colour bars: the left and right quarters differ.
[[nodiscard]] inline bool showsTestBars(const QImage &picture)
{
    if (picture.isNull())
        return false;
    const int y = picture.height() / 3;
    return picture.pixelColor(picture.width() / 4, y) != picture.pixelColor(picture.width() * 3 / 4, y);
}

} // namespace orvanto::test
