#pragma once

#include "storage/records.h"

#include <QFrame>
#include <QMetaObject>
#include <QPixmap>

#include <functional>

class QLabel;

namespace ovui {

class Text;

// The card of one catalogue item in the search, history and favourites
// columns: a 48 px thumbnail (the item's icon, or a drawn placeholder of its
// kind), name and category as plain text, an optional relative time, and one
// trailing action, a heart (toggle favourite) or a cross (remove). A click
// elsewhere calls onActivated. Knows nothing of the store: the screens give
// it handlers. A handler may delete the chip; the chip calls a copy and
// touches nothing of itself afterwards. GUI thread.
class ResultChip : public QFrame {
    Q_OBJECT
public:
    ResultChip(const storage::ContentRow &row, QWidget *parent = nullptr);

    std::function<void()> onActivated;

    // With a handler the cross shows while the pointer is over the chip.
    void setRemoveHandler(std::function<void()> handler);
    // With a handler an outline heart shows while the pointer is over the chip.
    void setFavoriteHandler(std::function<void()> handler);
    void setFavorite(bool favorite);
    // Milliseconds since the epoch; 0 or below: no time text. Computed once,
    // against the player clock, not refreshed while shown.
    void setTimestamp(qint64 ms);

    [[nodiscard]] bool isFavorite() const { return m_favorite; }
    [[nodiscard]] QString timeText() const { return m_timeText; }
    [[nodiscard]] QString kind() const { return m_kind; }
    [[nodiscard]] QString title() const { return m_fullTitle; }
    // The trailing icon the chip paints now: "remove", "favorite", "favorite-outline" or empty.
    [[nodiscard]] QString trailingIcon() const;
    // Where a press counts as the trailing action, in chip coordinates.
    [[nodiscard]] QRect actionArea() const;
    [[nodiscard]] QLabel *thumbnail() const { return m_thumb; }
    [[nodiscard]] Text *titleLabel() const { return m_title; }
    [[nodiscard]] Text *subtitleLabel() const { return m_subtitle; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void startIconLookup(const QString &url);
    void applyImage(const QImage &image);
    void updateTexts();
    void renderRemoveIcon();
    void dropImageConnections();
    [[nodiscard]] bool hasAction() const { return bool(m_onRemove) || bool(m_onFavorite); }

    QString m_kind;
    bool m_posterStyle = false;
    QString m_fullTitle;
    QString m_fullSubtitle;
    QString m_iconUrl;
    QString m_timeText;
    qint64 m_timestampMs = 0;
    bool m_favorite = false;
    bool m_hovered = false;
    bool m_pressed = false;
    QPixmap m_removeIcon;
    std::function<void()> m_onRemove;
    std::function<void()> m_onFavorite;
    QMetaObject::Connection m_readyConnection;
    QMetaObject::Connection m_failedConnection;
    QLabel *m_thumb = nullptr;
    Text *m_title = nullptr;
    Text *m_subtitle = nullptr;
};

} // namespace ovui
