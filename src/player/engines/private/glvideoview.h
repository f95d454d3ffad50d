#pragma once

#include <QOpenGLFunctions>
#include <QOpenGLWidget>

#include <cstdint>
#include <memory>

class QOpenGLShaderProgram;
class QOpenGLVertexArrayObject;

namespace player {

class VideoFrameStore;
struct Nv12Layout;

// Uploads one NV12 picture into the two plane textures (R8 and RG8, already
// sized), reading each row at its pitch and never past a plane.
void uploadNv12Planes(QOpenGLFunctions &gl, unsigned yTexture, unsigned uvTexture, const uint8_t *frame,
                      const Nv12Layout &layout);

// The OpenGL half of the video widget: uploads the front buffer's two planes
// as textures and converts them in a shader. Unless every context of the
// program is shared (a build with the browser engine), Qt gives it a new
// context whenever it moves to another top-level window and everything is made
// again; shared, the context and what was made in it go along unchanged.
class GlVideoView : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    GlVideoView(std::shared_ptr<VideoFrameStore> store, QWidget *parent);
    ~GlVideoView() override;

    [[nodiscard]] int resourceGenerations() const { return m_generations; }

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    void releaseResources();
    bool ensureResources();
    void reportFailure(const char *stage);

    std::shared_ptr<VideoFrameStore> m_store;
    std::unique_ptr<QOpenGLShaderProgram> m_program;
    std::unique_ptr<QOpenGLVertexArrayObject> m_vao;
    unsigned m_yTex = 0;
    unsigned m_uvTex = 0;
    QSize m_texSize;
    bool m_programFailed = false;
    bool m_failureLogged = false;
    bool m_firstFrameLogged = false;
    int m_generations = 0;
    QMetaObject::Connection m_contextConnection;
};

} // namespace player
