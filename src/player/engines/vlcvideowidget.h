#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace player {

class GlVideoView;
struct CpuPicture;
class CpuPictureDrawer;
class VideoOutputSource;
class VideoFrameStore;

// The name of the rendering back end, for the playback settings page.
[[nodiscard]] QString rhiBackendName();

// The video surface of the libVLC engines (all generations). libVLC decodes NV12 pictures
// into our frame buffers through its video callbacks; the picture is drawn
// inside Qt's widget tree (so the player's translucent chrome can lie over it):
// through OpenGL, converting in a shader, or converted on the CPU with the
// same parameters where no OpenGL context can be made (headless) or its
// renderer is a software one. The CPU path draws each picture on libVLC's
// thread for the size and settings of the last paint, so a paint only copies.
// GUI thread only, except the frame callbacks (libVLC's video output thread).
class VlcVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit VlcVideoWidget(QWidget *parent = nullptr);
    ~VlcVideoWidget() override;

    [[nodiscard]] QSize sizeHint() const override { return {640, 360}; }

    // Installs the frame callbacks on the controller's media player; nothing
    // happens without a live, initialised controller.
    void attachController(VideoOutputSource *controller);
    void detachController();
    [[nodiscard]] bool isAttached() const { return m_attached; }

    // Re-reads "render/color_space" and "render/color_range".
    void applyColorSettings();
    void clearFrame();                 // a new stream opens
    void setFramesSuppressed(bool suppressed);
    void setSourceAspect(float aspect); // negative becomes 0
    void setVideoHidden(bool hidden);
    void setAspectRatio(const QString &ratio);
    void setCrop(const QString &crop);
    void setVideoAdjust(int option, double value); // 1 contrast, 2 brightness, 4 saturation, 5 gamma
    void setVideoAdjustEnabled(bool enabled);
    // Schedules a render pass (on the OpenGL child when there is one).
    void repaintPicture();

    // True when pictures go through OpenGL; false on the CPU path. The
    // OpenGL view itself is made with the first picture.
    [[nodiscard]] bool usesOpenGL() const { return m_glChosen; }
    // GPU resource sets made so far (again after each context loss); 0 on the CPU path.
    [[nodiscard]] int gpuResourceGenerations() const;
    [[nodiscard]] std::shared_ptr<VideoFrameStore> frameStore() const { return m_store; }
    // The whole drawn area as shown, background included. On the CPU path it
    // leaves the size libVLC's thread draws for to the widget's own paints.
    [[nodiscard]] QImage renderedPicture();

    // Forces the CPU path for widgets made after the call (tests, benches).
    static void setOpenGLDisabledForTests(bool disabled);
    // Lets widgets made after the call draw through OpenGL on a software
    // renderer too: the OpenGL tests, which have only Mesa's.
    static void setSoftwareRendererAllowedForTests(bool allowed);

signals:
    void framePresented();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Shown: the widget's own paint, whose size the next pictures are drawn
    // for on delivery. Copy: a picture taken for someone else.
    enum class PaintKind { Shown, Copy };
    // One render pass of the CPU path into target (painter coordinates).
    void paintPicture(QPainter &painter, const QSize &target, PaintKind kind);
    void onFrameDisplayed();
    void ensureGlView();
    void changed();

    QPointer<QObject> m_controllerObject;
    VideoOutputSource *m_controller = nullptr; // valid while m_controllerObject is
    bool m_attached = false;
    std::shared_ptr<VideoFrameStore> m_store;
    bool m_glChosen = false;
    GlVideoView *m_gl = nullptr; // made with the first picture
    // The CPU path's own drawing, for a picture libVLC's thread drew for
    // another size or settings.
    std::unique_ptr<CpuPictureDrawer> m_drawer;
    std::unique_ptr<CpuPicture> m_drawn;
    std::vector<uint8_t> m_frame; // the front picture's bytes as copied for m_drawer
    bool m_firstFrameLogged = false;
};

} // namespace player
