/*
 * Builds the dashboard once and afterwards only switches what is visible. Loading, empty, error
 * and list views are siblings in one layout, so each show function hides the other three itself.
 * The logo cover, the add button, its beacon and its arrow lie outside the layouts and are placed
 * by hand, which has to be repeated when sizes change. A loaded list is held in m_shownPlaylists
 * until showLoadedList finds m_listPending raised and puts it on screen. Texts and colours are set
 * again from retranslate and the appearance callback.
 */
#include "shell/dashboardpage.h"

#include "app/offlinemode.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/emptystate.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/text.h"
#include "shell/playlistcard.h"
#include "shell/playlistcarousel.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Also the beacon's dot size, so that the two match. The button's style sheet has a radius of 26,
// half of this, and must change with it to keep the button round.
constexpr int kFabSize = 52;
constexpr int kFabMargin = 32;

// Constructing the layout with the widget installs it there, so the widget owns it and callers use
// the pointer only to add items. The margins are cleared because a new layout otherwise takes the
// style's defaults.
QVBoxLayout *bareColumn(QWidget *widget, int spacing = 0)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

} // namespace

// The start-up logo over the page, painting its background and the logo at
// its own opacity. A graphics effect would render it off screen, and the
// first such render delivers the pending layout events of every widget in
// the window (the pages built behind the logo): a frame and more in the
// fade's first turn. Over the page's own background, which has the same
// colour, the result is the same picture.
class DashboardLogoCover : public QWidget {
public:
    explicit DashboardLogoCover(QWidget *parent)
        : QWidget(parent)
    {
    }

    void setLogo(const QPixmap &logo)
    {
        m_logo = logo;
        update();
    }
    // update() only schedules a repaint, so several animation steps before the next paint cost one
    // drawing.
    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Set before the fill, so that background and logo are both drawn at this opacity and fade
        // together.
        p.setOpacity(m_opacity);
        p.fillRect(rect(), theme::parseColor(theme::palette().background));
        // The widget's width and height are logical, so the logo's must be too: a pixmap 104
        // pixels high at a ratio of 2 counts as 52 here.
        const QSize logo = m_logo.deviceIndependentSize().toSize();
        // Two fifths of the room above the logo, three below.
        p.drawPixmap(QPoint((width() - logo.width()) / 2, qMax(0, height() - logo.height()) * 2 / 5), m_logo);
    }

private:
    QPixmap m_logo;
    double m_opacity = 1.0;
};

// The order matters: buildViews creates the carousel, buttons and labels that the connections and
// retranslate then use.
DashboardPage::DashboardPage(ApiClient *api, QWidget *parent)
    : QWidget(parent)
    , m_api(api)
{
    setObjectName(QStringLiteral("DashboardPage"));
    // A QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    // The rule names this object, so it does not reach the child widgets.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#DashboardPage { background: %1; }").arg(theme::palette().background);
    });
    auto *root = bareColumn(this);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("DashboardContent"));
    m_content->setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(m_content, [] {
        return QStringLiteral("QWidget#DashboardContent { background: %1; }").arg(theme::palette().background);
    });
    root->addWidget(m_content, 1);

    buildViews();

    connect(m_api, &ApiClient::playlistsListed, this, &DashboardPage::onPlaylistsListed);
    connect(m_api, &ApiClient::sessionEnded, this, &DashboardPage::onSessionEnded);
    connect(m_api, &ApiClient::playlistsFailed, this, &DashboardPage::onPlaylistsFailed);
    connect(m_addButton, &QPushButton::clicked, this, &DashboardPage::onAddPlaylist);
    connect(m_carousel, &ovui::PlaylistCarousel::editRequested, this, &DashboardPage::onEditRequested);
    connect(m_carousel, &ovui::PlaylistCarousel::deleteRequested, this, &DashboardPage::onDeleteRequested);
    connect(m_carousel, &ovui::PlaylistCarousel::cardClicked, this, &DashboardPage::onCardClicked);
    connect(m_api, &ApiClient::playlistCreated, this, &DashboardPage::onPlaylistCreated);
    connect(m_api, &ApiClient::playlistUpdated, this, &DashboardPage::onPlaylistUpdated);
    connect(m_api, &ApiClient::playlistDeleted, this, &DashboardPage::onPlaylistDeleted);
    connect(m_api, &ApiClient::playlistDeleteFailed, this, &DashboardPage::onPlaylistDeleteFailed);
    connect(m_carousel, &ovui::PlaylistCarousel::reloadCacheRequested, this, &DashboardPage::reloadCacheRequested);
    connect(m_carousel, &ovui::PlaylistCarousel::deleteCacheRequested, this, &DashboardPage::deleteCacheRequested);
    connect(m_carousel, &ovui::PlaylistCarousel::deleteSettingsRequested, this,
            &DashboardPage::deleteSettingsRequested);
    connect(m_retryButton, &QPushButton::clicked, this, &DashboardPage::retryLoad);
    connect(m_offlineButton, &QPushButton::clicked, this, &DashboardPage::continueOffline);

    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // Fills in the texts that buildViews left empty, such as those of the retry and offline
    // buttons.
    retranslate();
    // Long before the list comes back (behind the start-up logo, or while it
    // loads), so the answer's turn builds a card that has nothing left to make once.
    QTimer::singleShot(0, this, [this] { prewarmCards(); });
}

// The base class deletes the children after this body, when the page's own members are already
// gone. A check still out would then emit destroyed into the handler that
// validateAndOpenApiPlaylist connected to this page.
DashboardPage::~DashboardPage()
{
    // The check's client goes with this page's children: its end is not
    // this half-destroyed page's to hear.
    if (m_check)
        m_check->disconnect(this);
}

// Each call does one step; prewarmStep's result says whether to come back for another, so the
// chain of timers ends by itself at the first false.
void DashboardPage::prewarmCards()
{
    // A timer, not a posted call, between the pieces: frames and animations
    // due meanwhile run in between.
    if (ovui::PlaylistCard::prewarmStep())
        QTimer::singleShot(1, this, [this] { prewarmCards(); });
}

// The four views start hidden and the show functions decide which one appears. Texts passed as an
// empty QString are filled in later, by retranslate or by the function that shows the view.
void DashboardPage::buildViews()
{
    auto *contentLayout = new QVBoxLayout(m_content);
    contentLayout->setContentsMargins(16, 0, 16, 24);
    contentLayout->setSpacing(0);

    // Loading.
    m_loadingView = new QWidget(m_content);
    auto *loading = bareColumn(m_loadingView, 12);
    loading->addStretch();
    m_spinner = new ovui::Spinner(m_loadingView, 36);
    m_spinner->hide();
    loading->addWidget(m_spinner, 0, Qt::AlignHCenter);
    m_loadingLabel = new ovui::Text(QString(), ovui::Text::BodyLarge, ovui::Text::Secondary, m_loadingView);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    loading->addWidget(m_loadingLabel, 0, Qt::AlignHCenter);
    loading->addStretch();

    // Empty.
    m_emptyView = new QWidget(m_content);
    auto *empty = bareColumn(m_emptyView);
    empty->addStretch();
    m_emptyState = new ovui::EmptyState(QStringLiteral(":/icons/library.svg"), tr("No playlists yet."),
                                        tr("Add your first playlist to get started."), ovui::EmptyState::Large,
                                        m_emptyView);
    empty->addWidget(m_emptyState);
    empty->addSpacing(20);
    m_emptyRefreshButton = createRefreshButton(m_emptyView, 48);
    m_emptyRefreshButton->setObjectName(QStringLiteral("DashboardEmptyRefresh"));
    empty->addWidget(m_emptyRefreshButton, 0, Qt::AlignHCenter);
    empty->addStretch();

    // Error.
    m_errorView = new QWidget(m_content);
    auto *error = bareColumn(m_errorView);
    // With 2 parts of stretch above and 3 below, the block sits a little over the middle: of 500
    // spare pixels, 200 go above it and 300 below.
    error->addStretch(2);
    m_errorIcon = new QLabel(m_errorView);
    m_errorIcon->setAttribute(Qt::WA_TranslucentBackground);
    m_errorIcon->setFixedSize(64, 64);
    m_errorIcon->setAlignment(Qt::AlignCenter);
    // The colour is baked into the pixmap, where no style sheet can change it, so this is kept as
    // a lambda that the appearance callback can run again.
    const auto tintErrorIcon = [this] {
        m_errorIcon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/triangle-alert.svg"),
                                                    theme::parseColor(theme::palette().dangerSolid), QSize(64, 64)));
    };
    tintErrorIcon();
    error->addWidget(m_errorIcon, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    m_errorTitle = new ovui::Text(QString(), ovui::Text::TitleLarge, ovui::Text::Primary, m_errorView);
    m_errorTitle->setTextFormat(Qt::PlainText);
    m_errorTitle->setAlignment(Qt::AlignCenter);
    m_errorTitle->setWordWrap(true);
    error->addWidget(m_errorTitle);
    error->addSpacing(8);
    m_errorText = new ovui::Text(QString(), ovui::Text::BodyLarge, ovui::Text::Subtle, m_errorView);
    // The service's own message can land here: never markup.
    m_errorText->setTextFormat(Qt::PlainText);
    m_errorText->setAlignment(Qt::AlignCenter);
    m_errorText->setWordWrap(true);
    error->addWidget(m_errorText);
    error->addSpacing(24);
    m_retryButton = new ovui::Button(QString(), ovui::Button::Outlined, ovui::Button::Medium, m_errorView);
    m_retryButton->setObjectName(QStringLiteral("DashboardRetry"));
    error->addWidget(m_retryButton, 0, Qt::AlignHCenter);
    error->addSpacing(16);
    // Filled soft: the kit numbers its variants its own way.
    m_offlineButton = new ovui::Button(QString(), ovui::Button::Tonal, ovui::Button::Medium, m_errorView);
    m_offlineButton->setObjectName(QStringLiteral("DashboardOffline"));
    // showErrorState decides on each failure whether this choice is offered.
    m_offlineButton->hide();
    error->addWidget(m_offlineButton, 0, Qt::AlignHCenter);
    error->addStretch(3);

    // List.
    m_listView = new QWidget(m_content);
    auto *list = new QVBoxLayout(m_listView);
    list->setContentsMargins(0, 16, 0, 0);
    list->setSpacing(0);
    // Spare height in this view is shared 1:1:3 between the space over the title, the space over
    // the carousel and the space under the refresh button; 500 spare pixels become 100, 100 and
    // 300.
    list->addStretch(1);
    m_titleLabel = new QLabel(m_listView);
    // Rich text, because updateTitle gives the two words different colours through spans.
    m_titleLabel->setTextFormat(Qt::RichText);
    m_titleLabel->setFont(typography::bold28());
    m_titleLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(m_titleLabel, 0, Qt::AlignHCenter);
    list->addSpacing(4);
    m_subtitle = new ovui::Text(QString(), ovui::Text::BodyLarge, ovui::Text::Muted, m_listView);
    m_subtitle->setAlignment(Qt::AlignCenter);
    list->addWidget(m_subtitle, 0, Qt::AlignHCenter);
    list->addStretch(1);
    m_carousel = new ovui::PlaylistCarousel(m_listView);
    list->addWidget(m_carousel);
    list->addSpacing(36);
    m_countLabel = new ovui::Text(QString(), ovui::Text::BodyLarge, ovui::Text::Muted, m_listView);
    m_countLabel->setAlignment(Qt::AlignCenter);
    list->addWidget(m_countLabel, 0, Qt::AlignHCenter);
    list->addSpacing(8);
    m_listRefreshButton = createRefreshButton(m_listView, 40);
    m_listRefreshButton->setObjectName(QStringLiteral("DashboardListRefresh"));
    list->addWidget(m_listRefreshButton, 0, Qt::AlignHCenter);
    list->addStretch(3);

    // A hidden widget takes no room in a layout, so the one visible view fills the content. Two
    // visible at once would split the height between them.
    for (QWidget *view : {m_loadingView, m_emptyView, m_errorView, m_listView}) {
        contentLayout->addWidget(view, 1);
        view->hide();
    }

    // Start-up logo, over everything and outside the layout.
    m_logoCover = new DashboardLogoCover(this);
    m_logoCover->setObjectName(QStringLiteral("DashboardStartupLogo"));
    // The path is asked for on each call, so a theme that answers with another logo gets it when
    // the appearance callback runs this again.
    const auto renderLogo = [this] { m_logoCover->setLogo(gfx::svgPixmapForHeight(theme::logoPath(), 52)); };
    renderLogo();
    m_logoCover->hide();

    // Floating add button.
    m_addButton = new QPushButton(m_content);
    m_addButton->setObjectName(QStringLiteral("DashboardFab"));
    m_addButton->setFixedSize(kFabSize, kFabSize);
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_addButton->setIconSize(QSize(24, 24));
    theme::bindStyleSheet(m_addButton, [] {
        const theme::Accent &a = theme::accent();
        return QStringLiteral("QPushButton#DashboardFab {  background: %1;  border: none;  border-radius: %2px;}"
                              "QPushButton#DashboardFab:hover   { background: %3; }"
                              "QPushButton#DashboardFab:pressed { background: %4; }")
            .arg(a.base)
            .arg(26)
            .arg(a.hover, a.pressed);
    });
    // m_plusPixmap stays upright as the source for every turn; updateFabIcon draws a fresh copy
    // from it, so repeated rotation does not blur the icon.
    const auto tintPlus = [this] {
        m_plusPixmap = gfx::tintedSvgPixmap(QStringLiteral(":/icons/plus.svg"),
                                            theme::parseColor(theme::palette().textOnAccent), QSize(24, 24));
        updateFabIcon();
    };
    tintPlus();
    m_addButton->hide();
    // One animation serves both directions. Its steps are written to m_fabAngle, which is also
    // where the next turn starts.
    m_fabAnimation = new QVariantAnimation(this);
    m_fabAnimation->setDuration(260);
    connect(m_fabAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        m_fabAngle = v.toDouble();
        updateFabIcon();
    });
    // Both are watched from here so that they need no subclass: the button for the pointer
    // entering and leaving, the content for its size.
    m_addButton->installEventFilter(this);
    m_content->installEventFilter(this);

    m_beacon = new ovui::AttentionBeacon(m_content);
    m_beacon->setDotSize(kFabSize);
    m_beacon->hide();
    m_arrow = new ovui::GuidanceArrow(tr("Add playlist"), m_content);
    m_arrow->hide();

    // Pixmaps and the title's markup hold their colours as data, so they are made again here; the
    // style sheets are bound separately through bindStyleSheet.
    theme::onAppearanceChanged(this, [this, tintErrorIcon, renderLogo, tintPlus] {
        tintErrorIcon();
        renderLogo();
        tintPlus();
        updateTitle();
    });
}

// Icon size and corner radius are both half the button: 48 gives an icon of 24 and a radius of 24,
// 40 gives 20 and 20, so it is a circle at either size. The buttons of the empty and the list view
// both lead to refreshPlaylists.
ovui::IconButton *DashboardPage::createRefreshButton(QWidget *parent, int size)
{
    auto *button = new ovui::IconButton(parent);
    button->setButtonSize(size);
    button->setSvgIcon(QStringLiteral(":/icons/refresh-cw.svg"), size / 2, [] { return theme::accentColor(); });
    theme::bindStyleSheet(button, [size] {
        const theme::Accent &a = theme::accent();
        return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                              "QPushButton:hover   { background: %3; }"
                              "QPushButton:pressed { background: %4; }")
            .arg(a.soft)
            .arg(size / 2)
            .arg(a.softStrong, a.softStrong);
    });
    connect(button, &QPushButton::clicked, this, &DashboardPage::refreshPlaylists);
    return button;
}

// Runs once at construction and again on a language change. The loading text and the count are
// renewed only while their view is visible; otherwise showLoadingState and showLoadedList set them
// when the view next appears.
void DashboardPage::retranslate()
{
    updateTitle();
    m_subtitle->setText(tr("Manage and switch between your saved sources."));
    m_emptyState->setTitle(tr("No playlists yet."));
    m_emptyState->setMessage(tr("Add your first playlist to get started."));
    m_retryButton->setText(tr("Try again"));
    m_offlineButton->setText(tr("Continue offline"));
    m_addButton->setToolTip(tr("New playlist"));
    m_arrow->setText(tr("Add playlist"));
    m_listRefreshButton->setToolTip(tr("Refresh"));
    m_emptyRefreshButton->setToolTip(tr("Refresh"));
    if (m_loadingView->isVisible())
        m_loadingLabel->setText(tr("Loading playlists…"));
    if (m_listView->isVisible())
        updateCountLabel(int(m_playlists.size()));
    if (app::OfflineMode::instance()->isEnabled())
        applyOfflineState();
    retranslateErrorTexts();
}

// The colours are written into the markup, so this has to run after a change of appearance as well
// as of language.
void DashboardPage::updateTitle()
{
    m_titleLabel->setText(QStringLiteral("<span style='color:%1;'>%2 </span><span style='color:%3;'>%4</span>")
                              .arg(theme::palette().textPrimary, tr("Your"), theme::accent().base, tr("Playlists")));
}

void DashboardPage::updateCountLabel(int count)
{
    // The count is passed twice for two purposes: tr() uses it to pick the plural form, arg() puts
    // it in place of %1.
    m_countLabel->setText(
        tr("You have %1 playlist(s) in total.", nullptr, count).arg(count));
}

// A snapshot of ids and names in the order of m_playlists; later changes to that list do not reach
// it.
QList<QPair<int, QString>> DashboardPage::playlistEntries() const
{
    QList<QPair<int, QString>> out;
    out.reserve(m_playlists.size());
    for (const ApiClient::Playlist &p : m_playlists)
        out.append({p.id, p.name});
    return out;
}

// --- Start-up logo and views -------------------------------------------------

QWidget *DashboardPage::logoCover() const { return m_logoCover; }

// No layout sizes the cover, so this is called when the logo is shown, when the page is shown, and
// when the page or its content is resized.
void DashboardPage::placeLogoCover() { m_logoCover->setGeometry(rect()); }

// Size and full opacity are set before show(), so the cover's first frame is already right, and
// raise() puts it over siblings created after it.
void DashboardPage::showStartupLogo()
{
    for (QWidget *view : {m_listView, m_emptyView, m_errorView, m_loadingView})
        view->hide();
    m_spinner->stop();
    m_addButton->hide();
    placeLogoCover();
    m_logoCover->setOpacity(1.0);
    m_logoCover->show();
    m_logoCover->raise();
}

// Both ways end in showLoadingState followed by startupLogoFadedOut. With no logo visible the
// signal comes synchronously, inside this call; otherwise it follows the 150 ms fade.
void DashboardPage::fadeOutStartupLogo()
{
    if (!m_logoCover->isVisible()) {
        showLoadingState();
        emit startupLogoFadedOut();
        return;
    }
    auto *fade = new QVariantAnimation(this);
    // The cover is the receiver, so the connection ends with it and the captured pointer cannot be
    // used after its deletion.
    connect(fade, &QVariantAnimation::valueChanged, m_logoCover,
            [cover = m_logoCover](const QVariant &v) { cover->setOpacity(v.toDouble()); });
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setDuration(150);
    // The loading view has to wait for the end of the fade, because showLoadingState hides the
    // cover at once and would cut the fade short.
    connect(fade, &QVariantAnimation::finished, this, [this] {
        hideStartupLogo();
        showLoadingState();
        emit startupLogoFadedOut();
    });
    // The animation deletes itself when it stops, so each fade creates its own.
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void DashboardPage::hideStartupLogo()
{
    // isHidden, not isVisible: before the window is first shown the cover is
    // not visible either, and it must still go.
    if (m_logoCover->isHidden())
        return;
    m_logoCover->hide();
    // The fade leaves the cover at 0; it is put back to opaque for its next use.
    m_logoCover->setOpacity(1.0);
    // Applies any layout still pending in the list, so that it is in place in the first frame
    // drawn without the cover.
    if (m_listView->isVisible() && m_listView->layout())
        m_listView->layout()->activate();
}

void DashboardPage::showLoadingState()
{
    hideStartupLogo();
    m_beacon->stop();
    m_beacon->hide();
    m_arrow->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_addButton), m_listView, m_emptyView, m_errorView})
        w->hide();
    // Set at this point because retranslate skips the label while the loading view is hidden.
    m_loadingLabel->setText(tr("Loading playlists…"));
    m_spinner->show();
    m_spinner->start();
    m_loadingView->show();
}

// Unlike the loading and error states, this one keeps the add button, as adding a playlist is the
// way out of it.
void DashboardPage::showEmptyState()
{
    hideStartupLogo();
    m_listView->hide();
    m_loadingView->hide();
    m_errorView->hide();
    m_spinner->stop();
    m_emptyView->show();
    m_addButton->show();
    // Offline the button stays, but nothing draws attention to it.
    if (!app::OfflineMode::instance()->isEnabled()) {
        m_beacon->show();
        m_beacon->start();
        m_arrow->show();
    }
    // Comes after the show() calls, because layoutFab places only what is visible.
    layoutFab();
    emit playlistListEmptyDetected();
}

// With retry false the view has neither button: the offline choice depends on retry too. With
// retry true but no cached playlists, "Try again" stands alone.
void DashboardPage::showErrorState(const QString &title, const QString &message, bool retry)
{
    hideStartupLogo();
    m_beacon->stop();
    m_beacon->hide();
    m_arrow->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_addButton), m_listView, m_loadingView, m_emptyView})
        w->hide();
    m_spinner->stop();
    m_errorTitle->setText(title);
    m_errorText->setText(message);
    m_retryButton->setVisible(retry);
    m_offlineButton->setVisible(retry && app::OfflineMode::hasCachedPlaylists());
    m_errorView->show();
}

// Acts once for each time m_listPending is raised. The flag is lowered first, so a repeated call
// finds nothing to do and cannot reset the view.
void DashboardPage::showLoadedList()
{
    if (!m_listPending)
        return;
    m_listPending = false;
    setRefreshSpinning(false);
    m_carousel->setEnabled(true);
    // An empty list leaves before the carousel is filled and before firstPlaylistsShown, so that
    // signal waits for the first list that has entries.
    if (m_shownPlaylists.isEmpty()) {
        qCInfo(logger::lcPlaylists()).noquote() << "playlist list empty";
        showEmptyState();
        return;
    }
    // The cards are set while the other view is still up, so the list does not appear empty first.
    m_carousel->setPlaylists(m_shownPlaylists);
    updateCountLabel(int(m_shownPlaylists.size()));
    hideStartupLogo();
    m_beacon->stop();
    m_beacon->hide();
    m_arrow->hide();
    m_spinner->stop();
    m_loadingView->hide();
    m_emptyView->hide();
    m_errorView->hide();
    m_listView->show();
    // Layout changes otherwise wait for a posted event, which would come after firstPlaylistsShown
    // and scrollToEnd below have already run.
    m_listView->layout()->activate();
    m_carousel->updateGeometry();
    m_addButton->show();
    layoutFab();
    applyOfflineState();
    // Once in the life of the page; later refreshes do not repeat the signal.
    if (!m_firstListShown) {
        m_firstListShown = true;
        emit firstPlaylistsShown();
    }
    // Used up here, so the next refresh leaves the scroll position alone.
    if (m_scrollToNewest) {
        m_scrollToNewest = false;
        m_carousel->scrollToEnd();
    }
}

// --- Add button ------------------------------------------------------------

void DashboardPage::layoutFab()
{
    // A hidden button is not placed, so callers show it first and then call this.
    if (!m_addButton->isVisible())
        return;
    // In a content area of 1000 by 700 the button lands at x = 1000 - 52 - 32 = 916 and y = 700 -
    // 52 - 32 = 616.
    m_addButton->move(m_content->width() - m_addButton->width() - kFabMargin,
                      m_content->height() - m_addButton->height() - kFabMargin);
    const QRect fab = m_addButton->geometry();
    // Only the centre is moved and the size kept, so the beacon surrounds the button evenly
    // whatever its own extent is.
    if (m_beacon->isVisible()) {
        QRect r = m_beacon->geometry();
        r.moveCenter(fab.center());
        m_beacon->setGeometry(r);
        m_beacon->raise();
    }
    if (m_arrow->isVisible()) {
        m_arrow->adjustSize();
        // The arrow ends 52 pixels left of the button's centre and reaches 28 pixels below its top
        // edge. With the button at 916, 616 the centre is at 941, so an arrow of 200 by 60 goes to
        // 689, 584. The lower bounds 16 and 0 stop it from leaving a small window at the left or
        // top.
        m_arrow->move(qMax(16, fab.center().x() - m_arrow->width() - 52), qMax(0, fab.top() - m_arrow->height() + 28));
        m_arrow->raise();
    }
    // Raised last, so that beacon and arrow lie under the button and do not cover it.
    m_addButton->raise();
}

void DashboardPage::animateFabRotation(double target)
{
    // qFuzzyCompare does not work against zero, and 0 is one of the two targets, so both sides are
    // shifted by 1. A running animation is not skipped: it may be passing this angle on its way to
    // the other one.
    if (qFuzzyCompare(target + 1, m_fabAngle + 1) && m_fabAnimation->state() != QAbstractAnimation::Running)
        return;
    m_fabAnimation->stop();
    // Starts from the present angle, so a pointer that leaves at 40 degrees turns the icon back
    // from 40 without a jump.
    m_fabAnimation->setStartValue(m_fabAngle);
    m_fabAnimation->setEndValue(target);
    // Turning up to 90 overshoots slightly and settles; turning back to 0 slows down without
    // overshooting.
    m_fabAnimation->setEasingCurve(target > m_fabAngle ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
    m_fabAnimation->start();
}

void DashboardPage::updateFabIcon()
{
    if (m_plusPixmap.isNull())
        return;
    // At rest the original pixmap is used as it is, without the smoothing that a drawn copy goes
    // through.
    if (std::abs(m_fabAngle) <= 1e-12) {
        m_addButton->setIcon(QIcon(m_plusPixmap));
        return;
    }
    QPixmap turned(m_plusPixmap.size());
    // Must be set before the painter is created, so that it draws in logical units; otherwise the
    // icon would come out at the wrong size on a scaled screen.
    turned.setDevicePixelRatio(m_plusPixmap.devicePixelRatio());
    turned.fill(Qt::transparent);
    QPainter p(&turned);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const qreal dpr = m_plusPixmap.devicePixelRatio();
    // The middle in logical units: 48 pixels at a ratio of 2 give 48 / (2 * 2) = 12, half of the
    // 24 the icon measures.
    const QPointF centre(m_plusPixmap.width() / (2 * dpr), m_plusPixmap.height() / (2 * dpr));
    // Moving to the centre, turning and moving back makes the icon turn about its middle; rotate()
    // alone would swing it around the top left corner.
    p.translate(centre);
    p.rotate(m_fabAngle);
    p.translate(-centre);
    p.drawPixmap(0, 0, m_plusPixmap);
    // Ended by hand, because the pixmap is used for the icon while the painter is still in scope.
    p.end();
    m_addButton->setIcon(QIcon(turned));
}

bool DashboardPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_addButton) {
        // While the add dialog is open a leaving pointer is ignored, so the plus stays turned.
        if (event->type() == QEvent::Enter)
            animateFabRotation(90);
        else if (event->type() == QEvent::Leave && !m_addDialogOpen)
            animateFabRotation(0);
    } else if (watched == m_content && event->type() == QEvent::Resize) {
        // The button's place depends on the content's size, not the page's, so it follows this
        // event and not resizeEvent.
        layoutFab();
        placeLogoCover();
    }
    // The events are only observed: the base class result goes back, so button and content still
    // handle them.
    return QWidget::eventFilter(watched, event);
}

// A spontaneous show comes from the window system, such as a window being restored, and does not
// count as a return to the page.
void DashboardPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeLogoCover();
    // Back from a playlist: every card reads its sync age again.
    if (!event->spontaneous())
        m_carousel->refreshSyncAges();
}

void DashboardPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeLogoCover();
}
