#pragma once

#include "ovui/browse/private/panebase.h"
#include "player/player.h"

#include <functional>

class QLineEdit;

namespace ovui {

class EpgGuideDrawer;

// The live channels of the selected category. A stand-in with the calls the
// browser makes: it lists the category's channels by name; no inline player yet.
class LivePane : public PaneBase {
    Q_OBJECT
public:
    using CategoryPredicate = std::function<bool(const storage::CategoryRow &)>;

    explicit LivePane(storage::PlaylistDb *db, QWidget *parent = nullptr);

    void setCategoryLockPredicate(CategoryPredicate predicate) { m_gated = std::move(predicate); }
    [[nodiscard]] const CategoryPredicate &categoryLockPredicate() const { return m_gated; }
    void setGuideDrawer(EpgGuideDrawer *drawer) { m_drawer = drawer; }
    void setShowEpgOnCards(bool show) { m_showEpg = show; }
    [[nodiscard]] bool showsEpgOnCards() const { return m_showEpg; }
    void setPlaylistContext(const QString &publicId, bool xtream);

    void showCategory(const storage::CategoryRow &row);
    void clearBrowse();
    void clearChannelList();
    void showEmptyState();
    void showChannelsState(bool hasChannels);
    void stopForParentalGate();
    void teardown();
    void reset();
    // Fits the inline preview player to the pane again when it comes back from full screen.
    void refitInlinePlayer();
    void refreshFavoriteState() {}
    void refreshEpg() { ++m_epgRefreshes; }
    // Until the inline player lands the request is only kept.
    void playInline(const player::PlaybackContext &ctx, const storage::ContentRow &row);
    void revealChannel(int xtreamId) { m_revealed = xtreamId; }
    [[nodiscard]] const player::PlaybackContext &lastPlayed() const { return m_played; }
    [[nodiscard]] int revealedChannel() const { return m_revealed; }

    [[nodiscard]] QLineEdit *searchField() const { return m_search; }
    [[nodiscard]] player::Player *inlinePlayer() const { return nullptr; }
    [[nodiscard]] int shownCategoryId() const { return m_categoryId; }
    [[nodiscard]] bool isShowingEmptyState() const { return m_empty; }
    [[nodiscard]] int epgRefreshes() const { return m_epgRefreshes; }
    [[nodiscard]] int gateStops() const { return m_gateStops; }
    [[nodiscard]] int teardowns() const { return m_teardowns; }

signals:
    void multiScreenRequested(storage::ContentRow row);
    void streamInfoRequested(storage::ContentRow row);
    void timeshiftSeekRequested(qlonglong targetUtcSec);
    void goLiveRequested();
    void inlineFullscreenToggleRequested(player::Player *player);
    void pipRequested(player::Player *player);
    void favoritesChanged();
    void playbackActiveChanged(bool active);

private:
    CategoryPredicate m_gated;
    EpgGuideDrawer *m_drawer = nullptr;
    QLineEdit *m_search = nullptr;
    QString m_publicId;
    bool m_xtream = false;
    bool m_showEpg = true;
    bool m_empty = false;
    int m_categoryId = 0;
    int m_epgRefreshes = 0;
    int m_gateStops = 0;
    int m_teardowns = 0;
    player::PlaybackContext m_played;
    int m_revealed = 0;
};

} // namespace ovui
