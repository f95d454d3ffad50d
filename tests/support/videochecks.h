#pragma once

// Checks of the video view's picture and of the two ways its OpenGL context
// can live, for tests that move it between top-level windows.

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <cstdlib>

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

// Moves widget into host, another top-level window, filling it, as
// picture-in-picture does; true once host is on the screen.
[[nodiscard]] inline bool moveIntoWindow(QWidget *widget, QWidget &host)
{
    widget->setParent(&host);
    widget->setGeometry(host.rect());
    widget->show();
    host.show();
    return QTest::qWaitForWindowExposed(&host);
}

// Each channel of c within tolerance of r, g, b.
[[nodiscard]] inline bool nearRgb(const QColor &c, int r, int g, int b, int tolerance)
{
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance
        && std::abs(c.blue() - b) <= tolerance;
}

// Stands for the player's translucent chrome over the picture: white at half.
class Scrim : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(255, 255, 255, 128));
    }
};

// Shows window with video filling it and a Scrim over its bottom 60 pixels;
// true once it is on the screen.
[[nodiscard]] inline bool showUnderChrome(QWidget *video, QWidget &window)
{
    video->setGeometry(window.rect());
    auto *scrim = new Scrim(&window);
    scrim->setGeometry(0, window.height() - 60, window.width(), 60);
    scrim->raise();
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace orvanto::test
