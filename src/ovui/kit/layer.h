#pragma once

#include <QColor>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

class QEventLoop;

namespace ovui {

class LayerHost;

// The base of every in-window dialog: a rounded card shown on its window's
// LayerHost over a dimming scrim, with the calls of a dialog (exec, done,
// accept, reject). It has no Qt parent until it is presented.
class LayerWidget : public QWidget {
    Q_OBJECT
public:
    using ColorFn = QColor (*)();

    // The owner names the window (and so the host) to present on.
    explicit LayerWidget(QWidget *owner = nullptr);
    ~LayerWidget() override;

    // Presents the layer and blocks until done. 0 at once without a host, and
    // 0 when the layer or its host is destroyed meanwhile (do not touch the
    // layer then: hold it in a QPointer).
    int exec();

    // The card's fill; none: the palette's background.
    void setBackgroundColorFunction(ColorFn fn);
    [[nodiscard]] virtual bool closesOnOutsideClick() const { return false; }

    [[nodiscard]] LayerHost *host() const { return m_host; }
    [[nodiscard]] int result() const { return m_result; }
    [[nodiscard]] bool isClosing() const { return m_closing; }
    [[nodiscard]] bool wasMoved() const { return m_moved; }
    [[nodiscard]] QWidget *dragHandle() const { return m_dragHandle; }

public slots:
    // A second call while closing is ignored.
    virtual void done(int result);
    void accept() { done(1); }
    void reject() { done(0); }

signals:
    void finished(int result);
    void accepted();
    void rejected();

public:
    void setVisible(bool visible) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;

    // Set by subclasses to their header: pressing it drags the layer.
    QWidget *m_dragHandle = nullptr;

private:
    friend class LayerHost;
    LayerHost *findHost();
    void finishClosing();

    QPointer<QWidget> m_owner;
    // Cleared by the host itself when it goes with its stacked layers; the
    // guard covers layers that were closed before the host went away.
    QPointer<LayerHost> m_host;
    QEventLoop *m_loop = nullptr;
    int m_result = 0;
    bool m_closing = false;
    ColorFn m_color = nullptr;
    bool m_dragging = false;
    bool m_moved = false;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};

// A transparent cover over one window that stacks the layers presented on it,
// paints the scrim and a ring behind the visible one, keeps the focus in the
// top layer and gives it back when the last one closes.
class LayerHost : public QWidget {
    Q_OBJECT
public:
    explicit LayerHost(QWidget *window);
    ~LayerHost() override;

    // The host of the widget's top-level window, or null.
    [[nodiscard]] static LayerHost *forWindow(QWidget *widget);

    void present(LayerWidget *layer);
    // Takes the layer off and finishes its closing (signals, loop).
    void dismiss(LayerWidget *layer);
    // Sizes and places a stacked layer again after its content changed.
    void reposition(LayerWidget *layer);

    [[nodiscard]] QList<LayerWidget *> layers() const { return m_stack; }
    [[nodiscard]] LayerWidget *topLayer() const { return m_stack.isEmpty() ? nullptr : m_stack.last(); }
    [[nodiscard]] double scrimOpacity() const { return m_opacity; }
    [[nodiscard]] bool overlayReported() const { return m_overlayReported; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    friend class LayerWidget;
    void place(LayerWidget *layer);
    void updateScrim();
    void focusLayer(LayerWidget *layer);
    void forget(LayerWidget *layer); // a stacked layer being destroyed
    // After a layer left: the new top shows and takes the focus, or the focus goes back.
    void revealTop();
    void postReject(LayerWidget *layer);

    QList<LayerWidget *> m_stack;
    QPointer<QWidget> m_focusToRestore;
    QPointer<QWidget> m_window;
    double m_opacity = 0;
    double m_target = 0;
    bool m_overlayReported = false;
    bool m_placing = false;
};

} // namespace ovui
