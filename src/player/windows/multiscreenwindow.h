#pragma once

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QGridLayout;
class QStackedWidget;
class QTimer;

namespace ovui {
class EmptyState;
}

namespace player {

class FullscreenWindow;
class Player;
class StandbyOverlay;

// A stream for the multi-screen window.
struct MultiScreenRequest {
    QString url;           // also the tile's identity: duplicates are refused
    QString name;          // channel name: the tile's title and its name in log lines
    QString playlistTitle; // shown as the tile player's badge
    QString playlistKey;   // the playlist's public id: the player's settings scope
    QStringList mediaOptions;
};

// One stream of the multi-screen window with its own player.
class MultiScreenTile : public QFrame {
    Q_OBJECT
public:
    // Builds the tile and its player; playback starts with play().
    MultiScreenTile(const MultiScreenRequest &request, QWidget *parent = nullptr);

    void play();
    // Stops and shuts the engine down; only the first call acts.
    void shutdown();

    [[nodiscard]] const QString &url() const { return m_url; }
    [[nodiscard]] const QString &name() const { return m_name; }
    [[nodiscard]] Player *player() const { return m_player; }
    [[nodiscard]] bool isShutDown() const { return m_shutDown; }

signals:
    void removeRequested(player::MultiScreenTile *tile);
    void fullscreenRequested(player::MultiScreenTile *tile);

private:
    QString m_url;
    QString m_name;
    QString m_playlistTitle;
    QString m_playlistKey;
    QStringList m_mediaOptions;
    Player *m_player = nullptr;
    bool m_shutDown = false;
};

// The one window of the run that plays up to four live streams side by side.
// Created on first use; closing it hides it (with running streams behind a
// short standby logo while their tiles are shut down in the background).
class MultiScreenWindow : public QWidget {
    Q_OBJECT
public:
    // 0 added and playing; 1 already shown (nothing changes); 2 refused (closing, or full).
    enum OpenResult : int { Added = 0, Duplicate = 1, Refused = 2 };

    static int openStream(const MultiScreenRequest &request);
    static void showWindow();
    [[nodiscard]] static int tileCount();
    // Application quit: every tile, also those still draining, shut down now.
    static void closeAllImmediately();

    // The window when it exists (tests, the shell); never created by this.
    [[nodiscard]] static MultiScreenWindow *instance();
    [[nodiscard]] QList<MultiScreenTile *> tiles() const { return m_tiles; }
    [[nodiscard]] MultiScreenTile *fullscreenTile() const { return m_fullscreenTile; }
    [[nodiscard]] FullscreenWindow *fullscreenWindow() const;
    [[nodiscard]] bool isClosing() const { return m_closing; }
    // Tiles waiting for their background shutdown.
    [[nodiscard]] static int drainPending();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    MultiScreenWindow();
    static MultiScreenWindow *ensure();

    int addStream(const MultiScreenRequest &request);
    void layoutGrid();
    void present();
    void reveal();
    void restoreGeometryFromSettings();
    void retranslate();
    void removeTile(MultiScreenTile *tile);
    void toggleFullscreen(MultiScreenTile *tile);
    void leaveFullscreen();
    void beginStandby();
    void finishStandby();
    // Saves the place, hides; brings the main window forward unless told not to.
    void hideAndSave(bool bringMainWindowForward = true);
    QList<MultiScreenTile *> takeTiles();

    QStackedWidget *m_stack = nullptr;
    QWidget *m_gridPage = nullptr;
    QGridLayout *m_grid = nullptr;
    ovui::EmptyState *m_emptyState = nullptr;
    StandbyOverlay *m_standby = nullptr;
    QTimer *m_revealTimer = nullptr;
    bool m_closing = false;
    bool m_shownOnce = false;
    QList<MultiScreenTile *> m_tiles;
    QPointer<MultiScreenTile> m_fullscreenTile;
    QPointer<FullscreenWindow> m_fullscreenWindow;
};

} // namespace player
