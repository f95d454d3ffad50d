/*
 * Provides the window's top strip with its playlist menu, and a round avatar. The bar keeps the
 * playlists and the current id, builds a new menu from them on each click of the switcher, and
 * passes the menu's signals on as its own. While updating, a blank icon holds the place over which
 * a separate loader turns. The avatar caches its face as a pixmap, rendered again when the name,
 * image or theme changes; hovering only changes how that pixmap is painted.
 */
#include "ovui/kit/appchromebar.h"

#include "i18n/i18n.h"
#include "ovui/kit/button.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/plaintooltip.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/spinner.h"
#include "theme/icons.h"
#include "theme/pixmaps.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

namespace ovui {

AppChromeBar::AppChromeBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AppChromeBar"));
    setAttribute(Qt::WA_StyledBackground);
    theme::bindStyleSheet(this, [] {
        return QStringLiteral("QWidget#AppChromeBar { background: %1; }").arg(theme::palette().background);
    });
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 8);
    row->setSpacing(0);

    m_menu = new IconButton(this);
    m_menu->setObjectName(QStringLiteral("AppChromeMenu"));
    m_menu->setButtonSize(32);
    m_menu->setVariant(IconButton::Ghost);
    m_menu->setSvgIcon(QStringLiteral(":/icons/menu.svg"), 18);
    connect(m_menu, &QPushButton::clicked, this, &AppChromeBar::menuRequested);
    row->addWidget(m_menu, 0, Qt::AlignVCenter);
    row->addStretch();

    m_switcher = new Button(QString(), Button::Ghost, Button::Small, this);
    m_switcher->setObjectName(QStringLiteral("PlaylistSwitcher"));
    m_switcher->setMaximumWidth(280);
    m_switcher->setFont(typography::regular13());
    m_switcher->setIconSize(QSize(14, 14));
    // The loader is a child of the switcher outside any layout, so the bar watches the switcher's
    // events to put it back in place.
    m_switcher->installEventFilter(this);
    m_switcher->hide();
    connect(m_switcher, &QPushButton::clicked, this, &AppChromeBar::openMenu);
    row->addWidget(m_switcher, 0, Qt::AlignVCenter);

    m_loader = new RotatingIcon(m_switcher, 14);
    // The loader lies over the button; clicks on it must still reach the switcher.
    m_loader->setAttribute(Qt::WA_TransparentForMouseEvents);
    const auto tintLoader = [this] {
        QColor c = theme::accentColor();
        c.setAlphaF(0.95f);
        m_loader->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/loader-circle.svg"), c, QSize(14, 14)));
    };
    tintLoader();
    m_loader->hide();
    // Both pixmaps carry the accent in their pixels, so each has to be made again. setSwitcherIcon
    // also respects an update in progress and then keeps the blank.
    theme::onAppearanceChanged(this, [this, tintLoader] {
        setSwitcherIcon();
        tintLoader();
    });
    setSwitcherIcon();

    const auto retranslate = [this] {
        m_menu->setToolTip(tr("Menu"));
        m_loader->setToolTip(tr("Your playlist is updating"));
        m_menu->setSvgIcon(QStringLiteral(":/icons/menu.svg"), 18);
    };
    i18n::onLanguageChanged(this, retranslate);
    retranslate();
}

void AppChromeBar::setSwitcherIcon()
{
    if (m_updating) {
        // Keeps the icon's place for the loader.
        const qreal dpr = m_switcher->devicePixelRatioF();
        // The pixmap is sized in device pixels: at a ratio of 1.5 it is 21 x 21, and setting the
        // ratio makes it count as 14 x 14 again.
        QPixmap blank(qRound(14 * dpr), qRound(14 * dpr));
        blank.setDevicePixelRatio(dpr);
        blank.fill(Qt::transparent);
        m_switcher->setIcon(QIcon(blank));
    } else {
        m_switcher->setIcon(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/list-music.svg"),
                                                       theme::accentColor(), QSize(14, 14))));
    }
}

void AppChromeBar::setPlaylists(const PlaylistEntries &playlists, int currentId)
{
    m_playlists = playlists;
    m_currentId = currentId;
    QString name;
    // The first entry with the id wins. An unknown id and an entry with an empty name both leave
    // name empty, which hides the switcher, though the list and the id stay stored.
    for (const auto &[id, n] : playlists) {
        if (id == currentId) {
            name = n;
            break;
        }
    }
    if (name.isEmpty()) {
        m_switcher->hide();
        return;
    }
    // With the maximum width of 280 and a 14 px icon, 280 - 14 - 48 leaves 218 px for the name. A
    // longer one ends in an ellipsis, and the tooltip still has it whole.
    const int room = std::max(0, m_switcher->maximumWidth() - m_switcher->iconSize().width() - 48);
    m_switcher->setText(QLatin1Char(' ') + QFontMetrics(m_switcher->font()).elidedText(name, Qt::ElideRight, room));
    m_switcher->setToolTip(plainToolTip(name)); // the user's own name for it, as typed
    m_switcher->show();
}

void AppChromeBar::setUpdating(bool updating)
{
    if (updating == m_updating)
        return;
    // Must change before setSwitcherIcon, which chooses between the blank and the playlist icon by
    // this flag.
    m_updating = updating;
    setSwitcherIcon();
    if (updating) {
        // Resize and show events are ignored while not updating, so the position may be out of
        // date and is set again before the loader appears.
        placeLoader();
        m_loader->show();
        m_loader->raise();
        m_loader->start();
    } else {
        m_loader->stop();
        m_loader->hide();
    }
}

// Centres the loader vertically: a switcher 32 px high and a loader 14 px wide give y = 9. The
// lower bound of 0 keeps it inside a switcher that is not as high as the loader.
void AppChromeBar::placeLoader()
{
    // Where a Small button draws its icon.
    m_loader->move(14, std::max(0, (m_switcher->height() - m_loader->width()) / 2));
}

bool AppChromeBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_switcher && m_updating && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        placeLoader();
    // The event is only observed and goes on to the base class, so the button still handles it.
    return QWidget::eventFilter(watched, event);
}

void AppChromeBar::openMenu()
{
    if (m_playlists.isEmpty())
        return;
    // Gets the lists as they are now; a later setPlaylists does not reach a menu that is already
    // open. The menu deletes itself on closing, so no pointer to it is kept.
    auto *menu = new PlaylistNavMenu(m_playlists, m_currentId, this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &PlaylistNavMenu::switchTriggered, this, &AppChromeBar::switchPlaylistRequested);
    connect(menu, &PlaylistNavMenu::exitTriggered, this, &AppChromeBar::exitPlaylistRequested);
    // The size must be settled first, as the next lines use the width to align the right edges: a
    // corner at x = 500 and a menu 220 px wide give x = 280.
    menu->adjustSize();
    const QPoint corner = m_switcher->mapToGlobal(QPoint(m_switcher->width(), m_switcher->height()));
    menu->move(corner.x() - menu->width(), corner.y());
    menu->show();
}

PlaylistNavMenu::PlaylistNavMenu(const PlaylistEntries &playlists, int currentId, QWidget *parent)
    : PopupMenuBase(QStringLiteral("PlaylistNavMenu"), 220, parent)
{
    for (const auto &[id, name] : playlists) {
        if (id == currentId) {
            MenuItemButton *row = addCurrentItem(QStringLiteral(":/icons/check.svg"), name);
            // Choosing the playlist that is already open just closes the menu, without a signal.
            connect(row, &QPushButton::clicked, this, &QWidget::close);
        } else {
            MenuItemButton *row = addItem(QStringLiteral(":/icons/list-music.svg"), name);
            // A plain copy for the lambda, since a structured binding can be captured only from
            // C++20 on.
            const int target = id;
            connect(row, &QPushButton::clicked, this, [this, target] {
                // Closing first is fine even with WA_DeleteOnClose: Qt deletes the widget later
                // from the event loop, so this is still valid for the emit.
                close();
                emit switchTriggered(target);
            });
        }
    }
    // The divider is added only when there are rows above it to set apart.
    if (!playlists.isEmpty()) {
        addGap();
        addDivider();
        addGap();
    }
    MenuItemButton *exit = addItem(QStringLiteral(":/icons/log-out.svg"), tr("Exit playlist"));
    exit->setObjectName(QStringLiteral("ExitPlaylist"));
    connect(exit, &QPushButton::clicked, this, [this] {
        close();
        emit exitTriggered();
    });
    // Only this row follows the language; the other rows show playlist names, which are data.
    i18n::onLanguageChanged(exit, [exit] { exit->setText(tr("Exit playlist")); });
}

Avatar::Avatar(QWidget *parent)
    : Avatar(40, parent)
{
}

Avatar::Avatar(int diameter, QWidget *parent)
    : QWidget(parent)
    , m_diameter(diameter)
{
    // The 6 extra pixels leave 3 on each side of the circle, room for the hover ring that
    // paintEvent draws outside it.
    setFixedSize(diameter + 6, diameter + 6);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Drives the property by its name, so each step goes through setHoverProgress and repaints.
    m_anim = new QPropertyAnimation(this, "hoverProgress", this);
    m_anim->setDuration(180);
    m_anim->setEasingCurve(QEasingCurve::OutCubic);
    render();
    theme::ThemeNotifier *n = theme::notifier();
    const auto again = [this] {
        render();
        update();
    };
    connect(n, &theme::ThemeNotifier::modeChanged, this, again);
    connect(n, &theme::ThemeNotifier::schemeChanged, this, again);
}

QString Avatar::initials(const QString &name)
{
    const QStringList parts = name.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QStringLiteral("?");
    // Words are split at spaces and those after the second are ignored: "one two three" gives
    // "OT".
    if (parts.size() == 1)
        return parts[0].left(1).toUpper();
    return (parts[0].left(1) + parts[1].left(1)).toUpper();
}

// An image takes precedence over the initials. A name set meanwhile is kept and shows once the
// image is cleared.
void Avatar::render()
{
    m_pixmap = m_image.isNull() ? gfx::initialsAvatarPixmap(initials(m_name), m_diameter)
                                : gfx::circularAvatarPixmap(m_image, m_diameter);
}

void Avatar::setName(const QString &name)
{
    if (name == m_name)
        return;
    m_name = name;
    render();
    update();
}

// A null image has the same effect as clearImage.
void Avatar::setImage(const QImage &image)
{
    m_image = image;
    render();
    update();
}

void Avatar::clearImage()
{
    m_image = QImage();
    render();
    update();
}

void Avatar::setClickable(bool clickable)
{
    if (clickable == m_clickable)
        return;
    m_clickable = clickable;
    setCursor(clickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Switching off during a hover drops the zoom and ring at once. The animation has to stop
    // first, or its next step would bring the progress back.
    if (!clickable) {
        m_anim->stop();
        m_hovered = false;
        if (m_hover != 0) {
            m_hover = 0;
            update();
        }
    }
}

void Avatar::setHoverProgress(double progress)
{
    const double v = std::clamp(progress, 0.0, 1.0);
    // qFuzzyCompare is of no use when one value is 0, so both are shifted by 1 before comparing.
    if (qFuzzyCompare(v + 1.0, m_hover + 1.0))
        return;
    m_hover = v;
    update();
}

QSize Avatar::sizeHint() const { return {m_diameter + 6, m_diameter + 6}; }

void Avatar::animateTo(double target)
{
    m_anim->stop();
    // Starts from the progress reached so far, so a pointer that leaves halfway makes the effect
    // turn back without a jump.
    m_anim->setStartValue(m_hover);
    m_anim->setEndValue(target);
    m_anim->start();
}

void Avatar::enterEvent(QEnterEvent *event)
{
    if (m_clickable) {
        m_hovered = true;
        animateTo(1);
    }
    QWidget::enterEvent(event);
}

void Avatar::leaveEvent(QEvent *event)
{
    if (m_clickable) {
        m_hovered = false;
        animateTo(0);
    }
    QWidget::leaveEvent(event);
}

void Avatar::mouseReleaseEvent(QMouseEvent *event)
{
    // Only while clickable: the sidebar's large avatar is a picture, not a control.
    if (m_clickable && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void Avatar::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    detail::SmoothHints hints(p);
    const QPointF c(width() / 2.0, height() / 2.0);
    const double r = m_diameter / 2.0;
    if (!m_pixmap.isNull()) {
        p.save();
        QPainterPath circle;
        circle.addEllipse(c, r, r);
        p.setClipPath(circle);
        // At full hover the picture is drawn 12 % larger, 44.8 px for a diameter of 40, while the
        // clip stays at 40: it zooms inside a circle of constant size.
        const double g = (m_hover * 0.12 + 1) * m_diameter;
        p.drawPixmap(QRectF(c.x() - g / 2, c.y() - g / 2, g, g), m_pixmap, QRectF(QPointF(0, 0), m_pixmap.size()));
        p.restore();
    }
    if (m_hover > 0.001) {
        QColor ring = theme::accentColor();
        ring.setAlphaF(float(m_hover * 0.55));
        p.setPen(QPen(ring, 2));
        p.setBrush(Qt::NoBrush);
        // The 2 px pen is centred on r + 1 and so covers r to r + 2: for a diameter of 40 it ends
        // at 22, inside the widget's half width of 23.
        p.drawEllipse(c, r + 1, r + 1);
    }
}

} // namespace ovui
