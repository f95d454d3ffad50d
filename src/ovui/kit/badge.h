#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>

class QPainter;

namespace ovui {

// A small painted pill with a text, an optional icon and a colour variant.
// The static painters draw the same pills in item delegates.
class Badge : public QWidget {
    Q_OBJECT
public:
    // Outside 1..7 (0 included): Muted.
    enum Variant : int { Muted = 0, Accent = 1, AccentSoft = 2, Success = 3, Warning = 4, Danger = 5, Info = 6, Neutral = 7 };

    explicit Badge(const QString &text = {}, Variant variant = Muted, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setIcon(const QString &svgPath);
    void setVariant(Variant variant);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] Variant variant() const { return m_variant; }
    [[nodiscard]] QPixmap iconPixmap() const { return m_icon; }

    // Text advance + 20 (+ 18 with an icon) by font height + 8, the height
    // counting as at least 14 with an icon.
    [[nodiscard]] static QSizeF pillSize(const QString &text, const QFont &font, bool withIcon);
    static void paintPill(QPainter *painter, const QRectF &rect, const QString &text, int variant,
                          const QFont &font, const QPixmap &icon);
    // Fill, border and text colours of a variant in the current palette.
    struct Colors {
        QColor fill, border, text;
    };
    [[nodiscard]] static Colors colorsFor(int variant);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The rating badge paints its own pill.
    QString m_text;

private:
    void renderIcon();

    Variant m_variant = Muted;
    QString m_iconPath;
    QPixmap m_icon;
};

// A badge with a star rating in the rating colours.
class RatingBadge : public Badge {
    Q_OBJECT
public:
    explicit RatingBadge(QWidget *parent = nullptr);

    // rating when above 0, else fallback when above 0; with neither the badge
    // hides and keeps its text.
    void setRating(double rating, double fallback = 0);
    [[nodiscard]] static QString formatRating(double rating);
    static void paintAt(QPainter *painter, const QPointF &topLeft, double rating);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ovui
