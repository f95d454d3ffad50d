/*
 * Builds the kit's push buttons, each styled by a sheet whose text is made from the current theme
 * colours in a function handed to theme::bindStyleSheet. The general button takes its measures
 * from a size table, and a change of shape goes back through applyStyle so that the new radius is
 * captured. Loading disables it and shows a spinner that is created once and kept. Pixels and
 * translated texts cannot come from a sheet, so the link icon, the heart and the spinner colour
 * have their own appearance or language handlers.
 */
#include "ovui/kit/button.h"

#include "i18n/i18n.h"
#include "ovui/kit/spinner.h"
#include "theme/icons.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>

namespace ovui {

namespace {

// pillRadius is half of minHeight in each row, so a pill at its minimum height has fully round
// ends.
struct SizeSpec {
    int minHeight;
    int minWidth;
    int padding;
    int fontPx;
    int pillRadius;
    int spinner;
};

// Indexed directly by Button::Size, so the rows must stay in the order Small, Medium, Large.
constexpr SizeSpec kSizes[] = {
    {32, 72, 14, 12, 16, 14},
    {36, 96, 18, 13, 18, 16},
    {44, 120, 22, 14, 22, 18},
};

bool knownSize(int size) { return size >= Button::Small && size <= Button::Large; }
// Callers pass plain numbers, so an unknown size such as 7 can arrive; it uses the Medium row
// instead of reading past the table.
const SizeSpec &specFor(int size) { return kSizes[knownSize(size) ? size : int(Button::Medium)]; }

} // namespace

Button::Button(const QString &text, Variant variant, Size size, QWidget *parent)
    : QPushButton(text, parent)
    , m_variant(variant)
    , m_size(size)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(variant != Solid);
    applyStyle();
}

int Button::radius() const { return m_pill ? specFor(m_size).pillRadius : 8; }
int Button::horizontalPadding() const { return specFor(m_size).padding; }

// Depends only on its arguments and the theme at the time of the call. In each sheet the pressed
// rule follows the hover rule: both match while the mouse is down, and the later of two equally
// specific rules wins.
QString Button::styleSheetFor(int variant, int radius, int padding)
{
    const theme::Palette &p = theme::palette();
    const theme::Accent &a = theme::accent();
    const QString common = QStringLiteral("border-radius: %1px; padding: 0px %2px; outline: none;").arg(radius).arg(padding);
    switch (variant) {
    case Outlined:
        return QStringLiteral("QPushButton { background: transparent; border: 1px solid %1; color: %2; %3 }"
                              "QPushButton:hover { background: %4; border-color: %5; }"
                              "QPushButton:pressed { background: %5; }"
                              "QPushButton:disabled { color: %6; border-color: %7; }")
            .arg(p.border, p.textPrimary, common, p.fillHover, p.fillPressed, p.textDisabled, p.borderSubtle);
    case Ghost:
        return QStringLiteral("QPushButton { background: transparent; border: none; color: %1; %2 }"
                              "QPushButton:hover { background: %3; }"
                              "QPushButton:pressed { background: %4; }"
                              "QPushButton:disabled { color: %5; }")
            .arg(p.textPrimary, common, p.fillHover, p.fillPressed, p.textDisabled);
    case Tonal:
        return QStringLiteral("QPushButton { background: %1; border: none; color: %2; %3 }"
                              "QPushButton:hover { background: %4; }"
                              "QPushButton:pressed { background: %4; }"
                              "QPushButton:disabled { background: %1; color: %5; }")
            .arg(a.soft, a.base, common, a.softStrong, p.textDisabled);
    // Solid and any unknown number land here. The border has the colour of the fill, so it does
    // not show but takes the same 1 px as in Outlined.
    default:
        return QStringLiteral("QPushButton { background: %1; border: 1px solid %1; color: %2; %3 }"
                              "QPushButton:hover { background: %4; border-color: %4; }"
                              "QPushButton:pressed { background: %5; border-color: %5; }"
                              "QPushButton:disabled { background: %6; border-color: transparent; color: %2; }")
            .arg(a.base, p.textOnAccent, common, a.hover, a.pressed, a.tint);
    }
}

void Button::applyStyle()
{
    const SizeSpec &spec = specFor(m_size);
    setMinimumHeight(spec.minHeight);
    setMinimumWidth(spec.minWidth);
    // With an unknown size the button gets the Medium measures but keeps the font it already has.
    if (knownSize(m_size))
        setFont(typography::font(spec.fontPx, typography::Semibold, typography::Ui));
    // Captured as plain numbers: the function reads the colours afresh on each call, but a new
    // radius needs a new binding.
    const int variant = m_variant, r = radius(), pad = spec.padding;
    theme::bindStyleSheet(this, [variant, r, pad] { return styleSheetFor(variant, r, pad); });
}

void Button::setPill(bool pill)
{
    if (pill == m_pill)
        return;
    m_pill = pill;
    applyStyle();
}

void Button::tintSpinner()
{
    if (m_spinner)
        m_spinner->setColor(theme::parseColor(m_variant == Solid ? theme::palette().textOnAccent
                                                                 : theme::accent().base));
}

// Puts the spinner's left edge where the horizontal padding ends and centres it vertically, taking
// its width as its height. In a Medium button 36 high, a spinner 16 wide goes to x 18, y (36 - 16)
// / 2 = 10.
void Button::placeSpinner()
{
    if (m_spinner)
        m_spinner->move(horizontalPadding(), (height() - m_spinner->width()) / 2);
}

void Button::setLoading(bool loading)
{
    // Without this return a second true would store the already disabled state as the one to
    // restore. It also means the stop branch runs only after a start, so m_spinner exists there.
    if (loading == m_loading)
        return;
    m_loading = loading;
    if (loading && !m_spinner) {
        m_spinner = new Spinner(this, specFor(m_size).spinner);
        m_spinner->setLineWidth(2);
        m_spinner->setAttribute(Qt::WA_TransparentForMouseEvents);
        tintSpinner();
        theme::onAppearanceChanged(m_spinner, [this] { tintSpinner(); });
    }
    if (loading) {
        // resizeEvent skips the spinner while the button is idle, so its place is worked out again
        // at each start.
        placeSpinner();
        m_spinner->show();
        m_spinner->raise();
        m_spinner->start();
        // Read before the next line disables the button, or it would always be false.
        m_enabledBeforeLoading = isEnabled();
        setEnabled(false);
        setCursor(Qt::ArrowCursor);
    } else {
        m_spinner->stop();
        m_spinner->hide();
        setEnabled(m_enabledBeforeLoading);
        setCursor(Qt::PointingHandCursor);
    }
    update();
}

// Tests m_loading itself, so the block does not rest on the disabled state alone. Only the
// activation keys are held back, and an ignored event is offered to the parent widget.
void Button::keyPressEvent(QKeyEvent *event)
{
    const int k = event->key();
    if (m_loading && (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void Button::mousePressEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mousePressEvent(event);
}

// QPushButton emits clicked on release, so a press made before loading began cannot finish as a
// click during it.
void Button::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_loading) {
        event->ignore();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

void Button::resizeEvent(QResizeEvent *event)
{
    QPushButton::resizeEvent(event);
    if (m_loading)
        placeSpinner();
}

Link::Link(const QString &text, Scale scale, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setFlat(true);
    setFont(scale == Regular ? typography::semibold13() : typography::regular12());
    theme::bindStyleSheet(this, [] {
        const theme::Accent &a = theme::accent();
        return QStringLiteral("QPushButton { background: transparent; border: none; padding: 0px; text-align: left; color: %1; }"
                              "QPushButton:hover { text-decoration: underline; }"
                              "QPushButton:pressed { color: %2; }")
            .arg(a.base, a.pressed);
    });
}

void Link::setLeadingIcon(const QString &svgPath)
{
    m_iconPath = svgPath;
    setIconSize(QSize(18, 14));
    // One handler is enough for any number of calls, because renderIcon reads m_iconPath when it
    // runs.
    if (!m_iconHooked) {
        m_iconHooked = true;
        theme::onAppearanceChanged(this, [this] { renderIcon(); });
    }
    renderIcon();
}

// Draws the 14 px glyph at the left of an 18 px wide canvas; the 4 px left clear become the gap
// before the text. The tint is part of the pixels, so a theme change needs a new drawing.
void Link::renderIcon()
{
    if (m_iconPath.isEmpty())
        return;
    const qreal dpr = devicePixelRatioF();
    const QPixmap glyph = gfx::tintedSvgPixmap(m_iconPath, theme::accentColor(), QSize(14, 14), gfx::AsDrawn, dpr);
    // Sized in device pixels: a ratio of 1.5 gives 27 x 21. Setting the ratio before painting lets
    // the painter work in logical units.
    QPixmap canvas(qRound(18 * dpr), qRound(14 * dpr));
    canvas.setDevicePixelRatio(dpr);
    canvas.fill(Qt::transparent);
    {
        // The enclosing block ends the painter before the canvas is turned into an icon.
        QPainter p(&canvas);
        p.drawPixmap(0, 0, glyph);
    }
    setIcon(QIcon(canvas));
}

OAuthButton::OAuthButton(const QString &text, const QString &iconPath, QWidget *parent)
    : QPushButton(text, parent)
{
    // Loaded as it is, without a theme colour, so only the sheet has to follow the theme.
    setIcon(QIcon(iconPath));
    setIconSize(QSize(18, 18));
    setMinimumHeight(36);
    setCursor(Qt::PointingHandCursor);
    setFont(typography::semibold12());
    theme::bindStyleSheet(this, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QPushButton { background: %1; border: 1px solid %2; border-radius: 0px; padding: 0px 18px; color: %3; text-align: center; }"
                              "QPushButton:hover { background: %4; }"
                              "QPushButton:pressed { background: %5; }"
                              "QPushButton:disabled { color: %6; background: %1; }")
            .arg(p.surfaceRaised, p.border, p.textPrimary, p.surfaceHover, p.surfacePressed, p.textDisabled);
    });
}

FavoriteButton::FavoriteButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setIconSize(QSize(18, 18));
    setMinimumHeight(32);
    setFont(typography::semibold13());
    theme::bindStyleSheet(this, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 8px; padding: 0px 20px; }"
                              "QPushButton:hover { background: %4; }"
                              "QPushButton:pressed { background: %5; }"
                              "QPushButton:disabled { color: %6; }")
            .arg(p.background, p.textPrimary, p.border, p.chromeHover, p.chromePressed, p.textSubtle);
    });
    // Signal to signal: the click's checked flag is dropped, and m_favorite stays as it is until
    // setFavorite is called.
    connect(this, &QPushButton::clicked, this, &FavoriteButton::favoriteToggled);
    theme::onAppearanceChanged(this, [this] { refresh(); });
    i18n::onLanguageChanged(this, [this] { refresh(); });
    refresh();
}

void FavoriteButton::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    refresh();
}

void FavoriteButton::setIconOnly(bool on, int buttonSize, int iconSize)
{
    m_iconOnly = on;
    m_buttonSize = buttonSize;
    m_iconSize = iconSize;
    if (on) {
        setFixedSize(buttonSize, buttonSize);
        setIconSize(QSize(iconSize, iconSize));
        // Half the side makes the hover fill a circle: 32 gives 16.
        const int r = buttonSize / 2;
        theme::bindStyleSheet(this, [r] {
            const theme::Palette &p = theme::palette();
            // The number goes in by itself because the several-argument form of arg takes only
            // strings; that second call then fills %2 to %4.
            return QStringLiteral("QPushButton { background: transparent; border: none; border-radius: %1px; padding: 0px; }"
                                  "QPushButton:hover { background: %2; }"
                                  "QPushButton:pressed { background: %3; }"
                                  "QPushButton:disabled { color: %4; }")
                .arg(r)
                .arg(p.hoverOverlay, p.pressedOverlay, p.textSubtle);
        });
    }
    refresh();
}

// Rebuilds icon, tooltip and label from the current flags. The label tells the state while the
// tooltip names what a click asks for, so the icon-only form, whose label is empty, still explains
// itself.
void FavoriteButton::refresh()
{
    const int px = m_iconOnly ? m_iconSize : 18;
    const QSize size(px, px);
    setIcon(QIcon(m_favorite ? gfx::heartFilledPixmap(size) : gfx::heartOutlinePixmap(size)));
    // The context is spelled out: lupdate loses the class scope after the
    // unscoped enums with a fixed type above it in the header.
    setToolTip(m_favorite ? QCoreApplication::translate("ovui::FavoriteButton", "Remove from favorites")
                          : QCoreApplication::translate("ovui::FavoriteButton", "Add to favorites"));
    if (m_iconOnly)
        setText(QString());
    else
        setText(m_favorite ? QCoreApplication::translate("ovui::FavoriteButton", " Saved")
                           : QCoreApplication::translate("ovui::FavoriteButton", " Favorite"));
}

} // namespace ovui
