// The scene preview over an OpenGL surface, read back from the X server: the
// gaps between cells and the cells' rounded corners show the dialog, never the
// video surface under it (on the detail page that is the player).
#include "ovui/detail/scenecell.h"
#include "ovui/detail/scenepreviewdialog.h"
#include "ovui/kit/layer.h"
#include "support/widgettestenv.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QGuiApplication>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTest>

#include <memory>

using namespace orvanto::test;
using ovui::ScenePreviewDialog;

namespace {

const QColor kSurface(255, 0, 255);

// Stands for the video surface: a texture Qt composes under the window's widgets.
class Surface : public QOpenGLWidget, protected QOpenGLFunctions {
public:
    using QOpenGLWidget::QOpenGLWidget;

protected:
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(kSurface.redF(), kSurface.greenF(), kSurface.blueF(), 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

int countNear(const QImage &image, const QColor &colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance && std::abs(c.green() - colour.green()) <= tolerance
                && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    }
    return n;
}

} // namespace

class TestScenePreviewXvfb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cellsHideTheSurfaceBelow_data();
    void cellsHideTheSurfaceBelow();

private:
    WidgetTestEnv m_env;
};

void TestScenePreviewXvfb::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server (runs under xvfb-run)");
}

void TestScenePreviewXvfb::cellsHideTheSurfaceBelow_data()
{
    QTest::addColumn<QString>("themeKey");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
}

void TestScenePreviewXvfb::cellsHideTheSurfaceBelow()
{
    QFETCH(QString, themeKey);
    theme::setThemeKey(themeKey);
    QWidget window;
    window.resize(1100, 820);
    auto *surface = new Surface(&window);
    surface->setGeometry(0, 0, 1100, 820);
    new ovui::LayerHost(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Nothing listens there: every grab fails at once.
    QPointer<ScenePreviewDialog> dialog =
        new ScenePreviewDialog(QStringLiteral("http://127.0.0.1:1/movie/7.mp4"), QStringLiteral("Harbour Lights"), 8,
                               &window);
    ovui::LayerHost::forWindow(&window)->present(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog->sheetThread() == nullptr, 30000);
    dialog->cells().at(1)->setFailed(5000, ScenePreviewDialog::timeLabel(5000));
    dialog->cells().at(6)->setFailed(65000, ScenePreviewDialog::timeLabel(65000));

    // The server shows the failed state a moment after it is painted.
    const ovui::SceneCell *waiting = dialog->cells().at(0);
    const ovui::SceneCell *failed = dialog->cells().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(WidgetTestEnv::screenPixels(failed) != WidgetTestEnv::screenPixels(waiting), 5000);
    const QWidget *grid = waiting->parentWidget();
    const QImage shown = WidgetTestEnv::screenPixels(grid);
    QVERIFY(countNear(shown, theme::backgroundColor(), 6) > shown.width() * shown.height() / 50);
    QVERIFY(shown.save(m_env.screenshotDir() + QStringLiteral("/scenepreview-over-video-%1.png").arg(themeKey)));
    QCOMPARE(countNear(shown, kSurface, 40), 0);
    QCOMPARE(countNear(WidgetTestEnv::screenPixels(dialog), kSurface, 40), 0);
    dialog->reject();
    delete dialog;
}

QTEST_MAIN(TestScenePreviewXvfb)
#include "tst_scenepreview_xvfb.moc"
