#pragma once

#include "account/apiclient.h"

#include <QDateTime>
#include <QFrame>
#include <QPixmap>

#include <optional>

class QLabel;
class QPropertyAnimation;

namespace shadow {
class CachedShadow;
}

namespace ovui {

class Badge;
class IconButton;
class PlaylistMenu;
class Spinner;
class Text;

// One 240 × 280 tile of the dashboard's playlist row. It reads nothing but
// the modification time of the playlist's database file; its owner (the
// carousel) creates, places and deletes it, and the dashboard's flows set its
// busy (opening) and deleting states. Every signal carries the id (and public
// identifier) of the playlist stored at the moment it fires.
class PlaylistCard : public QFrame {
    Q_OBJECT
    Q_PROPERTY(double pressProgress READ pressProgress WRITE setPressProgress)
public:
    // Every card has this size, so a row can place cards not built yet.
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 280;

    explicit PlaylistCard(QWidget *parent = nullptr);
    ~PlaylistCard() override;

    void setPlaylist(const ApiClient::Playlist &playlist);
    [[nodiscard]] const ApiClient::Playlist &playlist() const { return m_playlist; }
    void setBusy(bool on);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    void setDeleting(bool on);
    [[nodiscard]] bool isDeleting() const { return m_deleting; }
    // What the sync line says, read from the playlist's database file.
    struct SyncState {
        bool exists = false;              // there is a file
        std::optional<qint64> finishedAt; // epoch ms of the last finished sync; 0: none; empty: unreadable
        QDateTime modified;               // the file's time, for an unreadable file
    };
    // Any thread: a short connection of its own.
    [[nodiscard]] static SyncState readSyncState(const QString &publicId);
    // Re-reads the database file's age; the text does not tick by itself.
    void refreshSyncAge();
    void showSyncState(const SyncState &state);
    void retranslate();

    [[nodiscard]] double pressProgress() const { return m_pressProgress; }
    void setPressProgress(double value);
    [[nodiscard]] bool isPressed() const { return m_pressed; }

    // The sync-age text for a file modified at that local time (invalid: none).
    [[nodiscard]] static QString syncAgeText(const QDateTime &modified, const QDateTime &now);
    // Index into the circle colours for a name (the untrimmed name, "?" when empty).
    [[nodiscard]] static int avatarColorIndex(const QString &name);
    // Renders of the two shadow pixmaps all cards share, since start.
    [[nodiscard]] static int sharedShadowRenders();
    // Makes one of the things the process's first card would make in its own
    // turn (the shared shadows, fonts, icons, style rules), so the card that
    // comes with a list does not pay for them. True while more is left.
    static bool prewarmStep();

    [[nodiscard]] IconButton *moreButton() const { return m_moreButton; }
    [[nodiscard]] Badge *kindBadge() const { return m_kindBadge; }
    [[nodiscard]] QLabel *avatarLabel() const { return m_avatarLabel; }
    [[nodiscard]] Text *nameLabel() const { return m_nameLabel; }
    [[nodiscard]] Text *notesLabel() const { return m_notesLabel; }
    [[nodiscard]] Text *syncLabel() const { return m_syncLabel; }
    [[nodiscard]] Spinner *busySpinner() const { return m_busySpinner; }
    [[nodiscard]] QFrame *lockBadge() const { return m_lockBadge; }
    [[nodiscard]] QFrame *deletingBadge() const { return m_deletingBadge; }
    [[nodiscard]] QWidget *deletingOverlay() const { return m_deletingOverlay; }
    [[nodiscard]] QWidget *content() const { return m_content; }
    [[nodiscard]] PlaylistMenu *menu() const { return m_menu; }
    [[nodiscard]] shadow::CachedShadow *shadowEffect() const { return m_shadow; }

signals:
    void clicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    void deleteSettingsRequested(int playlistId, QString publicId);
    void deleteRequested(int playlistId);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshKindBadge();
    void refreshAvatar();
    void refreshNotes();
    void refreshLockBadge();
    void refreshCursor();
    void placeLockBadge();
    void layoutDeleting();
    void applySharedShadows();
    void animateHover(bool on);
    void animatePress(bool on);
    void releasePress();
    void ensureMenu();
    void showMenuAtButton();

    ApiClient::Playlist m_playlist;
    bool m_pressed = false;
    bool m_busy = false;
    bool m_deleting = false;
    double m_pressProgress = 0;
    shadow::CachedShadow *m_shadow = nullptr;
    QPropertyAnimation *m_hoverAnimation = nullptr;
    QPropertyAnimation *m_pressAnimation = nullptr;
    PlaylistMenu *m_menu = nullptr;
    QWidget *m_content = nullptr;
    IconButton *m_moreButton = nullptr;
    Badge *m_kindBadge = nullptr;
    QLabel *m_avatarLabel = nullptr;
    Text *m_nameLabel = nullptr;
    Text *m_notesLabel = nullptr;
    Spinner *m_busySpinner = nullptr;
    QFrame *m_lockBadge = nullptr;
    QLabel *m_lockIcon = nullptr;
    QFrame *m_deletingBadge = nullptr;
    Spinner *m_deletingSpinner = nullptr;
    Text *m_deletingLabel = nullptr;
    QWidget *m_deletingOverlay = nullptr;
    Text *m_syncLabel = nullptr;
};

} // namespace ovui
