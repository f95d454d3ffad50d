#pragma once

#include <QFont>
#include <QStyledItemDelegate>

namespace ovui {

// One dense monospace row per log entry, in the log window's fixed dark
// colours: time, level tag, category tag and the message elided to the row,
// with the whole message as a tool tip when it does not fit. Reads the
// entry from LogModel::EntryRole. GUI thread.
class LogDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // x offsets and widths from the row's left edge, in px.
    static constexpr int kTimeX = 16, kTimeWidth = 96;
    static constexpr int kTagX = 126, kTagWidth = 52;
    static constexpr int kCategoryX = 190, kCategoryWidth = 76;
    static constexpr int kMessageX = 282;
    static constexpr int kMessageInset = 298; // message x + its right margin of 16

    explicit LogDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // "DEBUG", "INFO", "WARN", "ERROR", "VERB"; empty for any other level.
    [[nodiscard]] static QString levelTag(int level);
    // The message column's width in a row rectangle; never negative.
    [[nodiscard]] static int messageWidth(const QRect &row);

private:
    QFont m_font; // the 12 px monospace font
    QFont m_bold; // the same at weight 700, for the tag
};

} // namespace ovui
