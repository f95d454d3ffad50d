/*
 * Paints an icon-only button in two layers: a style sheet draws the chrome, then paintEvent() lays
 * a cached pixmap over it at the current angle. setSvgIcon() keeps the path, size and colour
 * function so that renderIcon() can build the pixmap again on every appearance change, while
 * setPixmap() drops them and fixes the picture. The theme toggle sits on top of this: refresh()
 * shows the palette that nextPaletteKey() names, and a click switches to that same palette.
 */
#include "ovui/kit/iconbutton.h"

#include "i18n/i18n.h"
#include "ovui/kit/private/painting.h"
#include "ovui/kit/userwrites.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPropertyAnimation>

namespace ovui {

namespace {

QColor mutedColor() { return theme::parseColor(theme::palette().textMuted); }

// Transparent-border chrome with a fill at rest, under the pointer and pressed.
QString fillSheet(int radius, const QString &normal, const QString &hover, const QString &pressed)
{
    // The number fills %1 first, then the three strings fill %2 to %4 in one pass. Radius 18 gives
    // "border-radius: 18px".
    return QStringLiteral("QPushButton { background: %2; border: none; border-radius: %1px; }"
                          "QPushButton:hover { background: %3; }"
                          "QPushButton:pressed { background: %4; }")
        .arg(radius)
        .arg(normal, hover, pressed);
}

} // namespace

IconButton::IconButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
}

// Bare and unknown numbers share the default sheet, which ignores the radius.
QString IconButton::chromeStyleSheet(int variant, int radius)
{
    const theme::Palette &p = theme::palette();
    const QString none = QStringLiteral("transparent");
    switch (variant) {
    case Ghost:
        return fillSheet(radius, none, p.chromeHover, p.chromePressed);
    case Outlined:
        return QStringLiteral("QPushButton { background: %2; border: 1px solid %3; border-radius: %1px; }"
                              "QPushButton:hover { background: %4; border-color: %5; }"
                              "QPushButton:pressed { background: %6; }"
                              "QPushButton:disabled { background: %2; border-color: %7; }")
            .arg(radius)
            .arg(p.background, p.border, p.chromeHover, p.borderStrong, p.chromePressed, p.borderSubtle);
    case Tonal:
        return fillSheet(radius, theme::accent().soft, theme::accent().softStrong, theme::accent().softStrong);
    case Flat:
        return theme::flatButtonStyleSheet(radius);
    case OverVideo:
        return fillSheet(radius, none, p.videoFill, p.videoFillHover);
    default:
        return QStringLiteral("QPushButton { background: transparent; border: none; padding: 0; }");
    }
}

void IconButton::setVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    applyChromeStyle();
}

void IconButton::setButtonSize(int px)
{
    setFixedSize(px, px);
    applyChromeStyle();
}

// Both setters end here, so they may be called in either order: after setButtonSize(36) the radius
// is 18 whichever came last. Only a button without width falls back to 16 or 8.
void IconButton::applyChromeStyle()
{
    // The radius is fixed now; a later resize keeps it until the next call.
    const int radius = width() > 0 ? width() / 2 : (m_variant == Flat ? 16 : 8);
    const int variant = m_variant;
    theme::bindStyleSheet(this, [variant, radius] { return chromeStyleSheet(variant, radius); });
}

// An empty path keeps the pixmap on screen but replaces the stored path, so later appearance
// changes no longer re-tint it.
void IconButton::setSvgIcon(const QString &path, int size, ColorFn color)
{
    m_svgPath = path;
    m_iconSize = size;
    // The default is stored as a function too, so the muted colour is read from the palette at
    // each rendering and not frozen here.
    m_color = color ? std::move(color) : ColorFn(&mutedColor);
    // The flag keeps repeated calls, such as a refresh on each pointer enter, from adding one more
    // handler every time.
    if (!path.isEmpty() && !m_appearanceHooked) {
        m_appearanceHooked = true;
        theme::onAppearanceChanged(this, [this] { renderIcon(); });
    }
    renderIcon();
}

void IconButton::renderIcon()
{
    if (m_svgPath.isEmpty() || m_iconSize < 1)
        return;
    const QColor tint = m_color ? m_color() : mutedColor();
    m_pixmap = gfx::tintedSvgPixmap(m_svgPath, tint, QSize(m_iconSize, m_iconSize));
    update();
}

void IconButton::setPixmap(const QPixmap &pixmap)
{
    // With the path gone renderIcon() returns early, so an appearance change cannot overwrite the
    // fixed pixmap.
    m_svgPath.clear();
    m_iconSize = 0;
    m_color = {};
    m_pixmap = pixmap;
    update();
}

void IconButton::setIconRotation(double degrees)
{
    // The comparison is relative: against an angle of 0 only an exact 0 counts as equal.
    if (qFuzzyCompare(degrees, m_rotation))
        return;
    m_rotation = degrees;
    update();
}

void IconButton::startSpin(int periodMs)
{
    if (!m_spin) {
        // Made on the first spin and owned by the button. It writes the iconRotation property, so
        // each step passes through setIconRotation() and repaints.
        m_spin = new QPropertyAnimation(this, "iconRotation", this);
        m_spin->setEasingCurve(QEasingCurve::Linear);
        m_spin->setLoopCount(-1);
    }
    if (m_spin->state() == QAbstractAnimation::Running)
        return;
    // Starts from the angle where the icon rests, for example 90 to 450. Both ends look the same,
    // so the endless loop shows no jump.
    m_spin->setStartValue(m_rotation);
    m_spin->setEndValue(m_rotation + 360.0);
    // Zero and negative periods become 1 ms.
    m_spin->setDuration(std::max(periodMs, 1));
    m_spin->start();
}

void IconButton::stopSpin()
{
    if (m_spin)
        m_spin->stop();
}

bool IconButton::isSpinning() const { return m_spin && m_spin->state() == QAbstractAnimation::Running; }

void IconButton::paintEvent(QPaintEvent *event)
{
    // The base class paints first, so the chrome lies under the icon; without a pixmap the chrome
    // is all there is.
    QPushButton::paintEvent(event);
    if (m_pixmap.isNull())
        return;
    QPainter p(this);
    detail::drawRotatedPixmap(p, size(), m_pixmap, m_rotation);
}

ThemeToggleButton::ThemeToggleButton(QWidget *parent, int buttonSize, int iconSize)
    : IconButton(parent)
    , m_iconSizePx(iconSize)
{
    setObjectName(QStringLiteral("ThemeToggleButton"));
    setButtonSize(buttonSize);
    setFocusPolicy(Qt::NoFocus);
    // Comes after setButtonSize(), which binds the Bare sheet. This function reads width() each
    // time it runs, so its radius is not fixed at binding time.
    theme::bindStyleSheet(this, [this] {
        const theme::Palette &p = theme::palette();
        return fillSheet(width() < 1 ? 8 : width() / 2, p.chromeHover, p.chromePressed, p.chromeActive);
    });
    refresh();
    // The key is worked out at the click, not at construction, so it follows the palette in use at
    // that moment.
    connect(this, &QPushButton::clicked, this, [this] { theme::switchThemeKey(nextPaletteKey(), this); });
    // The stored theme is back on screen by then; the window says why.
    connect(theme::notifier(), &theme::ThemeNotifier::choiceNotStored, this, [this](const QObject *asker) {
        // Failures of other askers are ignored, so one failed choice is not reported by several
        // buttons.
        if (asker == this)
            settings_write::reportNotSaved(window());
    });
    connect(theme::notifier(), &theme::ThemeNotifier::modeChanged, this, &ThemeToggleButton::refresh);
    i18n::onLanguageChanged(this, [this] { refresh(); });
}

// With three palettes and the last one current, (2 + 1) % 3 leads back to index 0. A current key
// that is not in the list gives index 1.
QString ThemeToggleButton::nextPaletteKey()
{
    const QString current = theme::themeKey();
    const int count = theme::paletteCount();
    for (int i = 0; i < count; ++i) {
        if (theme::paletteAt(i).key == current)
            return theme::paletteAt((i + 1) % count).key;
    }
    return theme::paletteAt(1).key;
}

void ThemeToggleButton::refresh()
{
    const theme::Palette *next = theme::findPalette(nextPaletteKey());
    if (!next)
        return;
    // underMouse() is already up to date when the enter and leave handlers get here. The tint is
    // captured as a plain colour, so those handlers and modeChanged must call refresh() to renew
    // it.
    const QColor tint = underMouse() ? theme::parseColor(theme::palette().textPrimary) : mutedColor();
    setSvgIcon(next->icon, m_iconSizePx, [tint] { return tint; });
    // The palette names are marked for the settings dialog's list.
    setToolTip(QCoreApplication::translate("ovui::ThemeToggleButton", "%1 mode")
                   .arg(QCoreApplication::translate("SettingsDialog", qPrintable(next->name))));
}

void ThemeToggleButton::enterEvent(QEnterEvent *event)
{
    IconButton::enterEvent(event);
    refresh();
}

void ThemeToggleButton::leaveEvent(QEvent *event)
{
    IconButton::leaveEvent(event);
    refresh();
}

} // namespace ovui
