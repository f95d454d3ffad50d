#pragma once

#include <QByteArray>

namespace player {

// True for the GL_RENDERER text of a renderer that draws on the CPU: Mesa's
// llvmpipe, softpipe and swrast (also when zink or virgl passes one through)
// and the software renderers other OpenGL stacks fall back to.
[[nodiscard]] bool isSoftwareRenderer(const QByteArray &renderer);

// This process's OpenGL as a context made for it reports: whether one can be
// made at all, and its GL_RENDERER (empty without one). Asked once, on the GUI
// thread, then kept.
struct OpenGLInfo {
    bool available = false;
    QByteArray renderer;
    bool software = false;
};
[[nodiscard]] const OpenGLInfo &openGLInfo();

// How far one look at the OpenGL got.
struct OpenGLProbe {
    bool contextMade = false;
    bool surfaceMade = false; // the offscreen surface the context is made current on
    bool madeCurrent = false;
    QByteArray renderer;      // GL_RENDERER; empty when it could not be read
};
// A renderer that could not be read is unknown, and an unknown one is taken
// as no OpenGL at all: the CPU path draws everywhere, OpenGL might not.
[[nodiscard]] OpenGLInfo openGLInfoFrom(const OpenGLProbe &probe);

} // namespace player
