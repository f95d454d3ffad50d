#pragma once

#include <QRect>

#include <functional>

class QWidget;

namespace player {

class CastOverlay;
class EpisodePickerOverlay;
class OverlayCard;
class PlayerActionMenu;
class PlayerEndedOverlay;
class PlayerErrorOverlay;
class PlayerIdleLogo;
class PlayerNoticeOverlay;
class PlayerPosterOverlay;
class PlayerTrackOverlay;
class ResumeOverlay;
class StreamInfoOverlay;
class VideoSettingsOverlay;

// The cards over the video and the two layers under the chrome (poster and
// idle logo). One card is open at a time; each is fitted to the player's
// inner area and centred there. The widgets are children of the host; this
// keeps their pointers, the facts about them and their stacking among
// themselves. The host decides where the chrome goes in between.
//
// The four dialog cards (tracks, video settings, stream info, cast) are the
// costly part of a player's construction: each is made on its first use, or
// ahead of it by buildNext(). Layout and the open-card checks read only the
// cards already made; a card made later gets the current scale.
class PlayerCards {
public:
    // Each step creates its widgets hidden, children of `host`, at the point
    // of the host's construction where their creation order is wanted.
    void buildLayers(QWidget *host);
    void buildActionMenu(QWidget *host);
    // `built` runs once for each dialog card when it is made, to wire it.
    void buildCards(QWidget *host, bool cast, bool ended, std::function<void(QWidget *)> built);
    void buildEpisodePicker(QWidget *host);
    // Makes the next dialog card not made yet; false when none is left.
    bool buildNext();
    [[nodiscard]] bool isComplete() const;
    // The host is going away: no card is made any more.
    void stopBuilding() { m_host = nullptr; }

    // A card (or a drawer over the player) is open: the chrome stays hidden.
    [[nodiscard]] bool anyOpen() const;
    // anyOpen(), or the resume offer is up: clicks and keys go to the card.
    [[nodiscard]] bool blocksChrome() const;
    [[nodiscard]] bool isActionMenuOpen() const;
    [[nodiscard]] bool isResumeOpen() const;
    // Closes every card but `keep`.
    void closeExcept(const QWidget *keep);
    void applyScale(double scale);

    // Sizes `card` to its hint and centres it in `inner`, on top of its siblings.
    static void centre(QWidget *card, const QRect &inner);
    // Stacking, called by the host's layout bottom to top:
    void placeLayers(const QRect &inner);      // poster and idle logo, raised when shown
    void placeActionMenu(const QRect &inner);  // below the chrome, when open
    void placeMessages(const QRect &inner);    // error and notice, over the chrome
    void placeDialogs(const QRect &inner);     // tracks, info, cast, settings, resume, ended
    void raiseOpenNotice();                    // a notice shown stays above all

    // Set by the drawers outside the player; answers whether it changed.
    [[nodiscard]] bool setExternalOpen(bool open);
    [[nodiscard]] bool isExternalOpen() const { return m_externalOpen; }
    // The menu opened the stats or settings card and comes back when it closes.
    void setReturnToActionMenu(bool back) { m_returnToActionMenu = back; }
    [[nodiscard]] bool takeReturnToActionMenu();
    // The ended card: held back by the page, or closed by the user for this stream.
    void setEndedSuppressed(bool suppressed) { m_endedSuppressed = suppressed; }
    [[nodiscard]] bool isEndedSuppressed() const { return m_endedSuppressed; }
    void setEndedDismissed(bool dismissed) { m_endedDismissed = dismissed; }
    [[nodiscard]] bool isEndedDismissed() const { return m_endedDismissed; }

    [[nodiscard]] PlayerPosterOverlay *posterOverlay() const { return m_poster; }
    [[nodiscard]] PlayerIdleLogo *idleLogo() const { return m_idleLogo; }
    [[nodiscard]] PlayerActionMenu *actionMenu() const { return m_actionMenu; }
    [[nodiscard]] PlayerErrorOverlay *errorOverlay() const { return m_error; }
    [[nodiscard]] PlayerNoticeOverlay *noticeOverlay() const { return m_notice; }
    // Made on first use.
    [[nodiscard]] PlayerTrackOverlay *trackOverlay() const;
    [[nodiscard]] VideoSettingsOverlay *videoSettingsOverlay() const;
    [[nodiscard]] StreamInfoOverlay *streamInfoOverlay() const;
    [[nodiscard]] CastOverlay *castOverlay() const;
    // Null while not made; for checks that must not make a card.
    [[nodiscard]] PlayerTrackOverlay *madeTrackOverlay() const { return m_tracks; }
    [[nodiscard]] VideoSettingsOverlay *madeVideoSettingsOverlay() const { return m_settings; }
    [[nodiscard]] StreamInfoOverlay *madeStreamInfoOverlay() const { return m_info; }
    [[nodiscard]] CastOverlay *madeCastOverlay() const { return m_cast; }
    [[nodiscard]] ResumeOverlay *resumeOverlay() const { return m_resume; }
    [[nodiscard]] PlayerEndedOverlay *endedOverlay() const { return m_ended; }
    [[nodiscard]] EpisodePickerOverlay *episodePicker() const { return m_episodes; }

private:
    void adopt(OverlayCard *card) const;
    // Makes the card in `slot` on first use; `filtered`: the host watches it.
    template <typename Card>
    Card *madeOnUse(Card *&slot, bool wanted, bool filtered) const;

    PlayerPosterOverlay *m_poster = nullptr;
    PlayerIdleLogo *m_idleLogo = nullptr;
    PlayerActionMenu *m_actionMenu = nullptr;
    PlayerErrorOverlay *m_error = nullptr;
    PlayerNoticeOverlay *m_notice = nullptr;
    // Made by the const accessors on first use.
    mutable PlayerTrackOverlay *m_tracks = nullptr;
    mutable VideoSettingsOverlay *m_settings = nullptr;
    mutable StreamInfoOverlay *m_info = nullptr;
    mutable CastOverlay *m_cast = nullptr;
    QWidget *m_host = nullptr; // null before buildCards and once stopped
    std::function<void(QWidget *)> m_built;
    bool m_castWanted = false;
    double m_scale = 1.0;
    ResumeOverlay *m_resume = nullptr;
    PlayerEndedOverlay *m_ended = nullptr;
    EpisodePickerOverlay *m_episodes = nullptr;
    bool m_externalOpen = false;
    bool m_returnToActionMenu = false;
    bool m_endedSuppressed = false;
    bool m_endedDismissed = false;
};

} // namespace player
