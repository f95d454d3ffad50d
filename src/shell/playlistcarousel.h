#pragma once

#include "account/apiclient.h"
#include "shell/playlistcard.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <memory>

class QPropertyAnimation;
class QScrollArea;
class QTimer;
class QVariantAnimation;

namespace ovui {

class IconButton;

// The dashboard's single row of playlist cards: centred when it fits, else
// scrolled by two arrow buttons (animated, clicks add up) or by dragging.
// Cards of playlists listed again are kept and updated, never rebuilt, so
// their menus, animations and shadows survive a refresh. Every card signal
// is re-emitted here unchanged.
//
// A list is laid out at once (the row's width and every place are final),
// but its cards are built and updated over turns: the first card with the
// list, then steps on a zero timer, each working until its budget is spent,
// at least one card. A new list raises the fill generation, so a step of the
// old one does nothing.
class PlaylistCarousel : public QWidget {
    Q_OBJECT
public:
    explicit PlaylistCarousel(QWidget *parent = nullptr);
    ~PlaylistCarousel() override;

    void setPlaylists(const QList<ApiClient::Playlist> &playlists);
    // Fades the first card of that id out while the others slide together.
    void removePlaylist(int playlistId);
    // The first card showing that id, or null; one still to be built is
    // built now, so a flow that marks it (busy, deleting) finds it.
    [[nodiscard]] PlaylistCard *cardFor(int playlistId);
    // Cards of the last list are still being built or updated.
    [[nodiscard]] bool isFilling() const { return m_fillNext < m_slots.size(); }
    // 0 makes every step one card (tests that count turns).
    void setFillBudgetNs(qint64 ns) { m_fillBudgetNs = ns; }
    // A quarter of a 60 Hz frame, leaving room for the layout and paint.
    static constexpr qint64 kFillBudgetNs = 4'000'000;
    // On the next event-loop turn, animated.
    void scrollToEnd();
    // Every card's sync line, read in one pass off the GUI thread and set
    // when it comes back; a card built meanwhile reads its own.
    void refreshSyncAges();

    // The cards built so far, in the list's order.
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
    [[nodiscard]] PlaylistCard *makeCard();
    // Builds or updates the card of slot i and puts it in its place.
    void fillSlot(qsizetype i);
    void fillStep(quint64 generation);
    void scheduleFill();
    void collectCards();
    [[nodiscard]] QPoint slotPos(qsizetype i) const;
    void relayoutCards(bool animated);
    void scrollBy(int delta);
    void updateArrows();
    void retranslate();
    void showSyncStates(quint64 generation, const QHash<QString, PlaylistCard::SyncState> &states);

    IconButton *m_leftArrow = nullptr;
    IconButton *m_rightArrow = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_track = nullptr;
    QPropertyAnimation *m_scrollAnimation = nullptr;
    QVariantAnimation *m_slideAnimation = nullptr;
    QList<PlaylistCard *> m_cards;
    // The list shown, one slot per entry: its card (null until built) and
    // whether the card holds the entry yet.
    QList<ApiClient::Playlist> m_targets;
    QList<PlaylistCard *> m_slots;
    QList<bool> m_ready;
    qsizetype m_fillNext = 0; // the first slot not ready
    quint64 m_fillGeneration = 0;
    bool m_fillScheduled = false;
    QTimer *m_fillTimer = nullptr;
    qint64 m_fillBudgetNs = kFillBudgetNs;
    // Where slot 0 goes, from the last layout.
    QPoint m_origin;
    quint64 m_syncGeneration = 0;
    // False once the carousel is gone; a late sync pass checks it on the GUI thread.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ovui
