#pragma once

#include "account/apiclient.h"
#include "storage/playlistdb.h"
#include "storage/syncdiff.h"
#include "xtreamcodes/records.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace app {
class PlaylistSession;
}
namespace player {
class HandoverHost;
class Player;
} // namespace player
namespace xtreamcodes {
class Client;
}

namespace ovui {

class Button;
class CategoryBrowserView;
class DetailPage;
class Link;
class ProgressBar;
class Text;

// The page of an open playlist. The main window makes one and hands it every
// playlist: prepareBrowser, reset, setPrevalidatedInfo, startLoad. The page
// owns the playlist's session and turns its signals into one of four panes:
// loading, error, the summary of a foreground synchronisation, and the
// content browser. loadSettled and syncStarted come at most once per load and
// never both. Texts from the panel and the session are shown as plain text.
class PlaylistDetailPage : public QWidget {
    Q_OBJECT
public:
    enum class PageState : int { Loading = 0, Error = 1, Browsing = 2, Summary = 3 };

    // What the summary pane last showed, kept for a change of language.
    struct SummaryRecord {
        storage::PlaylistDb::ContentCountsByType before;
        storage::PlaylistDb::ContentCountsByType after;
        storage::SyncContentDiff diff;
        qint64 elapsedMs = 0;
        bool isXtream = false;
        bool shown = false;
    };

    // One detail page laid over the browser. Records are reused, never removed.
    struct DetailOverlay {
        enum State : int { Closed = 0, Open = 1, Minimized = 2 };
        QPointer<DetailPage> page;   // child of the overlay host, which may outlive it
        QPointer<QWidget> backdrop;  // dims the host under an open page
        int state = Closed;
        bool pillMoved = false;      // dragged: the pill keeps its own place
        QPoint pillPos{-1, -1};      // last dragged place; (-1, -1) until a drag
    };

    PlaylistDetailPage(ApiClient *api, QWidget *parent = nullptr);
    ~PlaylistDetailPage() override;

    // The three steps of the start-up pre-warm, each done whole.
    void ensureBrowser();
    void prewarmDetailOverlay();
    void prewarmPlayers();
    // The first two in short parts, one a call, each answering whether a part
    // is left; any other call finishes what is left first.
    bool prewarmBrowserPart();
    bool prewarmDetailOverlayPart();
    // prewarmPlayers() in two turns: the live pane's player, then the first
    // detail overlay's.
    void prewarmLivePlayer();
    void prewarmDetailPlayer();
    void prepareBrowser();
    // Closes the open playlist; safe with none open. Keeps the pane shown.
    void reset();
    // Resets the page when that playlist is the open one, and returns once the
    // writer has let its file go (the caller deletes or rewrites it next).
    void releaseCacheBindings(const QString &publicId);
    // The widget detail overlays cover; null: the page itself.
    void setOverlayArea(QWidget *area);
    void setPrevalidatedInfo(const xtreamcodes::GeneralInformation &info);
    // The window that takes players full screen and to picture-in-picture,
    // handed once to the live pane and to every detail page; not owned.
    void setHandoverHost(player::HandoverHost *host);
    [[nodiscard]] player::HandoverHost *handoverHost() const { return m_handover; }
    void startLoad(const ApiClient::Playlist &playlist, bool apiSupport);

    [[nodiscard]] ApiClient::Playlist playlist() const;
    [[nodiscard]] bool isLoaded() const;
    [[nodiscard]] ApiClient *api() const { return m_api; }
    [[nodiscard]] app::PlaylistSession *session() const { return m_session; }
    // Whole: a browser still being built is finished first.
    [[nodiscard]] CategoryBrowserView *browser() const;
    [[nodiscard]] QWidget *overlayHost() const { return m_overlayHost ? m_overlayHost.data() : const_cast<PlaylistDetailPage *>(this); }
    [[nodiscard]] PageState state() const { return m_state; }
    [[nodiscard]] bool isSilentSyncActive() const { return m_silentSyncActive; }
    [[nodiscard]] const SummaryRecord &summary() const { return m_summary; }
    [[nodiscard]] QWidget *currentPane() const;
    [[nodiscard]] QStackedWidget *paneStack() const { return m_stack; }
    [[nodiscard]] QWidget *loadingPane() const { return m_loadingPane; }
    [[nodiscard]] QWidget *errorPane() const { return m_errorPane; }
    [[nodiscard]] QWidget *summaryPane() const { return m_summaryPane; }
    [[nodiscard]] ProgressBar *progressBar() const { return m_progress; }
    [[nodiscard]] QString loadingTitle() const;
    [[nodiscard]] QString loadingSubtitle() const;
    [[nodiscard]] QString playlistLine() const;
    [[nodiscard]] QString errorMessage() const;
    [[nodiscard]] QLabel *technicalLabel() const { return m_technical; }
    [[nodiscard]] Button *retryButton() const { return m_retry; }
    [[nodiscard]] QWidget *updateNotice() const { return m_updateNotice; }
    [[nodiscard]] Button *continueButton() const { return m_continue; }
    [[nodiscard]] QLabel *changeSentence() const { return m_sentence; }
    [[nodiscard]] Link *viewDetailsLink() const { return m_viewDetails; }
    [[nodiscard]] Text *summaryNote() const { return m_note; }
    [[nodiscard]] Text *elapsedText() const { return m_elapsed; }
    [[nodiscard]] QVBoxLayout *summaryRows() const { return m_rows; }
    [[nodiscard]] bool isParseTickerActive() const { return m_parseTicker.isActive(); }

    // Playback routing: what the browser's signals reach.
    void onContentSelected(const storage::ContentRow &row);
    void playLive(const storage::ContentRow &row);
    void onTimeshiftSeekRequested(qlonglong targetUtcSec);
    void onCatchupRequested(const storage::ContentRow &channel, qlonglong startUtc);
    void onGoLiveRequested();
    void onMultiScreenRequested(const storage::ContentRow &row);
    void onStreamInfoRequested(const storage::ContentRow &row);
    // The live channel archive seeks and the return to live use.
    [[nodiscard]] const storage::ContentRow &liveRow() const { return m_liveRow; }

    // Seconds to add to a UTC instant to get the panel's wall clock: from
    // timestamp_now to time_now when both are valid, else the offset of its
    // time zone at nowUtc (0 for an unknown zone), else 0.
    [[nodiscard]] static qint64 serverOffsetSeconds(const xtreamcodes::ServerInfo &info, const QDateTime &nowUtc);
    // Archive length asked of the panel: the minutes back to the target plus
    // four hours, so the archive plays on past the present.
    [[nodiscard]] static qint64 timeshiftDurationMinutes(qint64 nowUtcSec, qint64 targetUtcSec);

    // Detail overlays, in the overlay host's coordinates.
    DetailOverlay *acquireOverlay();
    void showOverlay(DetailOverlay *overlay);
    void minimizeOverlay(DetailOverlay *overlay);
    void restoreOverlay(DetailOverlay *overlay);
    void closeOverlay(DetailOverlay *overlay);
    void closeAllOverlays();
    void layoutOverlays();
    // Pill number index, stacked upward from the page's lower right corner.
    [[nodiscard]] QRect pillRect(int index) const;
    [[nodiscard]] QRect overlayRect() const;
    [[nodiscard]] QList<DetailOverlay *> overlays() const;

    // The sentence of a panel summary ("Since the last update, ...").
    [[nodiscard]] static QString describeChanges(const storage::SyncContentDiff &diff);

signals:
    void backToListRequested();
    void allTabsBrowsed();
    void loadSettled();
    void syncStarted();
    void silentSyncActiveChanged(bool active);
    void logoutRequested();
    void pipDismissRequested(player::Player *player);
    void pipDismissExceptRequested(player::Player *keep);

protected:
    // The panel's archive address; a seam for tests of a client that throws.
    [[nodiscard]] virtual QString timeshiftAddress(const xtreamcodes::Client &client, int streamId,
                                                   const QDateTime &start, qint64 durationMinutes,
                                                   qint64 serverOffsetSec) const;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void connectSession();
    void createBrowser(bool inParts);
    QWidget *buildLoadingPane();
    QWidget *buildErrorPane();
    QWidget *buildUpdateNotice();
    [[nodiscard]] static QString savedCatalogueText(qint64 savedAtMs);
    QWidget *buildSummaryPane();
    QWidget *buildSummaryRow(const QString &iconPath, const QString &title, const QString &totalText,
                             const storage::SyncTypeDiff &diff);
    void retranslate();
    void setState(PageState state);
    void settle();
    void setPlaylistLine(const QString &name);
    void setIndeterminate(const QString &subtitle);
    void setDeterminate(int current, int total, const QString &subtitle);
    void onParseTick();
    void onReadyToBrowse();
    void onFailed(const QString &message, const QString &technical);
    void onUpdateFailed(const QString &message, const QString &technical, qlonglong savedAtMs);
    void onSilentSyncFinished(const storage::SyncContentDiff &diff);
    void onRetryClicked();
    void onAccountEpgConfigChanged();
    void showSummary(const storage::PlaylistDb::ContentCountsByType &before,
                     const storage::PlaylistDb::ContentCountsByType &after, const storage::SyncContentDiff &diff,
                     qint64 elapsedMs, bool isXtream);
    void onViewDetailsClicked();
    // The row's live address; empty after the failure's log line and toast.
    [[nodiscard]] QString liveAddress(const storage::ContentRow &row, const char *failureLog);
    // A movie or series in an acquired overlay, shown.
    void openDetail(const storage::ContentRow &row);
    void buildOverlay(DetailOverlay *overlay, bool inParts = false);
    void wireOverlayPlayer(DetailOverlay *overlay);
    void onOverlayPlaybackStarting(DetailOverlay *overlay);
    [[nodiscard]] int minimizedBefore(const DetailOverlay *overlay) const;
    [[nodiscard]] static int segmentTypeOf(const DetailOverlay *overlay);
    [[nodiscard]] int guideShiftHours() const;

    app::PlaylistSession *m_session = nullptr;
    ApiClient *m_api = nullptr; // not owned
    QPointer<QWidget> m_overlayHost;
    storage::ContentRow m_liveRow;
    // The guide programme a catch-up replays; archive seeks inside it keep it.
    std::optional<storage::EpgProgrammeRow> m_catchupProgramme;
    std::vector<std::unique_ptr<DetailOverlay>> m_overlays;
    PageState m_state = PageState::Loading;
    bool m_settled = false;
    bool m_silentSyncActive = false;
    QTimer m_parseTicker;
    qint64 m_parseBytes = 0; // announced by parseStarted
    CategoryBrowserView *m_browser = nullptr;
    player::HandoverHost *m_handover = nullptr; // not owned
    QWidget *m_contentColumn = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_loadingPane = nullptr;
    QWidget *m_errorPane = nullptr;
    QWidget *m_summaryPane = nullptr;
    SummaryRecord m_summary;

    // Loading pane.
    Text *m_loadingTitle = nullptr;
    ProgressBar *m_progress = nullptr;
    QLabel *m_subtitle = nullptr;
    Button *m_cancel = nullptr;
    QLabel *m_playlistLine = nullptr;
    // Error pane.
    Text *m_errorHeadline = nullptr;
    Text *m_message = nullptr;
    QLabel *m_technical = nullptr;
    QPushButton *m_back = nullptr;
    Button *m_retry = nullptr;
    QWidget *m_updateNotice = nullptr; // over the stored catalogue after a failed update
    Text *m_noticeMessage = nullptr;
    Text *m_noticeSaved = nullptr;
    Button *m_noticeRetry = nullptr;
    Button *m_noticeDismiss = nullptr;
    qint64 m_noticeSavedAtMs = 0;
    Link *m_logs = nullptr;
    // Summary pane.
    Text *m_summaryTitle = nullptr;
    Text *m_elapsed = nullptr;
    QVBoxLayout *m_rows = nullptr;
    QLabel *m_sentence = nullptr;
    Link *m_viewDetails = nullptr;
    Text *m_note = nullptr;
    Button *m_continue = nullptr;
};

} // namespace ovui
