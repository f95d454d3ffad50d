#pragma once

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QWidget>

class QPropertyAnimation;
class QVBoxLayout;

namespace ovui {

// Dims its parent behind an open drawer; paints the palette's scrim at its opacity.
class DrawerScrim : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double opacity READ opacity WRITE setOpacity)
public:
    explicit DrawerScrim(QWidget *parent = nullptr);

    [[nodiscard]] double opacity() const { return m_opacity; }
    // Clamped to 0..1; a change below 0.001 is ignored.
    void setOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_opacity = 0;
};

// A panel that slides in over its parent from the right (default) or left
// edge, optionally above a scrim, and closes at once. Subclasses fill
// contentLayout(). Scrim and edge-shadow strip are children of the parent.
class SlideOverDrawer : public QFrame {
    Q_OBJECT
public:
    explicit SlideOverDrawer(QWidget *parent = nullptr);
    ~SlideOverDrawer() override;

    // 1: from the left; anything else: from the right. Lays out at once.
    void setSide(int side);
    [[nodiscard]] int side() const { return m_side; }
    // Fraction of the parent's width, clamped to 0.1..1.
    void setWidthRatio(double ratio);
    [[nodiscard]] double widthRatio() const { return m_widthRatio; }
    // px; below 0 gives 0.
    void setMinimumDrawerWidth(int px);
    [[nodiscard]] int minimumDrawerWidth() const { return m_minimumWidth; }
    // With the scrim a click on the dimmed area closes the drawer; without it
    // any press outside the drawer anywhere in the application does.
    void setScrimEnabled(bool enabled);
    [[nodiscard]] bool isScrimEnabled() const { return m_scrimEnabled; }
    void setEdgeShadowEnabled(bool enabled);
    [[nodiscard]] bool isEdgeShadowEnabled() const { return m_edgeShadowEnabled; }

    [[nodiscard]] bool isOpen() const { return m_open; }
    // max(minimum width, parent width × ratio); 0 without a parent.
    [[nodiscard]] int drawerWidth() const;
    [[nodiscard]] QWidget *contentWidget() const { return m_content; }
    [[nodiscard]] QVBoxLayout *contentLayout() const { return m_contentLayout; }
    [[nodiscard]] DrawerScrim *scrim() const { return m_scrim; }
    [[nodiscard]] QLabel *edgeShadowLabel() const { return m_shadow; }
    [[nodiscard]] QPropertyAnimation *slideAnimation() const { return m_slide; }

public slots:
    void openDrawer();
    void closeDrawer();

signals:
    void opened();
    void closed();
    void aboutToClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void relayout();
    void slideFinished();
    void onSlideStep(const QVariant &value);
    void restackPlayers();
    void repaintPlayers();
    [[nodiscard]] QList<QWidget *> activePlayers() const;
    void placeShadow();
    void renderShadow(int height);
    void setScrimCounted(bool counted);
    void removeAppFilter();

    // Children of the parent, which may delete them first.
    QPointer<DrawerScrim> m_scrim;
    QPointer<QLabel> m_shadow;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QPropertyAnimation *m_slide = nullptr;
    QPointer<QWidget> m_countedWindow; // where the scrim counts as an overlay
    int m_shadowHeight = 0;            // height of the rendered strip; 0: none yet
    int m_openDuration = 200;          // ms
    double m_widthRatio = 0.5;
    int m_minimumWidth = 360;
    int m_side = 0;
    bool m_open = false;
    bool m_scrimEnabled = false;
    bool m_edgeShadowEnabled = true;
    bool m_appFilterInstalled = false;
};

} // namespace ovui
