/*
 * Finds out once per process which OpenGL renderer is in use and whether it draws on the CPU.
 * probeOpenGL() records how far a throwaway context gets, openGLInfoFrom() turns that record into
 * a verdict without touching OpenGL, and openGLInfo() logs and keeps the result.
 */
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
    // The entries are matched as substrings of the lowered text, so a new entry must be in lower
    // case or it will never match.
    const QByteArray lower = renderer.toLower();
    for (const char *name : kSoftware) {
        if (lower.contains(name))
            return true;
    }
    return false;
}

OpenGLInfo openGLInfoFrom(const OpenGLProbe &probe)
{
    OpenGLInfo i;
    if (!probe.contextMade || !probe.surfaceMade || !probe.madeCurrent || probe.renderer.isEmpty())
        return i;
    i.available = true;
    i.renderer = probe.renderer;
    i.software = isSoftwareRenderer(i.renderer);
    return i;
}

namespace {

// The first step that failed, for the log; empty when none did.
QString failedStep(const OpenGLProbe &probe)
{
    // A missing context is not tested here, because openGLInfo() returns before asking.
    if (!probe.surfaceMade)
        return QStringLiteral("surface");
    if (!probe.madeCurrent)
        return QStringLiteral("current");
    if (probe.renderer.isEmpty())
        return QStringLiteral("renderer");
    return {};
}

OpenGLProbe probeOpenGL()
{
    OpenGLProbe probe;
    // Qt's offscreen platform is not probed; the untouched record reads as no OpenGL.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return probe;
    QOpenGLContext ctx;
    probe.contextMade = ctx.create();
    if (!probe.contextMade)
        return probe;
    QOffscreenSurface surface;
    // The surface must have a format compatible with the context, or makeCurrent() can fail.
    surface.setFormat(ctx.format());
    surface.create();
    probe.surfaceMade = surface.isValid();
    if (probe.surfaceMade && ctx.makeCurrent(&surface)) {
        probe.madeCurrent = true;
        // glGetString may return null; the renderer then stays empty and OpenGL counts as
        // unavailable.
        if (const GLubyte *name = ctx.functions()->glGetString(GL_RENDERER))
            probe.renderer = QByteArray(reinterpret_cast<const char *>(name));
        ctx.doneCurrent();
    }
    return probe;
}

} // namespace

const OpenGLInfo &openGLInfo()
{
    // The static's initialiser runs on the first call only, so both the probe and its log line
    // happen once.
    static const OpenGLInfo info = [] {
        const OpenGLProbe probe = probeOpenGL();
        const OpenGLInfo i = openGLInfoFrom(probe);
        if (!probe.contextMade)
            return i;
        if (i.available) {
            const QString software = i.software ? QStringLiteral("yes") : QStringLiteral("no");
            qCInfo(logger::lcSystem()).noquote()
                << QStringLiteral("opengl renderer=%1 software=%2").arg(QString::fromUtf8(i.renderer), software);
        } else {
            qCWarning(logger::lcSystem()).noquote()
                << QStringLiteral("opengl renderer=unknown failed=%1, video drawn on the cpu").arg(failedStep(probe));
        }
        return i;
    }();
    return info;
}

} // namespace player
