#pragma once

#include <QColor>
#include <QComboBox>
#include <QProxyStyle>
#include <QString>
#include <QVariant>

namespace ovui {

// Item data roles of the combo icons; an item has at most one of them.
inline constexpr int kTintedIconPathRole = Qt::UserRole + 100; // SVG tinted from the palette
inline constexpr int kPlainIconPathRole = Qt::UserRole + 101;  // icon file shown as it is

// Makes every combo list an ordinary drop-down: never a menu over the current
// item, never a native popup. Everything else goes to the application style.
class ComboListPopupStyle : public QProxyStyle {
    Q_OBJECT
public:
    ComboListPopupStyle();

    int styleHint(StyleHint hint, const QStyleOption *option = nullptr, const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
};

// The kit's drop-down: the list opens below the field (above it when the
// screen ends first) with a gap, item icons are palette-tinted SVGs re-tinted
// on every theme change, and the field can paint itself from five fixed colours.
class GappedComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit GappedComboBox(QWidget *parent = nullptr);
    ~GappedComboBox() override;

    // Space between the field and its list, px.
    int popupGap = 0;

    // An SVG under ":/icons/" drawn over the arrow area; empty: the style's arrow.
    void setArrowIcon(const QString &iconName, const QColor &color);
    [[nodiscard]] QString arrowIconName() const { return m_arrowIcon; }

    void setColorOverride(const QColor &background, const QColor &hoverBackground, const QColor &border,
                          const QColor &openBorder, const QColor &text, int radius);
    [[nodiscard]] bool hasColorOverride() const { return m_override; }

    // The list's container is showing.
    [[nodiscard]] bool isPopupOpen() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void retintItems();

    ComboListPopupStyle *m_style = nullptr;
    QString m_arrowIcon;
    QColor m_arrowColor;
    bool m_override = false;
    QColor m_background, m_hoverBackground, m_border, m_openBorder, m_text;
    int m_radius = 0;
};

// The SVG tinted in one colour for every mode and state, so selection and
// hover never change it. Empty for an empty path.
[[nodiscard]] QIcon tintedComboIcon(const QString &svgPath, const QColor &color, const QSize &size);

// Appends an item whose SVG icon is tinted textMuted at the combo's icon size
// and re-tinted by a GappedComboBox on theme changes. Any QComboBox.
void addTintedIconItem(QComboBox *combo, const QString &svgPath, const QString &text, const QVariant &userData = {});
// Appends an item whose icon is loaded from the path as it is.
void addIconItem(QComboBox *combo, const QString &path, const QString &text, const QVariant &userData = {});

} // namespace ovui
