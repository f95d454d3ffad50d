#pragma once

// The movie or series page that opens over the content browser.
//
// Contract:
// - GUI thread only. The playlist page makes one page per detail overlay,
//   hands it the open playlist's session (setSession) and calls openMovie or
//   openSeries with the picked row. The session is not owned.
// - Every open raises the generation; panel replies, failures, deferred
//   reveals, error steps and image waits of an older generation do nothing.
//   No exception of the panel client leaves a slot: a request that throws or
//   fails ends on the error page with the client's own message.
// - The loading page stays at least 500 ms; the cover wait is capped at 900 ms.
// - Opening another item while the player sits in the page resets it to idle;
//   while the player is in another window (full screen, picture-in-picture)
//   its play continues.
// - Titles, plots and credits from the panel are shown as plain text.

#include "settings/writecheck.h"
#include "storage/records.h"
#include "xtreamcodes/records.h"

#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QPropertyAnimation;
class QStackedWidget;
class QTimer;
class QVariantAnimation;

namespace storage {
class PlaylistDb;
struct WriteAnswer;
}
namespace app {
class PlaylistSession;
}
namespace player {
class HandoverHost;
class PlaybackBadgeRow;
class Player;
struct PlaybackContext;
} // namespace player

namespace ovui {

class Button;
class DetailContentPanel;
class DetailNowPlayingPanel;
class FavoriteButton;
class GradientDivider;
class IconButton;
class NowPlayingIndicator;
class ProgressBar;
class Text;

class DetailPage : public QWidget {
    Q_OBJECT
public:
    // Which error the error page shows. Stored as an int: never renumber.
    enum PageError : int {
        NoError = 0,
        MovieUnavailable = 1, // "Movie details cannot be loaded right now."
        NotConnected = 2,     // "Not connected."
        FetchFailed = 3,      // the failure's own message
    };

    // InParts: the constructor makes the frame; buildNextPart() makes the
    // content panel, then the player and its row. The page's calls finish
    // the build first.
    enum class Build { Whole, InParts };

    explicit DetailPage(QWidget *parent = nullptr, Build build = Build::Whole);
    ~DetailPage() override;

    // Makes the next part; false once the page is whole.
    bool buildNextPart();
    void completeBuild();
    [[nodiscard]] bool isBuilt() const { return m_builtParts >= 3; }

    void setSession(app::PlaylistSession *session);
    // Where the page's player goes full screen and to picture-in-picture; not owned.
    void setHandoverHost(player::HandoverHost *host) { m_handover = host; }
    void openMovie(const storage::ContentRow &row);
    void openSeries(const storage::ContentRow &row);
    // Compact mode: the page shrinks to a pill, the hosted player keeps its sound.
    void setMinimized(bool on);
    // Stops the inline play; the host calls it when it takes the overlay down.
    void stopPlayback();
    // Re-fits the hosted player; the main window calls it when the player
    // comes back from full screen or picture-in-picture.
    void fitInlinePlayer();

    // The inline player's size for the host width and the height left to it
    // after the rows below; with the episode panel of panelHeight under it.
    [[nodiscard]] static QSize inlinePlayerSize(int hostWidth, int roomHeight);
    [[nodiscard]] static QSize inlinePlayerSizeWithPanel(QSize base, int hostWidth, int roomHeight, int panelHeight);

    [[nodiscard]] player::Player *player() const { return m_player; }
    [[nodiscard]] int mode() const { return m_mode; } // 0 movie, 1 series

    // Read-only views for the host and tests.
    [[nodiscard]] bool isMinimized() const { return m_minimized; }
    [[nodiscard]] PageError pageError() const { return m_pageError; }
    [[nodiscard]] quint64 generation() const { return m_generation; }
    [[nodiscard]] DetailContentPanel *contentPanel() const { return m_contentPanel; }
    [[nodiscard]] QStackedWidget *stack() const { return m_stack; }
    [[nodiscard]] QWidget *loadingPage() const { return m_loadingPage; }
    [[nodiscard]] QWidget *errorPage() const { return m_errorPage; }
    [[nodiscard]] QWidget *contentPage() const { return m_contentPage; }
    [[nodiscard]] QWidget *playerHost() const { return m_playerHost; }
    [[nodiscard]] QString errorText() const;
    [[nodiscard]] QString trailer() const { return m_trailer; }
    [[nodiscard]] QString contentType() const { return m_contentType; }
    [[nodiscard]] int contentId() const { return m_contentId; }
    [[nodiscard]] int contentSeriesId() const { return m_contentSeriesId; }
    [[nodiscard]] int currentEpisodeId() const { return m_currentEpisodeId; }
    [[nodiscard]] const storage::ContentRow &nowPlayingRow() const { return m_nowPlayingRow; }
    [[nodiscard]] QString nowPlayingKey() const { return m_nowPlayingKey; }
    [[nodiscard]] QString nowPlayingTitle() const { return m_nowPlayingTitle; }
    [[nodiscard]] bool isHistoryRecorded() const { return m_historyRecorded; }
    [[nodiscard]] qint64 movieDurationSecs() const { return m_movieDurationSecs; }
    [[nodiscard]] const QImage &backdrop() const { return m_backdrop; }
    [[nodiscard]] const QImage &cover() const { return m_cover; }
    [[nodiscard]] QTimer *progressTimer() const { return m_progressTimer; }
    [[nodiscard]] Button *trailerButton() const { return m_trailerButton; }
    [[nodiscard]] FavoriteButton *favoriteButton() const { return m_favoriteButton; }
    [[nodiscard]] IconButton *clearHistoryButton() const { return m_clearHistoryButton; }
    [[nodiscard]] IconButton *sleepButton() const { return m_sleepButton; }
    [[nodiscard]] IconButton *scenePreviewButton() const { return m_scenePreviewButton; }
    [[nodiscard]] IconButton *streamInfoButton() const { return m_streamInfoButton; }
    [[nodiscard]] IconButton *backButton() const { return m_backButton; }
    [[nodiscard]] IconButton *closeButton() const { return m_closeButton; }
    [[nodiscard]] QWidget *compactHeader() const { return m_compactHeader; }

signals:
    void backRequested();
    void minimizeRequested();
    void restoreRequested();
    void pillMoved();
    void playbackStarting();
    void favoritesChanged();
    // A page built in parts is whole: its player exists from now on.
    void partsBuilt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Construction and opening (detailpage.cpp, detailpage_loading.cpp)
    void buildChrome();
    void buildContentPanel();
    void finishBuild();
    void buildTopBar(QLayout *pageLayout);
    void buildStack();
    void buildPlayerHost();
    void buildActionRow(QLayout *hostLayout);
    void connectParts();
    void showErrorState(const QString &text);
    void showStaticError(PageError kind);
    void revealWhenCoverReady(quint64 generation, const QString &coverUrl);
    void reveal(quint64 generation);
    void prepareForOpen(const storage::ContentRow &row, int mode);
    void applyMovieDetails(quint64 generation, const xtreamcodes::VodInfo &details);
    void applySeriesDetails(quint64 generation, const xtreamcodes::SeriesInfo &details);
    void handleFetchFailure(quint64 generation, const QString &message);
    void runAfterLoadingMinimum(quint64 generation, std::function<void()> step);
    void buildSeasonModel();
    void loadSeriesProgress();
    void refreshActionButtons();
    void loadCover(const QString &url);
    void loadBackdrop(const QString &url);
    // The cached image of the kind now (null when missing), then the fetched one once it arrives.
    void loadImage(const QString &url, int kind, QMetaObject::Connection &wait,
                   const std::function<void(const QImage &)> &apply);
    // The warning line and toast of a row whose stream address cannot be built.
    void warnNoAddress(const char *what, const QString &name);
    void applyMovieBackdrop(const xtreamcodes::VodInfo &details);
    void applySeriesBackdrop(const xtreamcodes::SeriesInfo &details);
    void fadeInContent();
    void clearContentFade();
    void applyPageStyle();
    void retranslate();
    void setTrailer(const QString &text);
    [[nodiscard]] QString publicId() const;
    [[nodiscard]] bool isPlayerHosted() const;

    // Playback, resume and progress (detailpage_playback.cpp)
    void playMovie(double startSecs, bool autoResume);
    void playEpisode(const xtreamcodes::Episode &episode, bool fromStart);
    void playCurrent();
    void replayCurrent();
    void playEpisodeById(int episodeId);
    void beginPlayback(const player::PlaybackContext &request);
    void tickProgress();
    void handleUserSeek(double positionSec);
    // Queues the position, shown at once; a refusal puts the bar back.
    void saveProgress(storage::PlaylistDb &store, qint64 positionSecs, qint64 durationSecs);
    void showProgressRefused(const storage::WriteAnswer &answer, const QString &type, int id);
    void forgetProgress();
    void updateProgressDisplay(qint64 positionSecs, qint64 durationSecs);
    void handlePlaybackStateChanged(int state);
    [[nodiscard]] double resumePositionFor(const QString &type, int id) const;

    // Close question and action row (detailpage_actions.cpp)
    void requestClose();
    void clearWatchHistory();
    void toggleFavorite();
    void refreshSleepButton();
    void openSleepTimerMenu();
    void handleSleepTimerFired();
    void openScenePreviewMenu();
    void runScenePreview(int count);
    void openStreamInfo();
    void openTrailer();
    void positionTrailerButton();
    void updateTrailerIcon();

    // Compact mode and the minimise button (detailpage_compact.cpp)
    void buildCompactHeader(QLayout *pageLayout);
    void updateCompactIndicator();
    void updateCompactProgress();
    void updateCompactPoster();
    void showMinimizeButton();
    void hideMinimizeButton();
    [[nodiscard]] bool compactHeaderEvent(QEvent *event);

    PageError m_pageError = NoError;
    QWidget *m_topBar = nullptr;
    QWidget *m_minimizeHolder = nullptr;
    IconButton *m_minimizeButton = nullptr;
    IconButton *m_closeButton = nullptr;
    IconButton *m_backButton = nullptr;
    QWidget *m_compactHeader = nullptr;
    Text *m_compactTitle = nullptr;
    Text *m_compactSubtitle = nullptr;
    ProgressBar *m_compactProgress = nullptr;
    QTimer *m_compactTimer = nullptr;
    NowPlayingIndicator *m_compactIndicator = nullptr;
    QLabel *m_compactPoster = nullptr;
    QImage m_backdrop;
    QImage m_cover;
    bool m_minimized = false;
    bool m_dragging = false;
    QPoint m_dragStartPos;
    QPoint m_dragStartGlobal;
    Text *m_loadingLabel = nullptr;
    std::optional<xtreamcodes::SeriesInfo> m_seriesInfo;
    app::PlaylistSession *m_session = nullptr;
    int m_mode = 0;
    QWidget *m_playerHost = nullptr;
    player::Player *m_player = nullptr;
    player::HandoverHost *m_handover = nullptr; // not owned
    GradientDivider *m_divider = nullptr;
    player::PlaybackBadgeRow *m_badgeRow = nullptr;
    QString m_nowPlayingKey;
    QString m_nowPlayingTitle;
    DetailNowPlayingPanel *m_nowPlayingPanel = nullptr; // placed by the series work; null until then
    FavoriteButton *m_favoriteButton = nullptr;
    IconButton *m_clearHistoryButton = nullptr;
    IconButton *m_sleepButton = nullptr;
    IconButton *m_scenePreviewButton = nullptr;
    IconButton *m_streamInfoButton = nullptr;
    Button *m_trailerButton = nullptr;
    QString m_trailer;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_loadingPage = nullptr;
    QWidget *m_errorPage = nullptr;
    Text *m_errorLabel = nullptr;
    DetailContentPanel *m_contentPanel = nullptr;
    QWidget *m_contentPage = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
    int m_builtParts = 0; // the content panel, its series side, the player and the wiring
    quint64 m_generation = 0;
    QElapsedTimer m_loadingClock;
    QMetaObject::Connection m_backdropConnection;
    QMetaObject::Connection m_coverConnection;
    int m_currentEpisodeId = 0;
    QHash<int, xtreamcodes::Episode> m_episodesById;
    QHash<int, QString> m_seasonNameByEpisodeId;
    QTimer *m_progressTimer = nullptr;
    QString m_contentType; // "movie" or "episode" while something plays
    int m_contentId = 0;
    int m_contentSeriesId = 0;
    storage::ContentRow m_nowPlayingRow;
    bool m_historyRecorded = false;
    bool m_progressRefusalShown = false; // this play's refused watch position was told
    iptv::RefusalRun m_historyRefusals; // history entries refused: told once for a run
    qint64 m_movieDurationSecs = 0;
    qint64 m_savedPositionSecs = 0;
    qint64 m_savedDurationSecs = 0;
    bool m_minimizeButtonShown = false;
    QPropertyAnimation *m_minimizeFade = nullptr;
    QVariantAnimation *m_minimizeSlide = nullptr;
    QGraphicsOpacityEffect *m_contentOpacity = nullptr;
    QPropertyAnimation *m_contentFade = nullptr;
};

} // namespace ovui
