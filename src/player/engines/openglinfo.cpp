#include "player/engines/openglinfo.h"

#include "logger/logger.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace player {

bool isSoftwareRenderer(const QByteArray &renderer)
{
    static const char *const kSoftware[] = {
        "llvmpipe", "softpipe", "swrast",
        "software rasterizer",    // Mesa's classic swrast names itself so
        "gdi generic",            // the system OpenGL 1.1 of Windows without a driver
        "microsoft basic render", // WARP, through Mesa's D3D12 layer
        "apple software renderer", "swiftshader",
    };
    const QByteArray lower = renderer.toLower();
    for (const char *name : kSoftware) {
        if (lower.contains(name))
            return true;
    }
    return false;
}

const OpenGLInfo &openGLInfo()
{
    static const OpenGLInfo info = [] {
        OpenGLInfo i;
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return i;
        QOpenGLContext ctx;
        if (!ctx.create())
            return i;
        i.available = true;
        QOffscreenSurface surface;
        surface.setFormat(ctx.format());
        surface.create();
        if (ctx.makeCurrent(&surface)) {
            if (const GLubyte *name = ctx.functions()->glGetString(GL_RENDERER))
                i.renderer = QByteArray(reinterpret_cast<const char *>(name));
            ctx.doneCurrent();
        }
        i.software = isSoftwareRenderer(i.renderer);
        const QString software = i.software ? QStringLiteral("yes") : QStringLiteral("no");
        qCInfo(logger::lcSystem()).noquote()
            << QStringLiteral("opengl renderer=%1 software=%2").arg(QString::fromUtf8(i.renderer), software);
        return i;
    }();
    return info;
}

} // namespace player
