#pragma once

#include <QColor>
#include <QPixmap>
#include <QPushButton>

#include <functional>

class QPropertyAnimation;

namespace ovui {

// The square, flat icon button every icon-only control is built on: a tinted
// SVG (or a fixed pixmap) centred over the chrome of its variant, optionally spinning.
class IconButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(double iconRotation READ iconRotation WRITE setIconRotation)
public:
    // Callers pass the numbers.
    enum Variant : int { Bare = 0, Ghost = 1, Outlined = 2, Tonal = 3, Flat = 4, OverVideo = 5 };
    using ColorFn = std::function<QColor()>;

    explicit IconButton(QWidget *parent = nullptr);

    [[nodiscard]] int variant() const { return m_variant; }
    void setVariant(int variant);
    // Fixed size px × px; the corner radius is taken from it now.
    void setButtonSize(int px);
    // Re-tinted on every appearance change with the colour function (textMuted
    // when empty). An empty path or a size below 1 leaves the icon as it was.
    void setSvgIcon(const QString &path, int size, ColorFn color = {});
    void setPixmap(const QPixmap &pixmap);

    [[nodiscard]] QString svgPath() const { return m_svgPath; }
    [[nodiscard]] int svgIconSize() const { return m_iconSize; }
    [[nodiscard]] QPixmap pixmap() const { return m_pixmap; }

    [[nodiscard]] double iconRotation() const { return m_rotation; }
    void setIconRotation(double degrees);
    // One turn per period; a call while spinning keeps the running period.
    void startSpin(int periodMs);
    // The icon stays at its angle.
    void stopSpin();
    [[nodiscard]] bool isSpinning() const;

    // The chrome style sheet of a variant for a radius.
    [[nodiscard]] static QString chromeStyleSheet(int variant, int radius);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyChromeStyle();
    void renderIcon();

    int m_variant = Bare;
    QString m_svgPath;
    int m_iconSize = 0;
    ColorFn m_color;
    QPixmap m_pixmap;
    double m_rotation = 0;
    QPropertyAnimation *m_spin = nullptr;
    bool m_appearanceHooked = false;
};

// The sign-in window's theme switcher: offers the palette after the current one.
class ThemeToggleButton : public IconButton {
    Q_OBJECT
public:
    ThemeToggleButton(QWidget *parent, int buttonSize, int iconSize);

    // Shows the icon and tool tip of the palette the next click selects.
    void refresh();
    // The palette after the current one in picker order, wrapping.
    [[nodiscard]] static QString nextPaletteKey();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_iconSizePx = 0;
};

} // namespace ovui
