#pragma once

#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QSet>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <climits>

namespace ovui {

// Paints one row of a result column (ResultListModel) as a chip: a rounded
// card 64 px high with 6 px below it, a 48 px thumbnail (the item's icon from
// the image cache, or a drawn placeholder of its kind), name and category as
// plain text elided to the card, an optional relative time at the top right
// and one trailing mark: a filled heart for a favourite, and while the
// pointer is over the card an outline heart (favourite action) or a cross
// (remove action). The view tells it which row is hovered and pressed. Icons
// are asked for only for rows near the screen (setReach). GUI thread only.
class ResultChipDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum Action : int { NoAction = 0, FavoriteAction = 1, RemoveAction = 2 };

    static constexpr int kChipHeight = 64;
    static constexpr int kGap = 6; // below every chip
    static constexpr int kThumbPx = 48;
    // Rendered thumbnails are kept within this many KiB of pixel data.
    static constexpr int kThumbCacheKiB = 8 * 1024;
    // Laid-out texts kept; the least recently drawn go first.
    static constexpr int kMaxTexts = 2048;
    // Asking the image cache costs about 0.1 ms an icon: a painted page's
    // icons are asked for after the paint, this many a turn.
    static constexpr int kAsksPerTurn = 8;

    explicit ResultChipDelegate(QObject *parent = nullptr);

    void setAction(Action action) { m_action = action; }
    [[nodiscard]] Action action() const { return m_action; }
    // -1: none.
    void setHoveredRow(int row) { m_hoveredRow = row; }
    void setPressedRow(int row) { m_pressedRow = row; }
    [[nodiscard]] int hoveredRow() const { return m_hoveredRow; }
    [[nodiscard]] int pressedRow() const { return m_pressedRow; }

    // The card inside a row's rectangle, and where a press counts as the
    // trailing action (a 32 px square around the 16 px mark).
    [[nodiscard]] static QRect chipRect(const QRect &itemRect);
    [[nodiscard]] static QRect actionArea(const QRect &chip);
    // What the row paints as its trailing mark: "remove", "favorite",
    // "favorite-outline" or empty.
    [[nodiscard]] QString trailingIcon(const QModelIndex &index) const;
    // Name and category as painted in a chip of that width.
    [[nodiscard]] QString shownTitle(const QModelIndex &index, int chipWidth) const;
    [[nodiscard]] QString shownSubtitle(const QModelIndex &index, int chipWidth) const;
    // The tool tip at pos (in the view's coordinates) of the row drawn in
    // itemRect: the category over its line, else the name; empty off the card.
    [[nodiscard]] QString toolTipAt(const QModelIndex &index, const QRect &itemRect, const QPoint &pos) const;
    // The thumbnail the row shows now; asks for the icon when it is not at
    // hand. placeholder: set to whether it is the drawn one.
    [[nodiscard]] QPixmap thumbnail(const QModelIndex &index, qreal dpr, bool *placeholder = nullptr) const;

    // Rows first..last are near the screen: an icon asked for a row outside
    // them that still waits for a download is withdrawn, and asked again
    // when the row comes back. Until the first call every row is in reach.
    void setReach(int first, int last);
    // The rows were replaced: every icon still waiting is withdrawn, and
    // those that failed may be asked again.
    void resetRequests();
    [[nodiscard]] int requestedCount() const { return int(m_requested.size()); }
    [[nodiscard]] bool isRequested(const QString &url) const { return m_requested.contains(url); }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

signals:
    // An icon asked for arrived, or the colours changed: repaint.
    void repaintNeeded();

private:
    struct TextLines {
        QRect title;
        QRect subtitle; // empty without a category
    };
    [[nodiscard]] static TextLines textLines(const QRect &chip, bool withSubtitle);
    [[nodiscard]] static int timeWidth(const QString &timeText); // 0 without one
    [[nodiscard]] static int textWidth(int chipWidth, int timeWidth);
    // The card's surface, overlay and outline at that width; state 0 resting,
    // 1 hovered, 2 pressed.
    [[nodiscard]] QPixmap card(int width, int state, qreal dpr) const;
    // text elided to width in font, laid out once.
    [[nodiscard]] const QStaticText &laidOut(const QString &text, const QFont &font, int width, char tag) const;
    void request(const QString &url, int row) const;
    void askSome() const;
    void onImageReady(const QString &url);
    void onImageFailed(const QString &url);

    Action m_action = NoAction;
    int m_hoveredRow = -1;
    int m_pressedRow = -1;
    mutable QPixmap m_removeIcon; // the accent cross; empty until drawn, again after a theme change
    // Painting is const for Qt; the caches fill as it goes.
    mutable QCache<QString, QPixmap> m_thumbs{kThumbCacheKiB};
    mutable QHash<int, QPixmap> m_cards; // by width * 4 + state; emptied on a theme change
    mutable QCache<QString, QStaticText> m_texts{kMaxTexts};
    // Asked (or about to be) and not answered yet -> the row that last showed it.
    mutable QHash<QString, int> m_requested;
    mutable QStringList m_toAsk; // in m_requested, not yet passed to the image cache
    mutable bool m_askScheduled = false;
    QSet<QString> m_failed; // not asked again until the rows are replaced
    int m_reachFirst = 0;
    int m_reachLast = INT_MAX;
};

} // namespace ovui
