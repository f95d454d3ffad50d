/*
 * Turns the signals of a playlist session into what the user sees: a loading pane, an error pane,
 * a summary or the content browser, in one stack under a notice for failed updates. startLoad()
 * opens the session, connectSession() ties its signals to handlers, and setState() swaps the pane.
 * The browser is made late, whole or in parts, so handlers either test m_browser or build it
 * first. settle() and the syncStarting handler share m_settled, which lets one of their two
 * signals out per load. Leaving the page runs reset(), unless the hide is a passing one.
 */
#include "ovui/browse/playlistdetailpage.h"

#include "app/playlistsession.h"
#include "guide/epgmanager.h"
#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/browse/categorybrowserview.h"
#include "ovui/browse/pagehost.h"
#include "ovui/browse/private/paneparts.h"
#include "player/player.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/metrics.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "player/engines/trackdelaystore.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLocale>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace ovui {

using paneparts::centredRow;
using paneparts::tintedIconLabel;

PlaylistDetailPage::PlaylistDetailPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    // About twelve refreshes a second, enough for a subtitle that counts tenths of a second.
    m_parseTicker.setInterval(80);
    m_session = new app::PlaylistSession(api, this);
    // The handlers use widgets made further down, so they count on no session signal arriving
    // before the constructor ends.
    connectSession();
    connect(&m_parseTicker, &QTimer::timeout, this, &PlaylistDetailPage::onParseTick);

    setObjectName(QStringLiteral("PlaylistDetailPage"));
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#PlaylistDetailPage { background: %1; }").arg(theme::palette().background);
    });
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    m_contentColumn = new QWidget(this);
    m_contentColumn->setObjectName(QStringLiteral("PlaylistContentColumn"));
    m_contentLayout = new QVBoxLayout(m_contentColumn);
    m_contentLayout->setContentsMargins(16, 0, 16, 20);
    m_contentLayout->setSpacing(20);
    // The notice sits outside the stack, so it can stay above whichever pane is current.
    m_updateNotice = buildUpdateNotice();
    m_contentLayout->addWidget(m_updateNotice);
    m_stack = new QStackedWidget(m_contentColumn);
    m_contentLayout->addWidget(m_stack, 1);
    root->addWidget(m_contentColumn, 1);

    m_loadingPane = buildLoadingPane();
    m_errorPane = buildErrorPane();
    m_summaryPane = buildSummaryPane();
    m_stack->addWidget(m_loadingPane);
    m_stack->addWidget(m_errorPane);
    m_stack->addWidget(m_summaryPane);
    // Writes to widgets of every pane, so it has to follow the last build call.
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

PlaylistDetailPage::~PlaylistDetailPage() = default;

void PlaylistDetailPage::connectSession()
{
    using S = app::PlaylistSession;
    // A new load clears what the last one left behind. The silent sync flag matters most: if it
    // stayed set, onFailed() would take a failure of this load for a quiet one and leave the
    // loading pane up.
    connect(m_session, &S::loadStarted, this, [this] {
        m_settled = false;
        if (m_silentSyncActive) {
            m_silentSyncActive = false;
            emit silentSyncActiveChanged(false);
        }
        m_updateNotice->hide();
        setState(PageState::Loading);
        if (m_browser)
            m_browser->setGuideShiftHours(guideShiftHours());
    });
    connect(m_session, &S::phaseTitleChanged, this, [this](const QString &title) { m_loadingTitle->setText(title); });
    connect(m_session, qOverload<const QString &>(&S::progressIndeterminate), this,
            [this](const QString &subtitle) { setIndeterminate(subtitle); });
    connect(m_session, &S::progressDeterminate, this, &PlaylistDetailPage::setDeterminate);
    connect(m_session, &S::syncProgress, this, [this](const QString &, int current, int total) {
        // Without a usable total the bar and subtitle keep their last values, and the division
        // below is never by zero.
        if (total <= 0)
            return;
        // 1234 of 5000 gives 24.68, shown as 25. Working in double also keeps current * 100 from
        // overflowing an int.
        const int percent = int(std::lround(double(current) * 100.0 / double(total)));
        setDeterminate(current, total,
                       QStringLiteral("%1 / %2  ·  %3%")
                           .arg(human::formatCount(current), human::formatCount(total))
                           .arg(percent));
    });
    connect(m_session, &S::workerPhaseChanged, this, [this](const QString &title) {
        m_loadingTitle->setText(title);
        setIndeterminate(QString());
    });
    // The size is announced once and kept, because onParseTick() writes it into the subtitle again
    // at each tick.
    connect(m_session, &S::parseStarted, this, [this](qlonglong bytes) {
        m_parseBytes = bytes;
        m_parseTicker.start();
    });
    connect(m_session, &S::parseFinished, this, [this] { m_parseTicker.stop(); });
    // Marks the load settled without emitting loadSettled, so a later settle() stays silent. If
    // the load has already settled, syncStarted is held back instead.
    connect(m_session, &S::syncStarting, this, [this] {
        if (m_settled)
            return;
        m_settled = true;
        emit syncStarted();
    });
    connect(m_session, &S::readyToBrowse, this, &PlaylistDetailPage::onReadyToBrowse);
    connect(m_session, &S::finished, this,
            [this](const storage::PlaylistDb::ContentCountsByType &before,
                   const storage::PlaylistDb::ContentCountsByType &after, const storage::SyncContentDiff &diff,
                   qlonglong elapsedMs, bool isXtreamKind, const QString &) {
                showSummary(before, after, diff, elapsedMs, isXtreamKind);
                // The catalogue is complete: the tabs' column reads start on the
                // reader while the summary is read, so leaving it reads no cold file here.
                if (storage::PlaylistDb *db = m_session->store())
                    db->warmCategoryReads();
            });
    connect(m_session, &S::failed, this, &PlaylistDetailPage::onFailed);
    connect(m_session, &S::updateFailed, this, &PlaylistDetailPage::onUpdateFailed);
    // While this flag is set, onFailed() only logs and keeps the current pane. It is cleared by
    // the end of the sync, by its failure or by the next load.
    connect(m_session, &S::silentSyncStarted, this, [this] {
        m_silentSyncActive = true;
        emit silentSyncActiveChanged(true);
    });
    connect(m_session, &S::silentSyncFinished, this, &PlaylistDetailPage::onSilentSyncFinished);
    connect(m_session, &S::epgChanged, this, [this](bool changed) {
        // Nothing is refreshed without a browser or an open store. A browser made later gets the
        // guide manager and the store from onReadyToBrowse().
        if (changed && m_browser && m_session->store() && m_session->store()->isOpen()) {
            m_browser->refreshLiveEpg();
            // The guide's commit made the kept column answers stale.
            m_session->store()->warmCategoryReads();
        }
    });
}

QWidget *PlaylistDetailPage::buildLoadingPane()
{
    auto *pane = new QWidget(m_stack);
    pane->setObjectName(QStringLiteral("PlaylistLoadingPane"));
    auto *col = new QVBoxLayout(pane);
    col->setContentsMargins(32, 0, 32, 0);
    col->setSpacing(0);
    // This stretch and its equal below the button centre the block in the space above the divider
    // and the playlist line, which stay at the bottom.
    col->addStretch(1);
    m_loadingTitle = new Text(QString(), Text::TitleSmall, pane);
    m_loadingTitle->setTextFormat(Qt::PlainText);
    col->addWidget(m_loadingTitle, 0, Qt::AlignHCenter);
    col->addSpacing(16);
    m_progress = new ProgressBar(pane);
    m_progress->setBarHeight(4);
    m_progress->setFixedWidth(360);
    m_progress->setIndeterminate(true);
    col->addLayout(centredRow(m_progress));
    col->addSpacing(12);
    m_subtitle = new QLabel(pane);
    m_subtitle->setTextFormat(Qt::PlainText);
    m_subtitle->setAlignment(Qt::AlignCenter);
    // Holds the line's height when the subtitle is empty, as it is after workerPhaseChanged, so
    // the button below does not jump.
    m_subtitle->setMinimumHeight(18);
    m_subtitle->setMinimumWidth(360);
    m_subtitle->setFont(typography::semibold12Tabular());
    theme::bindStyleSheet(m_subtitle, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textMuted);
    });
    col->addWidget(m_subtitle, 0, Qt::AlignHCenter);
    col->addSpacing(16);
    m_cancel = new Button(QString(), Button::Outlined, Button::Small, pane);
    m_cancel->setObjectName(QStringLiteral("PlaylistLoadingCancel"));
    // The click asks the owner to leave the page and does not touch the session itself. That is
    // done by reset(), which hideEvent() calls once the page is no longer the current one.
    connect(m_cancel, &QPushButton::clicked, this, &PlaylistDetailPage::backToListRequested);
    col->addWidget(m_cancel, 0, Qt::AlignHCenter);
    col->addStretch(1);
    auto *divider = new Divider(pane);
    divider->setFixedWidth(40);
    divider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    col->addLayout(centredRow(divider));
    col->addSpacing(12);
    m_playlistLine = new QLabel(pane);
    m_playlistLine->setTextFormat(Qt::RichText); // the name is escaped in setPlaylistLine
    m_playlistLine->setAlignment(Qt::AlignCenter);
    m_playlistLine->setFont(typography::regular15());
    m_playlistLine->setStyleSheet(QStringLiteral("QLabel { }"));
    col->addWidget(m_playlistLine);
    col->addSpacing(24);
    return pane;
}

// Built hidden and filled by onUpdateFailed(). It goes away when dismissed or when the next load
// starts.
QWidget *PlaylistDetailPage::buildUpdateNotice()
{
    auto *notice = new QFrame(m_contentColumn);
    notice->setObjectName(QStringLiteral("PlaylistUpdateNotice"));
    notice->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(notice, [] {
        const theme::Palette &p = theme::palette();
        // The selector names the object because QLabel is a QFrame too: a bare QFrame rule would
        // draw the border and background around the labels inside as well.
        return QStringLiteral("QFrame#PlaylistUpdateNotice { background: %1; border: 1px solid %2; border-radius: %3px; }")
            .arg(p.warningSoft, p.warningBorder)
            .arg(metrics().radius.card);
    });
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(16, 10, 12, 10);
    row->setSpacing(12);
    row->addWidget(tintedIconLabel(notice, QStringLiteral(":/icons/triangle-alert.svg"), 20, 20,
                                   &theme::Palette::warningText),
                   0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    m_noticeMessage = new Text(QString(), Text::BodyStrong, notice);
    m_noticeMessage->setObjectName(QStringLiteral("PlaylistUpdateNoticeMessage"));
    m_noticeMessage->setTextFormat(Qt::PlainText);
    m_noticeMessage->setWordWrap(true);
    texts->addWidget(m_noticeMessage);
    m_noticeSaved = new Text(QString(), Text::BodySmall, Text::Muted, notice);
    m_noticeSaved->setObjectName(QStringLiteral("PlaylistUpdateNoticeSaved"));
    m_noticeSaved->setTextFormat(Qt::PlainText);
    m_noticeSaved->setWordWrap(true);
    texts->addWidget(m_noticeSaved);
    // The texts take the spare width, which keeps the two buttons at the right edge and gives the
    // wrapped lines room.
    row->addLayout(texts, 1);
    m_noticeRetry = new Button(QString(), Button::Outlined, Button::Small, notice);
    m_noticeRetry->setObjectName(QStringLiteral("PlaylistUpdateNoticeRetry"));
    connect(m_noticeRetry, &QPushButton::clicked, this, &PlaylistDetailPage::onRetryClicked);
    row->addWidget(m_noticeRetry, 0, Qt::AlignVCenter);
    m_noticeDismiss = new Button(QString(), Button::Ghost, Button::Small, notice);
    m_noticeDismiss->setObjectName(QStringLiteral("PlaylistUpdateNoticeDismiss"));
    connect(m_noticeDismiss, &QPushButton::clicked, notice, &QWidget::hide);
    row->addWidget(m_noticeDismiss, 0, Qt::AlignVCenter);
    notice->hide();
    return notice;
}

QWidget *PlaylistDetailPage::buildErrorPane()
{
    auto *pane = new QWidget(m_stack);
    pane->setObjectName(QStringLiteral("PlaylistErrorPane"));
    QVBoxLayout *col = paneparts::centredColumn(pane, 460);
    // centredColumn() returns the layout alone. Its parent widget is the column, which has to be
    // the parent of the widgets below for them to keep to its width.
    QWidget *column = col->parentWidget();
    col->addWidget(tintedIconLabel(column, QStringLiteral(":/icons/triangle-alert.svg"), 56, 56,
                                   &theme::Palette::dangerText),
                   0, Qt::AlignHCenter);
    col->addSpacing(16);
    m_errorHeadline = new Text(QString(), Text::HeadlineSmall, column);
    m_errorHeadline->setAlignment(Qt::AlignCenter);
    col->addWidget(m_errorHeadline);
    col->addSpacing(12);
    m_message = new Text(QString(), Text::BodyLarge, Text::Muted, column);
    m_message->setObjectName(QStringLiteral("PlaylistErrorMessage"));
    m_message->setTextFormat(Qt::PlainText);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    col->addWidget(m_message);
    m_technical = new QLabel(column);
    m_technical->setObjectName(QStringLiteral("PlaylistErrorTechnical"));
    m_technical->setTextFormat(Qt::PlainText);
    m_technical->setWordWrap(true);
    m_technical->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_technical->setFont(typography::mono13());
    theme::bindStyleSheet(m_technical, [] {
        return QStringLiteral("QLabel { color: %1; }").arg(theme::palette().textSubtle);
    });
    // Stays hidden until onFailed() has a technical text to put in it.
    m_technical->hide();
    // The column's width: a row of its own between stretches gave a short
    // text the width of its longest word, one word a line.
    auto *techRow = new QVBoxLayout;
    techRow->setContentsMargins(0, 12, 0, 0);
    techRow->addWidget(m_technical);
    col->addLayout(techRow);
    col->addSpacing(24);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addStretch();
    m_back = new BackButton(QString(), column);
    m_back->setObjectName(QStringLiteral("PlaylistErrorBack"));
    connect(m_back, &QPushButton::clicked, this, &PlaylistDetailPage::backToListRequested);
    buttons->addWidget(m_back);
    m_retry = new Button(QString(), Button::Solid, Button::Small, column);
    m_retry->setObjectName(QStringLiteral("PlaylistErrorRetry"));
    m_retry->setPill(true);
    m_retry->setMinimumWidth(160);
    // The same handler serves the notice's retry button, so both reopen the playlist in the same
    // way.
    connect(m_retry, &QPushButton::clicked, this, &PlaylistDetailPage::onRetryClicked);
    buttons->addWidget(m_retry);
    buttons->addStretch();
    col->addLayout(buttons);
    col->addSpacing(16);
    m_logs = new Link(QString(), Link::Small, column);
    connect(m_logs, &QPushButton::clicked, this, [] { LogsDialog::showLogsWindow(); });
    col->addWidget(m_logs, 0, Qt::AlignHCenter);
    col->addSpacing(12);
    return pane;
}

// Runs once at the end of construction and again after each change of language. It fills the fixed
// labels and rebuilds the texts whose values were kept, namely the saved date and the summary.
void PlaylistDetailPage::retranslate()
{
    m_cancel->setText(tr("Cancel"));
    m_errorHeadline->setText(tr("Something went wrong"));
    m_back->setText(tr("Back to playlists"));
    m_retry->setText(tr("Try again"));
    m_noticeRetry->setText(tr("Try again"));
    m_noticeDismiss->setText(tr("Dismiss"));
    // Zero means no failed update has supplied a date yet, so the line stays empty rather than
    // showing a date in 1970.
    if (m_noticeSavedAtMs > 0)
        m_noticeSaved->setText(savedCatalogueText(m_noticeSavedAtMs));
    m_logs->setText(tr("Show app logs"));
    m_summaryTitle->setText(tr("Playlist updated"));
    m_viewDetails->setText(tr("View details"));
    m_continue->setText(tr("Continue"));
    if (m_summary.shown) {
        // A copy, because showSummary() takes references and m_summary is the record of what that
        // pane last showed; passing its own fields could let them change while being read.
        const SummaryRecord s = m_summary;
        // Showing the summary again can bring its pane to the front, so the state is noted first.
        // A page that was in Browsing is put back there, and settle() does nothing if the load had
        // already settled.
        const PageState state = m_state;
        showSummary(s.before, s.after, s.diff, s.elapsedMs, s.isXtream);
        if (state != PageState::Summary)
            setState(state);
    }
}

// ---- the calls of the main window ----------------------------------------------

void PlaylistDetailPage::ensureBrowser()
{
    // A browser begun by prewarmBrowserPart() may still lack parts; they are added now, so callers
    // can use it whole.
    if (m_browser)
        m_browser->completeBuild();
    else
        createBrowser(false);
}

// The first call creates the browser and later ones build one part each. For the caller, true
// means call again and false means done.
bool PlaylistDetailPage::prewarmBrowserPart()
{
    if (m_browser)
        return m_browser->buildNextPart();
    createBrowser(true);
    // Creation is refused when the content column or the stack is missing; false then stops the
    // caller from asking again.
    return m_browser != nullptr;
}

// Finishes a browser that was begun but does not create one, so the result is null until something
// else has. The const method can do this because it changes the browser and not the page's
// pointer.
CategoryBrowserView *PlaylistDetailPage::browser() const
{
    if (m_browser)
        m_browser->completeBuild();
    return m_browser;
}

void PlaylistDetailPage::createBrowser(bool inParts)
{
    // An existing browser is left alone, so its signals are connected once and a choice made there
    // is not handled twice.
    if (m_browser || !m_contentColumn || !m_stack)
        return;
    // Built on the stack itself: moving the finished tree there re-polished
    // every widget in it, most of this step's time.
    m_browser = new CategoryBrowserView(m_session->store(), m_stack,
                                        inParts ? CategoryBrowserView::Build::InParts
                                                : CategoryBrowserView::Build::Whole);
    m_stack->addWidget(m_browser);
    // The host may still be null at this point, if none has been handed to the page yet.
    m_browser->setHandoverHost(m_handover);
    using B = CategoryBrowserView;
    connect(m_browser, &B::contentSelected, this, &PlaylistDetailPage::onContentSelected);
    connect(m_browser, &B::multiScreenRequested, this, &PlaylistDetailPage::onMultiScreenRequested);
    connect(m_browser, &B::streamInfoRequested, this, &PlaylistDetailPage::onStreamInfoRequested);
    connect(m_browser, &B::allContentTabsBrowsed, this, &PlaylistDetailPage::allTabsBrowsed);
    connect(m_browser, &B::timeshiftSeekRequested, this, &PlaylistDetailPage::onTimeshiftSeekRequested);
    connect(m_browser, &B::goLiveRequested, this, &PlaylistDetailPage::onGoLiveRequested);
    connect(m_browser, &B::catchupRequested, this, &PlaylistDetailPage::onCatchupRequested);
    connect(m_browser, &B::accountEpgConfigChanged, this, &PlaylistDetailPage::onAccountEpgConfigChanged);
}

void PlaylistDetailPage::prepareBrowser()
{
    ensureBrowser();
    prewarmDetailOverlay();
}

// The browser goes first: its position is flushed before its panes are emptied and before the
// session lets go of the playlist. The browser itself is kept for the next playlist, since
// building it is costly.
void PlaylistDetailPage::reset()
{
    if (m_browser) {
        m_browser->releaseInlinePreview();
        m_browser->flushPosition();
        m_browser->resetPanes();
    }
    closeAllOverlays();
    // A load that is cut short may not reach parseFinished, so the ticker is stopped here too.
    m_parseTicker.stop();
    // The store is a shared instance and not part of the page, so its delays would otherwise
    // outlast this playlist.
    player::TrackDelayStore::instance()->clear();
    m_session->reset();
}

void PlaylistDetailPage::releaseCacheBindings(const QString &publicId)
{
    // The test for an empty id is needed: with no playlist open the session's id is empty as well,
    // and the two would match.
    if (publicId.isEmpty() || publicId != m_session->playlist().publicId)
        return;
    qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("cache bindings released publicId=%1").arg(publicId);
    // The reset has to come before the wait, since it is what tells the session to close the
    // playlist whose file is awaited.
    reset();
    m_session->waitForFileReleased();
}

// Held as a QPointer: if the area is destroyed the pointer turns null, and overlayHost() falls
// back to the page.
void PlaylistDetailPage::setOverlayArea(QWidget *area) { m_overlayHost = area; }

void PlaylistDetailPage::setPrevalidatedInfo(const xtreamcodes::GeneralInformation &info)
{
    m_session->setPrevalidatedSession(info);
}

void PlaylistDetailPage::startLoad(const ApiClient::Playlist &playlist, bool apiSupport)
{
    // Set before open(), so the loading pane already names the new playlist if loadStarted is
    // emitted during that call.
    setPlaylistLine(playlist.name);
    m_session->open(playlist, apiSupport);
}

ApiClient::Playlist PlaylistDetailPage::playlist() const { return m_session->playlist(); }

// An empty publicId stands for no open playlist, the same test that onRetryClicked() makes.
bool PlaylistDetailPage::isLoaded() const { return !m_session->playlist().publicId.isEmpty(); }

QWidget *PlaylistDetailPage::currentPane() const { return m_stack->currentWidget(); }
QString PlaylistDetailPage::loadingTitle() const { return m_loadingTitle->text(); }
QString PlaylistDetailPage::loadingSubtitle() const { return m_subtitle->text(); }
QString PlaylistDetailPage::playlistLine() const { return m_playlistLine->text(); }
QString PlaylistDetailPage::errorMessage() const { return m_message->text(); }

int PlaylistDetailPage::guideShiftHours() const
{
    const guide::EpgManager *guide = m_session->guideManager();
    // Without a guide manager the shift is 0 hours, which leaves programme times as they are.
    return guide ? guide->settings().shiftHours : 0;
}

// ---- the loading pane ----------------------------------------------------------

void PlaylistDetailPage::setPlaylistLine(const QString &name)
{
    // The label is rich text, so a name such as <b>News</b> is escaped to show its tags as typed.
    // The outer arg() fills both places in one pass, which keeps a %1 or %2 inside the name from
    // being replaced.
    m_playlistLine->setText(QStringLiteral("<span style='color:%1;'>%2</span>")
                                .arg(theme::palette().textMuted,
                                     tr("Updating your &ldquo;%1&rdquo; playlist…").arg(name.toHtmlEscaped())));
}

void PlaylistDetailPage::setIndeterminate(const QString &subtitle)
{
    m_progress->setIndeterminate(true);
    m_subtitle->setText(subtitle);
}

void PlaylistDetailPage::setDeterminate(int current, int total, const QString &subtitle)
{
    m_progress->setIndeterminate(false);
    // A total below 1 gives an empty bar instead of a division by zero; 50 of 200 gives 0.25.
    m_progress->setValue(total < 1 ? 0.0 : double(current) / double(total));
    m_subtitle->setText(subtitle);
}

void PlaylistDetailPage::onParseTick()
{
    // The time is read from the session's clock and not counted in ticks, so late or dropped ticks
    // do not make it drift. 12340 ms shows as 12.3.
    const double seconds = double(m_session->parseClock().elapsed()) / 1000.0;
    setIndeterminate(tr("Parsing %1  ·  %2s")
                         .arg(human::formatBytes(m_parseBytes))
                         .arg(seconds, 0, 'f', 1));
}

// ---- states ---------------------------------------------------------------------

void PlaylistDetailPage::settle()
{
    // Lets loadSettled out once per load; the loadStarted handler clears the flag for the next
    // one.
    if (m_settled)
        return;
    m_settled = true;
    emit loadSettled();
}

void PlaylistDetailPage::setState(PageState state)
{
    m_state = state;
    switch (state) {
    case PageState::Loading:
        // Opening texts, which stay until the session sends a phase title or progress of its own.
        m_loadingTitle->setText(tr("Connecting"));
        setIndeterminate(tr("Reaching server"));
        m_stack->setCurrentWidget(m_loadingPane);
        break;
    case PageState::Error:
        m_stack->setCurrentWidget(m_errorPane);
        settle();
        break;
    case PageState::Browsing:
        // Without a browser the old pane stays in front, but the load still settles, so whoever
        // waits for loadSettled is not left hanging.
        if (m_browser)
            m_stack->setCurrentWidget(m_browser);
        settle();
        break;
    // No settle() here: the summary belongs to a foreground synchronisation, and its syncStarting
    // has the load marked already.
    case PageState::Summary:
        m_stack->setCurrentWidget(m_summaryPane);
        break;
    }
}

// The order matters: the browser is built, given its store, guide and playlist, then moved to the
// saved position, and only then shown. Showing it sooner would put the previous playlist's setup
// on screen.
void PlaylistDetailPage::onReadyToBrowse()
{
    // Makes sure m_browser is not null, which the unguarded calls below depend on.
    ensureBrowser();
    prewarmDetailOverlay();
    const ApiClient::Playlist &pl = m_session->playlist();
    storage::PlaylistDb *db = m_session->store();
    // The store is opened here if the session has not done so, because the browser reads its
    // content from it.
    if (db && !db->isOpen() && !pl.publicId.isEmpty())
        db->open(pl.id, pl.publicId);
    m_browser->setXtreamMode(m_session->isXtreamKind());
    m_browser->setEpgManager(m_session->guideManager(), db);
    // The kind, not apiSupport: offline the provider check never runs.
    m_browser->setPlaylistContext(pl.publicId, m_session->isXtreamKind(), m_session->generalInformation(), pl.url);
    m_browser->setGuideShiftHours(guideShiftHours());
    m_browser->setPlayerSettingsScope(pl.publicId);
    // Comes after the mode, guide and context are set, so the position is restored in the playlist
    // it belongs to.
    m_browser->restorePosition(pl.id);
    setState(PageState::Browsing);
    // Waits for the event loop, so the player's warm-up does not hold up the switch to the
    // browser. With the page as context, the call is dropped if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (m_browser)
            m_browser->warmupPlayer();
    });
}

void PlaylistDetailPage::onFailed(const QString &message, const QString &technical)
{
    // The user did not ask for a silent sync and still has the cached content, so its failure is
    // logged and the error pane is not shown.
    if (m_silentSyncActive) {
        m_silentSyncActive = false;
        emit silentSyncActiveChanged(false);
        qCInfo(logger::lcPlaylists()).noquote() << QStringLiteral("silent sync failed quietly staying on cached content");
        return;
    }
    m_parseTicker.stop();
    m_message->setText(message);
    // Addresses in a reply's error text carry credentials in the path too.
    const QString tech = human::redactCredentials(technical.trimmed());
    m_technical->setText(tech);
    // The text was trimmed first, so one made of spaces alone also hides the label.
    m_technical->setVisible(!tech.isEmpty());
    setState(PageState::Error);
}

// The time is given in milliseconds since the epoch and shown in local time, in the short format
// of the application's language rather than the system's.
QString PlaylistDetailPage::savedCatalogueText(qint64 savedAtMs)
{
    const QLocale locale(i18n::currentLanguage());
    return tr("Showing the catalogue saved on %1.")
        .arg(locale.toString(QDateTime::fromMSecsSinceEpoch(savedAtMs), QLocale::ShortFormat));
}

// Leaves the state alone: the saved catalogue can still be browsed, so the failure appears in the
// notice above the current pane and not in the error pane.
void PlaylistDetailPage::onUpdateFailed(const QString &message, const QString &technical, qlonglong savedAtMs)
{
    m_parseTicker.stop();
    // Kept so that retranslate() can format the date again in another language.
    m_noticeSavedAtMs = savedAtMs;
    m_noticeMessage->setText(tr("The update failed: %1").arg(message));
    m_noticeSaved->setText(savedCatalogueText(savedAtMs));
    // Addresses in a reply's error text carry credentials in the path too.
    const QString tech = human::redactCredentials(technical.trimmed());
    // The technical text goes into the tooltip to keep the notice short; an empty one simply gives
    // no tooltip.
    m_noticeMessage->setToolTip(tech);
    m_updateNotice->show();
}

void PlaylistDetailPage::onSilentSyncFinished(const storage::SyncContentDiff &diff)
{
    // Cleared before the rest, so that slots of the signal already see the sync as over through
    // isSilentSyncActive().
    m_silentSyncActive = false;
    emit silentSyncActiveChanged(false);
    const bool changed = diff.hasChanges();
    qCInfo(logger::lcPlaylists()).noquote()
        << QStringLiteral("silent sync finished changed=%1").arg(changed ? QStringLiteral("true") : QStringLiteral("false"));
    // The tab is reloaded only when something changed and the browser is the current pane;
    // otherwise the user's place in the list is not disturbed for nothing. The toast below appears
    // in either case.
    if (changed && m_state == PageState::Browsing && m_browser)
        m_browser->reloadCurrentTab();
    Toast::show(this, changed ? tr("Playlist updated in the background") : tr("Your playlist is already up to date"),
                Toast::Info, 3000);
}

void PlaylistDetailPage::onRetryClicked()
{
    // Taken by value, so open() is not handed a reference to the session's own record while it
    // sets up the new load.
    const ApiClient::Playlist pl = m_session->playlist();
    // With no playlist open there is nothing to try again, so the user is sent back to the list.
    if (pl.publicId.isEmpty()) {
        emit backToListRequested();
        return;
    }
    setPlaylistLine(pl.name);
    m_session->open(pl, m_session->apiSupport());
}

void PlaylistDetailPage::onAccountEpgConfigChanged()
{
    guide::EpgManager *guide = m_session->guideManager();
    if (!guide)
        return;
    // The settings are read again first, because guideShiftHours() below takes the shift from
    // them. The new shift is then set before the refresh, so the redrawn guide uses it.
    guide->reloadSettings();
    if (m_browser) {
        m_browser->setGuideShiftHours(guideShiftHours());
        m_browser->refreshLiveEpg();
    }
}

// ---- hiding ---------------------------------------------------------------------

PageHost::~PageHost() = default;

// Cleanup is for a page that has really been left. Hiding to the tray, or a hide while the host
// still names this page as current, keeps the playlist open, so showing the page again needs no
// new load.
void PlaylistDetailPage::hideEvent(QHideEvent *event)
{
    // A spontaneous event comes from the window system, for example when the window is minimised,
    // and releases nothing.
    if (!event->spontaneous()) {
        // A parent that is not a PageHost gives null here, and the hide then goes on to the
        // cleanup branch.
        const PageHost *host = dynamic_cast<const PageHost *>(parentWidget());
        if (host && host->isHiddenToTray()) {
            qCDebug(logger::lcPlaylists()).noquote() << QStringLiteral("hideEvent tray hide skipping cleanup");
        } else if (host && host->currentPage() == this) {
            qCDebug(logger::lcPlaylists()).noquote()
                << QStringLiteral("hideEvent page still active in stack skipping cleanup (likely transient hide "
                                  "from child dialog or native-window setup)");
        } else {
            qCDebug(logger::lcPlaylists()).noquote()
                << QStringLiteral("hideEvent releasing resources name=\"%1\"").arg(m_session->playlist().name);
            closeAllOverlays();
            reset();
        }
    }
    QWidget::hideEvent(event);
}

void PlaylistDetailPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Overlays are placed by coordinates, so they have to be laid out again once the page has its
    // new size.
    layoutOverlays();
}


} // namespace ovui
