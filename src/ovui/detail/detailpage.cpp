/*
 * Builds the detail page's widgets, wires them together and handles its painting, key presses,
 * resizes and language changes. The constructor makes the frame with the loading page in front;
 * three further steps add the content panel, its series side, and then the player host with the
 * timers and connections. The order matters, because the last step lays the player host beside the
 * content panel and connects to widgets from the earlier steps. Signals from the player, the
 * timers and the buttons lead to the page's playback and action methods, and a resize of the
 * player host re-fits the player and moves the trailer button.
 */
#include "ovui/detail/nowplayingpanel.h"
#include "ovui/detail/detailpage.h"

#include "app/playlistsession.h"
#include "app/sleeptimer.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/detail/detailcontentpanel.h"
#include "ovui/kit/button.h"
#include "ovui/kit/gradientdivider.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "player/handoverhost.h"
#include "player/playbackbadgerow.h"
#include "player/player.h"
#include "player/playertimers.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

// Handed to the buttons as a function rather than as a colour, so each call reads the palette in
// force at that moment.
QColor mutedColour()
{
    return theme::parseColor(theme::palette().textMuted);
}

IconButton *topBarButton(const QString &icon, int iconSize, QWidget *parent)
{
    auto *b = new IconButton(parent);
    b->setVariant(IconButton::Ghost);
    b->setButtonSize(36);
    b->setSvgIcon(icon, iconSize, mutedColour);
    return b;
}

IconButton *actionButton(const QString &icon, QWidget *parent)
{
    auto *b = new IconButton(parent);
    b->setVariant(IconButton::Bare);
    b->setButtonSize(36);
    // An empty name leaves the button without an icon; the sleep button is made this way.
    if (!icon.isEmpty())
        b->setSvgIcon(icon, 22, mutedColour);
    // Action buttons start disabled, since no item is open while the page is being built.
    b->setEnabled(false);
    return b;
}

} // namespace

DetailPage::DetailPage(QWidget *parent, Build build)
    : QWidget(parent)
{
    buildChrome();
    if (build == Build::Whole)
        completeBuild();
}

void DetailPage::completeBuild()
{
    // The work happens in the condition. On a page that is already whole the first call returns
    // false, so calling this again does no harm.
    while (buildNextPart()) {
    }
}

bool DetailPage::buildNextPart()
{
    if (isBuilt())
        return false;
    // m_builtParts counts the finished steps and so selects the next one: 0 makes the content
    // panel, 1 its series side, 2 the rest. The first two calls return true; the third builds the
    // last part and returns false, as does any later call.
    if (m_builtParts == 0)
        buildContentPanel();
    else if (m_builtParts == 1)
        m_contentPanel->buildSeriesPanel();
    else
        finishBuild();
    ++m_builtParts;
    return !isBuilt();
}

DetailPage::~DetailPage() = default;

void DetailPage::buildChrome()
{
    setObjectName(u"DetailPage"_s);
    setAttribute(Qt::WA_StyledBackground, true);
    // Lets the page take the keyboard focus that showEvent asks for, which keyPressEvent relies on
    // for Escape and F.
    setFocusPolicy(Qt::StrongFocus);
    applyPageStyle();
    theme::onAppearanceChanged(this, [this] {
        applyPageStyle();
        updateTrailerIcon();
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->setSpacing(0);
    buildTopBar(layout);
    buildCompactHeader(layout);
    // Only creates the stack; unlike the two builders above it, it does not add its widget to the
    // page layout, so that is done on the next line.
    buildStack();
    layout->addWidget(m_stack, 1);
    m_stack->setCurrentWidget(m_loadingPage);
}

void DetailPage::finishBuild()
{
    buildPlayerHost();
    // The content panel is already in this layout, so the host comes second; both have stretch 1
    // and share the spare width equally.
    m_contentLayout->addWidget(m_playerHost, 1);

    // Belongs to the content page but to no layout, so it has to be placed by hand:
    // positionTrailerButton is called again after a resize, a show or a change of language.
    m_trailerButton = new Button(QString(), Button::Tonal, Button::Small, m_contentPage);
    m_trailerButton->setObjectName(u"DetailTrailerButton"_s);
    m_trailerButton->setPill(true);
    m_trailerButton->setFont(typography::semibold13());
    m_trailerButton->setIconSize(QSize(16, 16));
    updateTrailerIcon();
    m_trailerButton->hide();

    // Both timers are only configured here, not started, and must exist before connectParts
    // connects to them.
    m_compactTimer = new QTimer(this);
    m_compactTimer->setInterval(1000);
    m_progressTimer = new QTimer(this);
    m_progressTimer->setInterval(player::timerInterval(5000));
    connectParts();

    refreshSleepButton();
    retranslate();
    // Registered only in this last step, because retranslate uses the trailer button, the action
    // buttons and the now-playing panel without null checks. Until then a page built in parts has
    // an empty loading label.
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // With Build::Whole this is emitted inside the constructor, before the creator can connect to
    // it; only a page built in parts can announce its player this way.
    emit partsBuilt();
}

void DetailPage::buildTopBar(QLayout *pageLayout)
{
    m_topBar = new QWidget(this);
    auto *bar = new QHBoxLayout(m_topBar);
    bar->setContentsMargins(0, 0, 0, 8);
    bar->setSpacing(4);
    m_backButton = topBarButton(u":/icons/chevron-left.svg"_s, 22, m_topBar);
    bar->addWidget(m_backButton, 0, Qt::AlignVCenter);
    bar->addStretch();
    // The holder starts hidden with no height and clips its child. The button is placed with
    // move() instead of a layout, so the holder's height can change without squeezing the button.
    m_minimizeHolder = new QWidget(m_topBar);
    m_minimizeHolder->setFixedWidth(36);
    m_minimizeHolder->setFixedHeight(0);
    m_minimizeHolder->hide();
    m_minimizeButton = topBarButton(u":/icons/chevron-down.svg"_s, 26, m_minimizeHolder);
    m_minimizeButton->move(0, 0);
    bar->addWidget(m_minimizeHolder, 0, Qt::AlignTop);
    m_closeButton = topBarButton(u":/icons/x.svg"_s, 22, m_topBar);
    bar->addWidget(m_closeButton, 0, Qt::AlignVCenter);
    pageLayout->addWidget(m_topBar);
}

void DetailPage::buildStack()
{
    m_stack = new QStackedWidget(this);
    m_stack->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_loadingPage = new QWidget(m_stack);
    m_loadingPage->setObjectName(u"DetailLoadingPage"_s);
    auto *loading = new QVBoxLayout(m_loadingPage);
    loading->setContentsMargins(0, 0, 0, 0);
    loading->addStretch();
    auto *bar = new ProgressBar(m_loadingPage);
    bar->setFixedWidth(240);
    loading->addWidget(bar, 0, Qt::AlignHCenter);
    loading->addSpacing(16);
    m_loadingLabel = new Text(QString(), Text::Body, Text::Muted, m_loadingPage);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    loading->addWidget(m_loadingLabel);
    loading->addStretch();

    m_errorPage = new QWidget(m_stack);
    m_errorPage->setObjectName(u"DetailErrorPage"_s);
    auto *error = new QVBoxLayout(m_errorPage);
    error->setContentsMargins(0, 16, 0, 16);
    error->addStretch();
    m_errorLabel = new Text(QString(), Text::BodyLarge, Text::Danger, m_errorPage);
    m_errorLabel->setObjectName(u"DetailErrorLabel"_s);
    // The text may be a failure's own message, so any markup in it is shown as plain characters.
    m_errorLabel->setTextFormat(Qt::PlainText);
    m_errorLabel->setAlignment(Qt::AlignCenter);
    m_errorLabel->setWordWrap(true);
    error->addWidget(m_errorLabel);
    error->addStretch();

    m_contentPage = new QWidget(m_stack);
    m_contentPage->setObjectName(u"DetailContentPage"_s);
    m_contentLayout = new QHBoxLayout(m_contentPage);
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(20);

    m_stack->addWidget(m_loadingPage);
    m_stack->addWidget(m_errorPage);
    m_stack->addWidget(m_contentPage);
}

void DetailPage::buildContentPanel()
{
    // Its series side in a part of its own.
    m_contentPanel = new DetailContentPanel(m_contentPage, false);
    m_contentLayout->addWidget(m_contentPanel, 1);
}

void DetailPage::buildPlayerHost()
{
    m_playerHost = new QWidget(m_contentPage);
    m_playerHost->setObjectName(u"DetailPlayerHost"_s);
    m_playerHost->setMinimumWidth(320);
    m_playerHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Resizes of the host arrive in eventFilter, which re-fits the player to the new space.
    m_playerHost->installEventFilter(this);
    auto *host = new QVBoxLayout(m_playerHost);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);
    m_player = new player::Player(player::Player::Config::detailPreset(), m_playerHost);
    // The fixed policy stops the layout from stretching the player; its size is set through
    // fitInlinePlayer.
    m_player->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The idle player stays in view: its poster carries the play action.
    m_player->show();
    host->addWidget(m_player, 0, Qt::AlignHCenter | Qt::AlignTop);
    m_nowPlayingPanel = new DetailNowPlayingPanel(m_playerHost);
    host->addWidget(m_nowPlayingPanel, 0, Qt::AlignHCenter | Qt::AlignTop);
    host->addStretch();
    m_badgeRow = new player::PlaybackBadgeRow(m_playerHost);
    m_badgeRow->setPlayer(m_player);
    host->addWidget(m_badgeRow);
    host->addSpacing(12);
    m_divider = new GradientDivider(m_playerHost);
    host->addWidget(m_divider);
    host->addSpacing(12);
    buildActionRow(host);
}

void DetailPage::buildActionRow(QLayout *hostLayout)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch();
    m_favoriteButton = new FavoriteButton(m_playerHost);
    m_favoriteButton->setIconOnly(true, 36, 22);
    m_favoriteButton->setEnabled(false);
    row->addWidget(m_favoriteButton);
    m_clearHistoryButton = actionButton(u":/icons/history.svg"_s, m_playerHost);
    m_scenePreviewButton = actionButton(u":/icons/clapperboard.svg"_s, m_playerHost);
    m_streamInfoButton = actionButton(u":/icons/info.svg"_s, m_playerHost);
    m_sleepButton = actionButton(QString(), m_playerHost);
    // The sleep timer does not depend on an open item, so this button alone is usable from the
    // start.
    m_sleepButton->setEnabled(true);
    for (IconButton *b : {m_clearHistoryButton, m_scenePreviewButton, m_streamInfoButton, m_sleepButton})
        row->addWidget(b);
    row->addStretch();
    // QLayout itself has no addLayout, hence the cast: callers must pass a QVBoxLayout, as
    // buildPlayerHost does.
    static_cast<QVBoxLayout *>(hostLayout)->addLayout(row);
}

// Must run once, after every part, button and timer has been made. A second run would double the
// connections, and one click would then act twice.
void DetailPage::connectParts()
{
    connect(m_backButton, &QPushButton::clicked, this, [this] { requestClose(); });
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "detail close requested";
        requestClose();
    });
    connect(m_minimizeButton, &QPushButton::clicked, this, &DetailPage::minimizeRequested);

    // An episode picked in the panel is played with fromStart false.
    connect(m_contentPanel, &DetailContentPanel::playEpisodeRequested, this,
            [this](const xtreamcodes::Episode &episode) { playEpisode(episode, false); });
    connect(m_contentPanel, &DetailContentPanel::trailerChanged, this, &DetailPage::setTrailer);

    // The host is looked up at each request instead of being captured now, because setHandoverHost
    // can be called after the page is built.
    player::forwardHandoverRequests(m_player, this, [this] { return m_handover; });
    connect(m_player, &player::Player::playRequested, this, &DetailPage::playCurrent);
    connect(m_player, &player::Player::restartRequested, this, &DetailPage::replayCurrent);
    connect(m_player, &player::Player::resumeDeclined, this, &DetailPage::forgetProgress);
    connect(m_player, &player::Player::userSeeked, this, &DetailPage::handleUserSeek);
    connect(m_player, &player::Player::episodeSelected, this, &DetailPage::playEpisodeById);
    // The lambda turns the player's enum into the int that handlePlaybackStateChanged takes, which
    // keeps the player's type out of the page's header.
    connect(m_player, &player::Player::playbackStateChanged, this,
            [this](player::Player::PlaybackState state) { handlePlaybackStateChanged(state); });
    connect(m_progressTimer, &QTimer::timeout, this, &DetailPage::tickProgress);
    connect(m_compactTimer, &QTimer::timeout, this, &DetailPage::updateCompactProgress);

    connect(m_favoriteButton, &FavoriteButton::favoriteToggled, this, &DetailPage::toggleFavorite);
    connect(m_clearHistoryButton, &QPushButton::clicked, this, &DetailPage::clearWatchHistory);
    connect(m_scenePreviewButton, &QPushButton::clicked, this, &DetailPage::openScenePreviewMenu);
    connect(m_streamInfoButton, &QPushButton::clicked, this, &DetailPage::openStreamInfo);
    connect(m_sleepButton, &QPushButton::clicked, this, &DetailPage::openSleepTimerMenu);
    connect(m_trailerButton, &QPushButton::clicked, this, &DetailPage::openTrailer);
    // The timer object is shared beyond this page; with the page as receiver, Qt drops both
    // connections when the page is destroyed.
    connect(app::SleepTimer::instance(), &app::SleepTimer::changed, this, &DetailPage::refreshSleepButton);
    connect(app::SleepTimer::instance(), &app::SleepTimer::fired, this, &DetailPage::handleSleepTimerFired);
}

void DetailPage::setSession(app::PlaylistSession *session)
{
    m_session = session;
}

QString DetailPage::errorText() const
{
    return m_errorLabel ? m_errorLabel->text() : QString();
}

QString DetailPage::publicId() const
{
    // Empty while no session is set.
    return m_session ? m_session->playlist().publicId : QString();
}

bool DetailPage::isPlayerHosted() const
{
    // Tells by the parent widget whether the player sits in the page or has been moved to another
    // window. Also false before the last build step, when neither widget exists.
    return m_player && m_playerHost && m_player->parentWidget() == m_playerHost;
}

// The page paints its own rounded background (transparent while minimised):
// a style sheet on the page would restyle every child, the player's included,
// and costs about a fifth of building the page.
void DetailPage::applyPageStyle()
{
    // paintEvent reads the background colour from the palette each time, so a repaint is enough
    // after an appearance change.
    update();
}

void DetailPage::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (m_minimized)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::parseColor(theme::palette().background));
    painter.drawRoundedRect(QRectF(rect()), 16, 16);
}

void DetailPage::retranslate()
{
    m_backButton->setToolTip(tr("Back"));
    m_minimizeButton->setToolTip(tr("Minimize"));
    m_closeButton->setToolTip(tr("Close"));
    m_loadingLabel->setText(tr("Getting information"));
    m_trailerButton->setText(tr("Watch Trailer"));
    m_clearHistoryButton->setToolTip(tr("Clear watch history"));
    m_scenePreviewButton->setToolTip(tr("Scene preview"));
    m_streamInfoButton->setToolTip(tr("Stream info"));
    refreshSleepButton();
    m_contentPanel->retranslate();
    m_nowPlayingPanel->retranslate();
    // The season model is made anew from the series details already held; without them there is
    // nothing to rebuild.
    if (m_seriesInfo)
        buildSeasonModel();
    // Only the page's own two messages are set again. A FetchFailed text came from the failure
    // itself and stays as it was.
    if (m_stack->currentWidget() == m_errorPage) {
        if (m_pageError == MovieUnavailable)
            m_errorLabel->setText(tr("Movie details cannot be loaded right now."));
        else if (m_pageError == NotConnected)
            m_errorLabel->setText(tr("Not connected."));
    }
    // The new text can change the button's width, so its place is worked out again.
    positionTrailerButton();
}

bool DetailPage::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is acted on but not consumed: it falls through to the base class, so the host
    // still handles it. Compact header events stop here when compactHeaderEvent reports them
    // handled.
    if (watched == m_playerHost && event->type() == QEvent::Resize) {
        fitInlinePlayer();
        positionTrailerButton();
    } else if (watched == m_compactHeader && compactHeaderEvent(event)) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DetailPage::keyPressEvent(QKeyEvent *event)
{
    // While minimised, Escape skips this branch and goes to the base class, so it does not close
    // the page.
    if (event->key() == Qt::Key_Escape && !m_minimized) {
        requestClose();
        event->accept();
        return;
    }
    // Auto-repeat is left out so that holding F does not flip full screen back and forth. The null
    // check covers a page whose last part is not built yet.
    if (event->key() == Qt::Key_F && !event->isAutoRepeat() && m_player && m_player->isOpen()
        && !m_player->isInactive()) {
        if (m_handover)
            m_handover->toggleFullscreen(m_player);
        // Accepted even without a handover host, so the key does not travel on to a parent widget.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DetailPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Key presses reach keyPressEvent only when the page or a child that passes them on has the
    // focus.
    setFocus();
    fitInlinePlayer();
    positionTrailerButton();
}

} // namespace ovui
