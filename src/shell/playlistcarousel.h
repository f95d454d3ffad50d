#pragma once

#include "account/apiclient.h"

#include <QList>
#include <QWidget>

class QPropertyAnimation;
class QScrollArea;
class QVariantAnimation;

namespace ovui {

class IconButton;
class PlaylistCard;

// The dashboard's single row of playlist cards: centred when it fits, else
// scrolled by two arrow buttons (animated, clicks add up) or by dragging.
// Cards of playlists listed again are kept and updated, never rebuilt, so
// their menus, animations and shadows survive a refresh. Every card signal
// is re-emitted here unchanged.
class PlaylistCarousel : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistCarousel(QWidget *parent = nullptr);
    ~PlaylistCarousel() override;

    void setPlaylists(const QList<ApiClient::Playlist> &playlists);
    // Fades the first card of that id out while the others slide together.
    void removePlaylist(int playlistId);
    // The first card showing that id, or null.
    [[nodiscard]] PlaylistCard *cardFor(int playlistId) const;
    // On the next event-loop turn, animated.
    void scrollToEnd();
    void refreshSyncAges();

    [[nodiscard]] QList<PlaylistCard *> cards() const { return m_cards; }
    [[nodiscard]] IconButton *leftArrow() const { return m_leftArrow; }
    [[nodiscard]] IconButton *rightArrow() const { return m_rightArrow; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scrollArea; }
    [[nodiscard]] QWidget *track() const { return m_track; }
    [[nodiscard]] QVariantAnimation *slideAnimation() const { return m_slideAnimation; }
    [[nodiscard]] QPropertyAnimation *scrollAnimation() const { return m_scrollAnimation; }

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

signals:
    void cardClicked(int playlistId);
    void editRequested(int playlistId);
    void reloadCacheRequested(int playlistId, QString publicId);
    void deleteCacheRequested(int playlistId, QString publicId);
    void deleteSettingsRequested(int playlistId, QString publicId);
    void deleteRequested(int playlistId);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] IconButton *makeArrowButton(const QString &iconPath);
    void relayoutCards(bool animated);
    void scrollBy(int delta);
    void updateArrows();
    void retranslate();

    IconButton *m_leftArrow = nullptr;
    IconButton *m_rightArrow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_track = nullptr;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    QVariantAnimation *m_slideAnimation = nullptr;
    QList<PlaylistCard *> m_cards;
};

} // namespace ovui
