/*
 * Builds a slide-over drawer with a close row, an account header, a menu and a footer, and turns
 * clicks into signals or a visit to the web site. The constructor creates the widgets once;
 * afterwards setSignedIn and setUser only show, hide or refill them. Menu rows, links and the
 * theme button close the drawer before they emit. The avatar's picture comes from the image cache
 * or from a download, and m_pendingAvatarUrl decides whether a finished download may still be
 * shown.
 */
#include "shell/sidebar.h"

#include "account/browseropener.h"
#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "net/httpclient.h"
#include "ovui/kit/appchromebar.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/text.h"
#include "product/product.h"
#include "theme/icons.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

namespace {

constexpr int kMenuIconSize = 16;
const QSize kMenuIconBox(24, 16); // the icon at the left, 8 px of air before the text

// The radius is half the width, which rounds a square button into a circle: a width of 28 gives 14
// px. A width below 1 falls back to 8 px. Each arg call fills the lowest marker still left, so the
// calls must keep this order.
QString roundChromeSheet(int width)
{
    const theme::Palette &p = theme::palette();
    return QStringLiteral("QPushButton {  background: %1;  border: none;  border-radius: %2px;}"
                          "QPushButton:hover   { background: %3; }"
                          "QPushButton:pressed { background: %4; }")
        .arg(p.chromeHover)
        .arg(width < 1 ? 8 : width / 2)
        .arg(p.chromePressed, p.chromeActive);
}

// Keeps a menu item's icon in the primary text colour while the pointer is
// over it and muted otherwise, on every appearance change too.
class MenuItemHoverSync : public QObject {
public:
    // The button is the parent and deletes this object with itself. The first sync gives the
    // button its icon, as makeMenuItem sets none.
    MenuItemHoverSync(QPushButton *button, const QString &iconPath)
        : QObject(button)
        , m_button(button)
        , m_iconPath(iconPath)
    {
        button->installEventFilter(this);
        theme::onAppearanceChanged(this, [this] { sync(); });
        sync();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_button && (event->type() == QEvent::Enter || event->type() == QEvent::Leave)) {
            m_hovered = event->type() == QEvent::Enter;
            sync();
        }
        // False lets the event go on to the button; true would keep enter and leave from it.
        return false;
    }

private:
    void sync()
    {
        const theme::Palette &p = theme::palette();
        const QColor tint = theme::parseColor(m_hovered ? p.textPrimary : p.textMuted);
        const qreal ratio = m_button->devicePixelRatioF();
        const QPixmap glyph = gfx::tintedSvgPixmap(m_iconPath, tint, QSize(kMenuIconSize, kMenuIconSize), gfx::AsDrawn, ratio);
        // The canvas is sized in device pixels and then told its ratio, so painting goes on in
        // logical units: at a ratio of 2 it holds 48 by 32 pixels and still counts as 24 by 16.
        QPixmap box(kMenuIconBox * ratio);
        box.setDevicePixelRatio(ratio);
        box.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the box is copied into the icon, so the
            // drawing is finished by then.
            QPainter painter(&box);
            painter.drawPixmap(QPoint(0, 0), glyph);
        }
        m_button->setIcon(QIcon(box));
    }

    QPushButton *m_button = nullptr;
    QString m_iconPath;
    bool m_hovered = false;
};

// Makes one row in the menu's style. NoFocus keeps it out of the tab order, and a click on it
// leaves the keyboard focus where it was.
QPushButton *makeMenuItem(const QString &iconPath, const QString &text, QWidget *parent)
{
    auto *item = new QPushButton(text, parent);
    item->setCursor(Qt::PointingHandCursor);
    item->setFocusPolicy(Qt::NoFocus);
    // This is the size of the padded box, not of the 16 px glyph; a smaller value would scale the
    // box down and shrink the glyph with it.
    item->setIconSize(kMenuIconBox);
    item->setMinimumHeight(36);
    item->setFont(typography::semibold13());
    // The palette is read inside the lambda, so each call uses the colours of that moment. The
    // markers fill from the lowest number up: 8 is the radius at %2, 12 the side padding at %3,
    // and %5 puts one colour in two places.
    theme::bindStyleSheet(item, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QPushButton {  background: transparent;  color: %1;  border: none;  border-radius: %2px;"
                              "  padding: 0 %3px;  text-align: left;}"
                              "QPushButton:hover   { background: %4; color: %5; }"
                              "QPushButton:pressed { background: %6; color: %5; }")
            .arg(p.textPrimary)
            .arg(8)
            .arg(12)
            .arg(p.hoverOverlay, p.textPrimary, p.pressedOverlay);
    });
    // No pointer is kept, because the object makes the button its parent.
    new MenuItemHoverSync(item, iconPath);
    return item;
}

// A flat footer link to the product's web site.
QPushButton *makeFooterLink(const QFont &font, QWidget *parent)
{
    // Colours and padding are left to the caller, since the two footer links bind different style
    // sheets.
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    return button;
}

// Starts without a parent; the layout it is added to gives it one, so a spacer has to go into a
// layout or nothing would delete it. Mouse events pass through it to what lies below.
QWidget *spacer(int height)
{
    auto *w = new QWidget;
    w->setFixedHeight(height);
    w->setAttribute(Qt::WA_TransparentForMouseEvents);
    return w;
}

void openWebsite()
{
    const QUrl url(QLatin1String(product::kWebsiteUrl));
    // A failure is only logged here, and the address is redacted before it reaches the log.
    if (!account::openInBrowser(url))
        qCWarning(logger::lcUi()).noquote() << QStringLiteral("failed to open external link url=%1").arg(logger::redactUrl(url));
}

// The two links beside each other while both fit the menu's width, else one
// under the other, so a language with longer words never has them cut.
class LinkPair : public QWidget {
public:
    LinkPair(QWidget *first, QWidget *second, QWidget *parent)
        : QWidget(parent)
        , m_first(first)
        , m_second(second)
        , m_layout(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        setObjectName(QStringLiteral("SidebarLinks"));
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(kSideGap);
        m_layout->addWidget(first, 0, Qt::AlignLeft);
        m_layout->addWidget(second, 0, Qt::AlignRight);
        // The layout starts side by side, so this call changes it only if the links don't fit the
        // present width.
        arrange();
    }

    // The stacked form's width, so the menu is never held wider than it is.
    [[nodiscard]] QSize minimumSizeHint() const override
    {
        // Takes the widest shown link, not the sum: links of 90 and 110 px give 110, though side
        // by side they need 212. Reporting the sum would keep the widget from getting narrow
        // enough to stack them.
        int width = 0;
        for (const QWidget *link : {m_first, m_second}) {
            if (!link->isHidden())
                width = std::max(width, link->sizeHint().width());
        }
        // The height still comes from the layout, so it follows the direction in force.
        return {width, QWidget::minimumSizeHint().height()};
    }

protected:
    bool event(QEvent *event) override
    {
        // A new text or a link shown or hidden asks for a layout; so does a new width.
        if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Resize)
            arrange();
        // The base class gets the event in each case, since arrange only adjusts the layout and
        // does not handle the event itself.
        return QWidget::event(event);
    }

private:
    static constexpr int kSideGap = 12;
    static constexpr int kStackGap = 8;

    // Compares the room the shown links need with the present width, counting the gap only when
    // both are shown. Links of 90 and 110 px need 212: at a width of 220 they stand side by side,
    // at 200 they stack.
    void arrange()
    {
        int needed = 0;
        int shown = 0;
        for (const QWidget *link : {m_first, m_second}) {
            // isHidden asks about the link itself, so the answer holds while a parent is hidden;
            // isVisible would then be false for both links.
            if (!link->isHidden()) {
                needed += link->sizeHint().width();
                ++shown;
            }
        }
        needed += shown > 1 ? kSideGap : 0;
        const bool side = needed <= width();
        const QBoxLayout::Direction direction = side ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Changing the layout posts another LayoutRequest, which leads back here. Leaving when the
        // direction already fits ends that round.
        if (m_layout->direction() == direction)
            return;
        m_layout->setDirection(direction);
        m_layout->setSpacing(side ? kSideGap : kStackGap);
        // Side by side, the second link sits at the far edge; stacked, both start at the left.
        m_layout->setAlignment(m_second, side ? Qt::AlignRight : Qt::AlignLeft);
    }

    QWidget *m_first;
    QWidget *m_second;
    QBoxLayout *m_layout;
};

// QUrl keeps the scheme in lower case, so an address typed in capitals passes too. File and data
// addresses are refused, and so is one without a host.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace

// The order of the steps matters: buildTopRow, the middle part and buildFooter stack from top to
// bottom, buildHeader and buildMenu need m_middleLayout, and retranslate and setSignedIn write to
// widgets from the build steps.
Sidebar::Sidebar(QWidget *parent)
    : SlideOverDrawer(parent)
{
    setObjectName(QStringLiteral("Sidebar"));
    setSide(1);
    setMinimumDrawerWidth(272);
    setWidthRatio(0.21);
    // Only the scrim and Escape close it, not a press elsewhere in the window.
    setScrimEnabled(true);
    // The selector names this one object, so the background is not passed on to child frames.
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QFrame#Sidebar { background: %1; }").arg(theme::palette().background);
    });
    contentLayout()->setContentsMargins(0, 0, 0, 0);
    contentLayout()->setSpacing(0);

    buildTopRow();
    auto *middle = new QWidget(contentWidget());
    middle->setObjectName(QStringLiteral("SidebarMiddle"));
    m_middleLayout = new QVBoxLayout(middle);
    m_middleLayout->setContentsMargins(20, 0, 20, 0);
    m_middleLayout->setSpacing(0);
    // The stretch gives the middle part the height left over by the other rows, which keeps the
    // footer at the bottom.
    contentLayout()->addWidget(middle, 1);
    buildHeader();
    buildMenu();
    contentLayout()->addWidget(new Divider(contentWidget()));
    buildFooter();

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // Starts signed out, so the account parts stay hidden until setSignedIn(true).
    setSignedIn(false);
}

Sidebar::~Sidebar()
{
    // A download still in flight is aborted with the network manager below;
    // its answer must not reach a half-destroyed sidebar.
    const auto replies = m_network.findChildren<QNetworkReply *>();
    // Cuts the connections whose receiver is the sidebar, among them the finished handler from
    // fetchAvatar. The size check uses the reply as its own context and stays connected.
    for (QNetworkReply *reply : replies)
        reply->disconnect(this);
}

void Sidebar::buildTopRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(12, 12, 12, 0);
    row->addStretch();
    m_closeButton = new IconButton(contentWidget());
    m_closeButton->setObjectName(QStringLiteral("SidebarCloseButton"));
    m_closeButton->setButtonSize(28);
    m_closeButton->setSvgIcon(QStringLiteral(":/icons/chevron-left.svg"), 16,
                              [] { return theme::parseColor(theme::palette().textMuted); });
    // The lambda captures this local copy, so the sheet depends on the button alone and not on the
    // sidebar.
    IconButton *close = m_closeButton;
    theme::bindStyleSheet(close, [close] { return roundChromeSheet(close->width()); });
    connect(m_closeButton, &QPushButton::clicked, this, &SlideOverDrawer::closeDrawer);
    row->addWidget(m_closeButton, 0, Qt::AlignTop);
    contentLayout()->addLayout(row);
}

// Makes both account headers up front in the middle column. setSignedIn then shows one of the two,
// so a change of account state rebuilds nothing.
void Sidebar::buildHeader()
{
    QWidget *host = m_middleLayout->parentWidget();

    m_signedOutHeader = new QWidget(host);
    m_signedOutHeader->setObjectName(QStringLiteral("SidebarSignedOutHeader"));
    auto *out = new QVBoxLayout(m_signedOutHeader);
    out->setContentsMargins(0, 0, 0, 0);
    out->setSpacing(0);
    out->addWidget(spacer(32));
    auto *logoRow = new QHBoxLayout;
    m_logo = new QLabel(m_signedOutHeader);
    m_logo->setObjectName(QStringLiteral("SidebarLogo"));
    logoRow->addStretch();
    logoRow->addWidget(m_logo);
    logoRow->addStretch();
    out->addLayout(logoRow);
    out->addWidget(spacer(24));
    out->addWidget(new Divider(m_signedOutHeader));
    out->addWidget(spacer(40));
    // Drawn once here, so the logo does not have to wait for an appearance change.
    renderLogo();
    theme::onAppearanceChanged(m_logo, [this] { renderLogo(); });
    m_signedOutHeader->hide();
    m_middleLayout->addWidget(m_signedOutHeader);

    m_signedInHeader = new QWidget(host);
    m_signedInHeader->setObjectName(QStringLiteral("SidebarSignedInHeader"));
    auto *in = new QVBoxLayout(m_signedInHeader);
    in->setContentsMargins(0, 0, 0, 0);
    in->setSpacing(0);
    in->addWidget(spacer(16));
    auto *avatarRow = new QHBoxLayout;
    avatarRow->setContentsMargins(-3, 0, 0, 0);
    m_avatar = new Avatar(56, m_signedInHeader);
    m_avatar->setObjectName(QStringLiteral("SidebarAvatar"));
    m_avatar->setClickable(false);
    avatarRow->addWidget(m_avatar);
    avatarRow->addStretch();
    in->addLayout(avatarRow);
    in->addWidget(spacer(16));
    m_nameLabel = new Text(QString(), Text::SubtitleLarge, m_signedInHeader);
    m_nameLabel->setObjectName(QStringLiteral("SidebarName"));
    // A long name takes more lines instead of asking for more width.
    m_nameLabel->setWordWrap(true);
    in->addWidget(m_nameLabel);
    in->addWidget(spacer(8));
    m_emailLabel = new Text(QString(), Text::BodySmallStrong, Text::Muted, m_signedInHeader);
    m_emailLabel->setObjectName(QStringLiteral("SidebarEmail"));
    m_emailLabel->setWordWrap(true);
    in->addWidget(m_emailLabel);
    in->addWidget(spacer(12));
    in->addWidget(new Divider(m_signedInHeader));
    in->addWidget(spacer(12));
    m_middleLayout->addWidget(m_signedInHeader);
}

void Sidebar::buildMenu()
{
    QWidget *host = m_middleLayout->parentWidget();
    auto *items = new QVBoxLayout;
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(6);
    // The table's order is the order on screen. Each entry holds the address of a member pointer,
    // through which the loop stores the new button. A new entry also needs a text in retranslate,
    // or its row stays blank.
    const struct {
        QPushButton **item;
        const char *name;
        const char *icon;
        void (Sidebar::*signal)();
    } menu[] = {
        {&m_playlistsItem, "SidebarPlaylistsItem", ":/icons/list-music.svg", &Sidebar::playlistsTriggered},
        {&m_settingsItem, "SidebarSettingsItem", ":/icons/settings.svg", &Sidebar::settingsTriggered},
        {&m_speedTestItem, "SidebarSpeedTestItem", ":/icons/gauge.svg", &Sidebar::speedTestTriggered},
        {&m_multiScreenItem, "SidebarMultiScreenItem", ":/icons/monitor-play.svg", &Sidebar::multiScreenTriggered},
        {&m_logsItem, "SidebarLogsItem", ":/icons/scroll-text.svg", &Sidebar::logsTriggered},
    };
    for (const auto &entry : menu) {
        *entry.item = makeMenuItem(QLatin1String(entry.icon), QString(), host);
        (*entry.item)->setObjectName(QLatin1String(entry.name));
        connectItem(*entry.item, entry.signal);
        items->addWidget(*entry.item);
    }
    m_middleLayout->addLayout(items);
    // Takes the free height, which pushes the links and the sign-out part to the bottom.
    m_middleLayout->addStretch();

    const auto makeLink = [host](const char *name, const char *icon) {
        auto *link = new Link(QString(), Link::Small, host);
        link->setObjectName(QLatin1String(name));
        link->setFont(typography::regular13());
        link->setLeadingIcon(QLatin1String(icon));
        return link;
    };
    m_rateLink = makeLink("SidebarRateLink", ":/icons/star.svg");
    m_reportLink = makeLink("SidebarReportLink", ":/icons/bug.svg");
    connectItem(m_rateLink, &Sidebar::rateAppTriggered);
    connectItem(m_reportLink, &Sidebar::reportIssueTriggered);
    // The pair's layout makes it the parent of both links in place of host, so a change in their
    // size reaches its event method as a LayoutRequest.
    m_middleLayout->addWidget(new LinkPair(m_rateLink, m_reportLink, host));
    m_middleLayout->addWidget(spacer(12));

    // The divider and the gaps share a widget with the row, so hiding the section leaves no stray
    // line or space.
    m_signOutSection = new QWidget(host);
    m_signOutSection->setObjectName(QStringLiteral("SidebarSignOutSection"));
    auto *section = new QVBoxLayout(m_signOutSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(0);
    section->addWidget(new Divider(m_signOutSection));
    section->addWidget(spacer(12));
    m_signOutItem = makeMenuItem(QStringLiteral(":/icons/log-out.svg"), QString(), m_signOutSection);
    m_signOutItem->setObjectName(QStringLiteral("SidebarSignOutItem"));
    connectItem(m_signOutItem, &Sidebar::logoutTriggered);
    section->addWidget(m_signOutItem);
    section->addWidget(spacer(12));
    m_middleLayout->addWidget(m_signOutSection);
}

void Sidebar::buildFooter()
{
    auto *footer = new QWidget(contentWidget());
    footer->setObjectName(QStringLiteral("SidebarFooter"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(12, 12, 8, 12);
    row->setSpacing(12);

    auto *brand = new QHBoxLayout;
    brand->setContentsMargins(0, 0, 0, 0);
    brand->setSpacing(6);
    auto *iconColumn = new QVBoxLayout;
    iconColumn->setContentsMargins(0, 0, 0, 0);
    iconColumn->setSpacing(0);
    // Equal stretches above and below would centre the icon; the 2 px spacer moves it 1 px lower.
    // In a column 40 px high each stretch gets 8 px and the icon starts at 10, where exact
    // centring would give 9.
    iconColumn->addStretch(10);
    iconColumn->addWidget(spacer(2));
    auto *icon = new QLabel(footer);
    icon->setObjectName(QStringLiteral("SidebarAppIcon"));
    icon->setFixedSize(22, 22);
    icon->setPixmap(QIcon(QStringLiteral(":/logos/app-icon.png")).pixmap(QSize(22, 22), devicePixelRatioF()));
    auto *fade = new QGraphicsOpacityEffect(icon);
    fade->setOpacity(0.88);
    icon->setGraphicsEffect(fade);
    iconColumn->addWidget(icon, 0, Qt::AlignHCenter);
    iconColumn->addStretch(10);
    brand->addLayout(iconColumn);

    auto *textHost = new QWidget(footer);
    textHost->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *textColumn = new QVBoxLayout(textHost);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(0);
    m_appNameButton = makeFooterLink(typography::semibold13(), textHost);
    m_appNameButton->setObjectName(QStringLiteral("SidebarAppName"));
    m_appNameButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // %1 stands in all three rules and one argument fills them, so the name keeps its colour under
    // the pointer.
    theme::bindStyleSheet(m_appNameButton, [] {
        return QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;"
                              "  text-align: left;}QPushButton:hover { color: %1; }QPushButton:pressed { color: %1; }")
            .arg(theme::palette().textMuted);
    });
    // Opens the site and leaves the drawer as it is, unlike the rows wired through connectItem.
    // The About button does the same.
    connect(m_appNameButton, &QPushButton::clicked, this, &openWebsite);
    textColumn->addWidget(m_appNameButton);
    auto *versionRow = new QHBoxLayout;
    versionRow->setContentsMargins(0, 0, 0, 0);
    versionRow->setSpacing(0);
    m_versionLabel = new Text(QString(), Text::Caption, Text::Muted, textHost);
    m_versionLabel->setObjectName(QStringLiteral("SidebarVersion"));
    versionRow->addWidget(m_versionLabel);
    m_aboutButton = makeFooterLink(typography::regular11(), textHost);
    m_aboutButton->setObjectName(QStringLiteral("SidebarAbout"));
    theme::bindStyleSheet(m_aboutButton, [] {
        return QStringLiteral("QPushButton {  background: transparent;  border: none;  padding: 0;  color: %1;}"
                              "QPushButton:hover { color: %2; }")
            .arg(theme::palette().textMuted, theme::accent().base);
    });
    connect(m_aboutButton, &QPushButton::clicked, this, &openWebsite);
    versionRow->addWidget(m_aboutButton);
    versionRow->addStretch();
    textColumn->addLayout(versionRow);
    brand->addWidget(textHost, 1);
    row->addLayout(brand, 1);

    m_themeButton = new IconButton(footer);
    m_themeButton->setObjectName(QStringLiteral("SidebarThemeButton"));
    m_themeButton->setButtonSize(32);
    m_themeButton->setSvgIcon(QStringLiteral(":/icons/palette.svg"), 18,
                              [] { return theme::parseColor(theme::palette().textMuted); });
    IconButton *themeButton = m_themeButton;
    theme::bindStyleSheet(themeButton, [themeButton] { return roundChromeSheet(themeButton->width()); });
    // Follows the order of connectItem, close and then emit, with a log entry in front.
    connect(m_themeButton, &QPushButton::clicked, this, [this] {
        qCDebug(logger::lcUi()).noquote() << "theme button opening appearance settings";
        closeDrawer();
        emit appearanceTriggered();
    });
    row->addWidget(m_themeButton, 0, Qt::AlignVCenter);

    contentLayout()->addWidget(footer);
}

// The one place that wires rows and links to signals. The drawer is told to close before the
// signal goes out, so a receiver that opens something does not do so ahead of the closing.
void Sidebar::connectItem(QPushButton *item, void (Sidebar::*signal)())
{
    connect(item, &QPushButton::clicked, this, [this, signal] {
        closeDrawer();
        emit(this->*signal)();
    });
}

// Writes to widgets from the top row, menu and footer, so it may run only after those are built.
// The account's name and e-mail are not touched; they come from setUser.
void Sidebar::retranslate()
{
    m_closeButton->setToolTip(tr("Close menu"));
    m_themeButton->setToolTip(tr("Theme settings"));
    m_playlistsItem->setText(tr("Playlists"));
    m_settingsItem->setText(tr("Settings"));
    m_speedTestItem->setText(tr("Speed Test"));
    m_multiScreenItem->setText(tr("Multi Screen"));
    m_logsItem->setText(tr("App Logs"));
    m_signOutItem->setText(tr("Sign out"));
    m_rateLink->setText(tr("Rate the App"));
    m_reportLink->setText(tr("Report an Issue"));
    m_appNameButton->setText(QCoreApplication::applicationName());
    // The text ends in a dash because the About button follows it on the same row without spacing.
    m_versionLabel->setText(tr("App version: v%1 - ").arg(QCoreApplication::applicationVersion()));
    m_aboutButton->setText(tr("About"));
}

void Sidebar::renderLogo()
{
    // The path is looked up at each call, so one that changes with the appearance is picked up.
    m_logo->setPixmap(gfx::svgPixmapForHeight(theme::logoPath(), 40));
}

void Sidebar::toggleSidebar()
{
    if (isOpen())
        closeDrawer();
    else
        openDrawer();
}

// Switches between the two headers and shows or hides the parts that need an account. The
// playlists row is not symmetric: signing out hides it, but signing in leaves it as it is until
// setPlaylistsItemVisible is called.
void Sidebar::setSignedIn(bool signedIn)
{
    m_signedIn = signedIn;
    m_signedOutHeader->setVisible(!signedIn);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget *w : {static_cast<QWidget *>(m_signedInHeader), m_signOutSection, static_cast<QWidget *>(m_speedTestItem),
                       static_cast<QWidget *>(m_multiScreenItem), static_cast<QWidget *>(m_rateLink)})
        w->setVisible(signedIn);
    if (!signedIn) {
        m_playlistsItem->hide();
        // A picture still downloading belongs to the account that left.
        m_pendingAvatarUrl.clear();
    }
}

// Does not look at m_signedIn: a call with true shows the row in the signed-out state too, so the
// caller has to keep the two in step.
void Sidebar::setPlaylistsItemVisible(bool visible)
{
    m_playlistsItem->setVisible(visible);
}

// Fills the header, then looks for the picture in a fixed order: none for an address that is empty
// or not a web address, then the image cache, and a download last.
void Sidebar::setUser(const ApiClient::UserFull &user)
{
    m_userId = user.id;
    m_firstName = user.firstname;
    m_lastName = user.lastname;
    m_email = user.email;
    m_avatarUrl = user.avatarUrl;

    // Trimming removes the space left when one name is missing: "Ann" and an empty last name give
    // "Ann". With both missing the result is empty, and the e-mail stands in for the name.
    const QString display = QStringLiteral("%1 %2").arg(m_firstName, m_lastName).trimmed();
    m_avatar->setName(display.isEmpty() ? m_email : display);
    m_nameLabel->setText(display.isEmpty() ? m_email : display);
    m_emailLabel->setText(m_email);
    // Without a name the e-mail is already shown as the title, so this line would only repeat it.
    m_emailLabel->setVisible(!display.isEmpty() && !m_email.isEmpty());

    // A download for another address may still be in flight: its reply must
    // not paint the previous account's picture over this one.
    if (m_pendingAvatarUrl != m_avatarUrl)
        m_pendingAvatarUrl.clear();
    if (m_avatarUrl.isEmpty() || !isWebAddress(QUrl(m_avatarUrl))) {
        m_avatar->clearImage();
        return;
    }
    const QImage cached = imagecache::lookupImage(m_avatarUrl);
    // A null image means the cache has nothing to show, so the code goes on to the download.
    if (!cached.isNull()) {
        m_avatar->setImage(cached);
        return;
    }
    // The two are equal only while a request for this same address is under way, and a second one
    // would be wasted.
    if (m_pendingAvatarUrl != m_avatarUrl)
        fetchAvatar(m_avatarUrl);
}

// Records the address before the request goes out, because onAvatarReply compares against it. An
// earlier request is not aborted; its answer no longer matches and is dropped.
void Sidebar::fetchAvatar(const QString &url)
{
    m_pendingAvatarUrl = url;
    QNetworkRequest request = net::HttpClient::prepare(QNetworkRequest(QUrl(url)), net::HttpClient::appConfig());
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
    request.setRawHeader("Referer", QByteArray());
    QNetworkReply *reply = m_network.get(request);
    // The same cap as every other picture: a larger body is not read to the end.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // Both numbers are checked: total catches a large body as soon as its length is announced,
        // and received catches one sent without a length, for which Qt reports a total of -1.
        if (received > imagecache::Service::kMaxDownloadBytes || total > imagecache::Service::kMaxDownloadBytes) {
            // Set before abort, because abort leads to finished, where onAvatarReply reads the
            // mark.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    // The lambda keeps the address this request was made for, since m_pendingAvatarUrl may have
    // moved on by the time it ends.
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] { onAvatarReply(reply, url); });
}

// Drops an outdated answer first, then sorts out size, network and decoding failures. Each of
// these is only logged and leaves the avatar as it was.
void Sidebar::onAvatarReply(QNetworkReply *reply, const QString &url)
{
    // Deletion is deferred because this runs inside the reply's own signal, and it comes first so
    // that each early return is covered.
    reply->deleteLater();
    if (m_pendingAvatarUrl != url) {
        qCDebug(logger::lcNetwork()).noquote() << "late answer dropped what=avatar";
        return; // superseded, or its account signed out
    }
    // Cleared before the result is known, so that after a failure the next setUser can try the
    // same address again.
    m_pendingAvatarUrl.clear();
    // Tested ahead of the general error, since an aborted reply also reports one and the log would
    // then give the wrong reason.
    if (reply->property("tooLarge").toBool()) {
        qCDebug(logger::lcNetwork()).noquote() << "avatar fetch failed reason=size";
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        // Qt's text names the address; the log gets it without its secrets.
        const QString error = logger::redactText(reply->errorString());
        qCDebug(logger::lcNetwork()).noquote() << QStringLiteral("avatar fetch failed error=%1").arg(error);
        return;
    }
    // The format is detected from the data itself; an empty body or one that is no picture gives a
    // null image.
    const QImage image = QImage::fromData(reply->readAll());
    if (image.isNull()) {
        qCDebug(logger::lcNetwork()).noquote() << "avatar fetch failed reason=decode";
        return;
    }
    // Stored under the same address that setUser looks up, so a later call can do without the
    // download.
    imagecache::insertImage(url, image);
    m_avatar->setImage(image);
}

} // namespace ovui
