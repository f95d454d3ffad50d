/*
 * Draws NV12 frames from a shared store in a QOpenGLWidget, with one texture per plane and a
 * shader that turns YUV into RGB. A paint clears to the background, takes the store's mutex, has
 * ensureResources() build what is missing, uploads the front buffer and copies the colour
 * parameters, then unlocks before drawing. Program, vertex array and textures belong to one
 * context, so releaseResources() needs that context current; it runs when the context is about to
 * go or from the destructor.
 */
#include "player/engines/private/glvideoview.h"

#include "logger/logger.h"
#include "player/engines/private/videobackground.h"
#include "player/engines/videoframe.h"
#include "player/engines/videogeometry.h"

#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QVector4D>

#include <atomic>

#ifndef GL_R8
#define GL_R8 0x8229
#endif
#ifndef GL_RG8
#define GL_RG8 0x822B
#endif
#ifndef GL_RED
#define GL_RED 0x1903
#endif
#ifndef GL_RG
#define GL_RG 0x8227
#endif
#ifndef GL_UNPACK_ROW_LENGTH
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#endif

namespace player {

namespace {

// One triangle covering the viewport, from the vertex index alone.
const char *const kVertexBody = R"(
out vec2 texCoord;
void main() {
    vec2 pos = vec2(float((gl_VertexID * 2) & 2), float(gl_VertexID & 2));
    texCoord = vec2(pos.x, 1.0 - pos.y);
    gl_Position = vec4(pos * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char *const kFragmentBody = R"(
in vec2 texCoord;
out vec4 fragColor;
uniform sampler2D yTex;
uniform sampler2D uvTex;
uniform vec4 bcs;
uniform vec4 gam;
uniform vec4 mat;
void main() {
    float y = texture(yTex, texCoord).r;
    vec2 c = texture(uvTex, texCoord).rg;
    float u;
    float v;
    if (gam.y > 0.5) {
        u = c.x - 128.0 / 255.0;
        v = c.y - 128.0 / 255.0;
    } else {
        y = (y - 16.0 / 255.0) * 255.0 / 219.0;
        u = (c.x - 128.0 / 255.0) * 255.0 / 224.0;
        v = (c.y - 128.0 / 255.0) * 255.0 / 224.0;
    }
    if (bcs.w > 0.5) {
        y = (y - 0.5) * bcs.y + 0.5;
        y = y * bcs.x;
        u = u * bcs.z;
        v = v * bcs.z;
    }
    vec3 rgb = clamp(vec3(y + mat.x * v, y - mat.y * u - mat.z * v, y + mat.w * u), 0.0, 1.0);
    if (bcs.w > 0.5)
        rgb = pow(rgb, vec3(1.0 / max(gam.x, 0.1)));
    fragColor = vec4(rgb, 1.0);
}
)";

std::atomic<bool> g_backendLogged{false};

// The version line must come first in the source, so it is prepended to both shader bodies.
// gl_VertexID needs at least these GLSL versions, and ES has no default float precision for
// fragment shaders.
QByteArray versionLine(QOpenGLContext *ctx)
{
    return ctx->isOpenGLES() ? QByteArrayLiteral("#version 300 es\nprecision mediump float;\n")
                             : QByteArrayLiteral("#version 130\n");
}

} // namespace

void uploadNv12Planes(QOpenGLFunctions &gl, unsigned yTexture, unsigned uvTexture, const uint8_t *frame,
                      const Nv12Layout &l)
{
    // With the default alignment of 4, GL would round a row of 1922 bytes up to 1924 and each
    // following row would start too late.
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl.glActiveTexture(GL_TEXTURE0);
    gl.glBindTexture(GL_TEXTURE_2D, yTexture);
    // Row length counts texels, and an R8 texel is one byte, so the pitch fits as it is.
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, l.yPitch);
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, l.width, l.height, GL_RED, GL_UNSIGNED_BYTE, frame);
    gl.glActiveTexture(GL_TEXTURE1);
    gl.glBindTexture(GL_TEXTURE_2D, uvTexture);
    // Row length in RG texels; the chroma pitch is even, so whole pairs.
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, l.uvPitch / 2);
    // Chroma has half the luma size, rounded up so that an odd last column or row keeps its
    // sample: 1279 wide gives 640.
    gl.glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, (l.width + 1) / 2, (l.height + 1) / 2, GL_RG, GL_UNSIGNED_BYTE,
                       frame + l.ySize());
    // Row length is context state; left set, it would apply to later uploads in this context as
    // well.
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl.glActiveTexture(GL_TEXTURE0);
}

GlVideoView::GlVideoView(std::shared_ptr<VideoFrameStore> store, QWidget *parent)
    : QOpenGLWidget(parent), m_store(std::move(store))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

GlVideoView::~GlVideoView()
{
    // The base class destroys the context after this body; its signal must not
    // reach a half-destroyed view.
    QObject::disconnect(m_contextConnection);
    // A view that was never initialised has no context and nothing to release. Otherwise it must
    // be current, because GL deletes act on the current context.
    if (context()) {
        makeCurrent();
        releaseResources();
        doneCurrent();
    }
}

void GlVideoView::initializeGL()
{
    initializeOpenGLFunctions();
    ++m_generations;
    // exchange() lets the first view in the process log this line and keeps later views and
    // contexts silent.
    if (!g_backendLogged.exchange(true))
        qCInfo(logger::lcSystem()).noquote() << QStringLiteral("rhi backend=%1").arg(QStringLiteral("OpenGL"));
    // Without shared contexts, moving to another top-level window destroys
    // this context; the next initializeGL makes everything anew.
    QObject::disconnect(m_contextConnection);
    // The direct connection runs the lambda inside the signal, while the context still exists. The
    // signal does not promise that the context is current, hence makeCurrent().
    m_contextConnection = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] {
        makeCurrent();
        releaseResources();
        doneCurrent();
    }, Qt::DirectConnection);
}

void GlVideoView::releaseResources()
{
    if (m_yTex || m_uvTex) {
        const GLuint textures[2] = {m_yTex, m_uvTex};
        glDeleteTextures(2, textures);
    }
    m_yTex = m_uvTex = 0;
    m_texSize = QSize();
    m_program.reset();
    m_vao.reset();
    // A failed shader build counts only for the context it happened in; a new one gets another
    // try.
    m_programFailed = false;
}

// Logs once per run of failures, since a texture failure is retried at each paint. Reads the
// store's layout, so the caller must hold the store's mutex.
void GlVideoView::reportFailure(const char *stage)
{
    if (m_failureLogged)
        return;
    m_failureLogged = true;
    qCCritical(logger::lcPlayer()).noquote() << QStringLiteral("gpu resource create failed stage=%1 size=%2x%3")
                                                    .arg(QLatin1String(stage))
                                                    .arg(m_store->layout.width)
                                                    .arg(m_store->layout.height);
}

// Call with the context current and the store's mutex held. The program is built once per context,
// the textures again whenever the frame size changes.
bool GlVideoView::ensureResources()
{
    const Nv12Layout &l = m_store->layout;
    if (!m_program && !m_programFailed) {
        auto program = std::make_unique<QOpenGLShaderProgram>();
        const QByteArray version = versionLine(context());
        const bool ok = program->addShaderFromSourceCode(QOpenGLShader::Vertex, version + kVertexBody)
            && program->addShaderFromSourceCode(QOpenGLShader::Fragment, version + kFragmentBody)
            && program->link();
        if (!ok) {
            m_programFailed = true;
            qCCritical(logger::lcPlayer()).noquote() << logger::redactText(program->log().trimmed());
            reportFailure("pipeline");
            return false;
        }
        m_program = std::move(program);
        m_vao = std::make_unique<QOpenGLVertexArrayObject>();
        m_vao->create(); // absent on old contexts; drawing works without one there
    }
    // Reached without a program only after an earlier build failed, which has already been logged.
    if (!m_program)
        return false;
    const QSize size(l.width, l.height);
    if (size == m_texSize && m_yTex && m_uvTex)
        return true;
    // glTexSubImage2D cannot resize a texture, so a new size needs new ones. Zeroing the names
    // makes the next paint try again if creation fails below.
    if (m_yTex || m_uvTex) {
        const GLuint old[2] = {m_yTex, m_uvTex};
        glDeleteTextures(2, old);
        m_yTex = m_uvTex = 0;
    }
    GLuint textures[2] = {};
    glGenTextures(2, textures);
    const QSize planes[2] = {size, QSize((l.width + 1) / 2, (l.height + 1) / 2)};
    const GLint internal[2] = {GL_R8, GL_RG8};
    const GLenum format[2] = {GL_RED, GL_RG};
    const char *stages[2] = {"ytex", "uvtex"};
    for (int i = 0; i < 2; ++i) {
        // Clears errors left by earlier calls, which would otherwise be blamed on this allocation.
        while (glGetError() != GL_NO_ERROR) {
        }
        glBindTexture(GL_TEXTURE_2D, textures[i]);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete. Clamping stops linear filtering from mixing in the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, internal[i], planes[i].width(), planes[i].height(), 0, format[i],
                     GL_UNSIGNED_BYTE, nullptr);
        if (glGetError() != GL_NO_ERROR) {
            // Both names go even if only the second plane failed; the members still hold 0.
            glDeleteTextures(2, textures);
            reportFailure(stages[i]);
            return false;
        }
    }
    m_yTex = textures[0];
    m_uvTex = textures[1];
    m_texSize = size;
    m_failureLogged = false;
    return true;
}

void GlVideoView::paintGL()
{
    const QColor bg = videoBackground();
    // The scissor test also limits glClear, and the bars around the picture must be cleared too.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(bg.redF(), bg.greenF(), bg.blueF(), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    QMutexLocker lock(&m_store->mutex);
    // Returning here leaves the plain background on screen.
    if (!m_store->shouldDraw() || !ensureResources())
        return;
    const Nv12Layout l = m_store->layout;
    if (!m_firstFrameLogged) {
        m_firstFrameLogged = true;
        qCDebug(logger::lcPlayer()).noquote() << QStringLiteral("first frame to gpu size=%1x%2").arg(l.width).arg(l.height);
    }
    // glTexSubImage2D copies before it returns, so libVLC's next swap cannot
    // touch the bytes the GPU reads. Row lengths keep every read inside its plane.
    uploadNv12Planes(*this, m_yTex, m_uvTex, m_store->front(), l);

    const qreal dpr = devicePixelRatioF();
    // GL works in device pixels: a 640x360 widget at ratio 1.5 has a 960x540 target.
    const QSize target(int(width() * dpr), int(height() * dpr));
    const VideoLayout layout = layoutVideo(target, QSize(l.width, l.height), m_store->sourceAspect,
                                           m_store->aspectOverride, m_store->crop);
    const ColorUniforms u = m_store->uniforms;
    // The frame bytes are uploaded and the uniforms copied, so the store can be released before
    // the draw calls.
    lock.unlock();

    m_program->bind();
    // Units 0 and 1 are where uploadNv12Planes() left the two textures bound.
    m_program->setUniformValue("yTex", 0);
    m_program->setUniformValue("uvTex", 1);
    m_program->setUniformValue("bcs", QVector4D(u.bcs[0], u.bcs[1], u.bcs[2], u.bcs[3]));
    m_program->setUniformValue("gam", QVector4D(u.gam[0], u.gam[1], u.gam[2], u.gam[3]));
    m_program->setUniformValue("mat", QVector4D(u.mat[0], u.mat[1], u.mat[2], u.mat[3]));
    // GL counts rows from the bottom.
    const QRect vp = layout.viewport;
    const QRect box = layout.box;
    // The layout counts from the top: in a target 540 high, y 60 and height 400 give a GL y of 540
    // - 60 - 400 = 80.
    glViewport(vp.x(), target.height() - vp.y() - vp.height(), vp.width(), vp.height());
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x(), target.height() - box.y() - box.height(), box.width(), box.height());
    if (m_vao && m_vao->isCreated())
        m_vao->bind();
    // Vertex ids 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), which covers the viewport without
    // a vertex buffer.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (m_vao && m_vao->isCreated())
        m_vao->release();
    glDisable(GL_SCISSOR_TEST);
    m_program->release();
    glActiveTexture(GL_TEXTURE0);
}

} // namespace player
