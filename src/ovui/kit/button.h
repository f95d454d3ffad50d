#pragma once

#include <QPushButton>

namespace ovui {

class Spinner;

// The general push button: four variants, three sizes, an optional pill shape
// and a loading state with a spinner in its left padding.
class Button : public QPushButton {
    Q_OBJECT
public:
    // Callers pass the numbers.
    enum Variant : int { Solid = 0, Outlined = 1, Ghost = 2, Tonal = 3 };
    enum Size : int { Small = 0, Medium = 1, Large = 2 };

    explicit Button(const QString &text = {}, Variant variant = Solid, Size size = Medium, QWidget *parent = nullptr);

    [[nodiscard]] Variant variant() const { return m_variant; }
    [[nodiscard]] Size buttonSize() const { return m_size; }
    [[nodiscard]] bool isPill() const { return m_pill; }
    [[nodiscard]] bool isLoading() const { return m_loading; }
    [[nodiscard]] Spinner *spinner() const { return m_spinner; }
    // Corner radius and horizontal padding in use.
    [[nodiscard]] int radius() const;
    [[nodiscard]] int horizontalPadding() const;

    void setPill(bool pill);
    // While loading the button is disabled and takes no key or mouse input;
    // the enabled state it had comes back afterwards.
    void setLoading(bool loading);

    [[nodiscard]] static QString styleSheetFor(int variant, int radius, int padding);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyStyle();
    void placeSpinner();
    void tintSpinner();

    Variant m_variant = Solid;
    Size m_size = Medium;
    bool m_pill = false;
    bool m_loading = false;
    bool m_enabledBeforeLoading = true;
    Spinner *m_spinner = nullptr;
};

// A flat text link in the accent colour, optionally with a leading icon.
class Link : public QPushButton {
    Q_OBJECT
public:
    enum Scale : int { Regular = 0, Small = 1 };

    explicit Link(const QString &text = {}, Scale scale = Regular, QWidget *parent = nullptr);

    [[nodiscard]] QString leadingIcon() const { return m_iconPath; }
    // Tinted with the accent, 4 px before the text; empty: no icon.
    void setLeadingIcon(const QString &svgPath);

private:
    void renderIcon();

    QString m_iconPath;
    bool m_iconHooked = false;
};

// Sign-in with an outside identity provider: its own untinted icon and a text.
class OAuthButton : public QPushButton {
    Q_OBJECT
public:
    OAuthButton(const QString &text, const QString &iconPath, QWidget *parent = nullptr);
};

// The heart that shows an item's favourite state. A click only reports; the
// owner decides and calls setFavorite.
class FavoriteButton : public QPushButton {
    Q_OBJECT
public:
    explicit FavoriteButton(QWidget *parent = nullptr);

    [[nodiscard]] bool isFavorite() const { return m_favorite; }
    void setFavorite(bool favorite);
    void setIconOnly(bool on, int buttonSize, int iconSize);

signals:
    void favoriteToggled();

private:
    void refresh();

    bool m_favorite = false;
    bool m_iconOnly = false;
    int m_buttonSize = 32;
    int m_iconSize = 18;
};

} // namespace ovui
