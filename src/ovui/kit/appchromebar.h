#pragma once

#include "ovui/kit/popupmenubase.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QWidget>

class QPropertyAnimation;

namespace ovui {

class Button;
class IconButton;
class RotatingIcon;

using PlaylistEntries = QList<QPair<int, QString>>; // (playlist id, name)

// The strip along the top of the main window: the menu button, and the open
// playlist's name as a switcher that opens the playlist menu.
class AppChromeBar : public QWidget {
    Q_OBJECT
public:
    explicit AppChromeBar(QWidget *parent = nullptr);

    // The switcher shows only when the current id names an entry with a name.
    void setPlaylists(const PlaylistEntries &playlists, int currentId);
    // A turning loader takes the place of the playlist icon.
    void setUpdating(bool updating);
    [[nodiscard]] bool isUpdating() const { return m_updating; }
    [[nodiscard]] const PlaylistEntries &playlists() const { return m_playlists; }

    [[nodiscard]] IconButton *menuButton() const { return m_menu; }
    [[nodiscard]] Button *switcher() const { return m_switcher; }
    [[nodiscard]] RotatingIcon *loader() const { return m_loader; }

signals:
    void menuRequested();
    void switchPlaylistRequested(int playlistId);
    void exitPlaylistRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setSwitcherIcon();
    void placeLoader();
    void openMenu();

    IconButton *m_menu = nullptr;
    Button *m_switcher = nullptr;
    RotatingIcon *m_loader = nullptr;
    bool m_updating = false;
    PlaylistEntries m_playlists;
    int m_currentId = -1;
};

// The switcher's menu: the playlists, the current one marked, and "Exit playlist".
class PlaylistNavMenu : public PopupMenuBase {
    Q_OBJECT
public:
    PlaylistNavMenu(const PlaylistEntries &playlists, int currentId, QWidget *parent = nullptr);

signals:
    void switchTriggered(int playlistId);
    void exitTriggered();
};

// The circular account picture, or initials on the accent.
class Avatar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(double hoverProgress READ hoverProgress WRITE setHoverProgress)
public:
    explicit Avatar(QWidget *parent = nullptr);
    Avatar(int diameter, QWidget *parent);

    void setName(const QString &name);
    void setImage(const QImage &image);
    void clearImage();
    // The picture shown; null while the initials show.
    [[nodiscard]] QImage image() const { return m_image; }
    [[nodiscard]] QString name() const { return m_name; }
    // Off: arrow cursor, no zoom, no ring, no clicks.
    void setClickable(bool clickable);
    [[nodiscard]] bool isClickable() const { return m_clickable; }
    [[nodiscard]] double hoverProgress() const { return m_hover; }
    void setHoverProgress(double progress);

    // Two words: both first letters; one: its first; none: "?". Upper-cased.
    [[nodiscard]] static QString initials(const QString &name);

    [[nodiscard]] QSize sizeHint() const override;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render();
    void animateTo(double target);

    int m_diameter = 40;
    QString m_name;
    QImage m_image;
    QPixmap m_pixmap;
    bool m_hovered = false;
    bool m_clickable = true;
    double m_hover = 0;
    QPropertyAnimation *m_anim = nullptr;
};

} // namespace ovui
