/*
 * Draws log entries as single-line rows with four columns: time, level tag, category and message.
 * Painting takes the whole entry from the model, the tooltip only the message text. Both measure
 * the flattened message against the same width, so the tooltip appears for messages too long for
 * their column.
 */
#include "ovui/dialogs/logdelegate.h"

#include "logger/logger.h"
#include "ovui/dialogs/logmodel.h"
#include "ovui/dialogs/private/logcolors.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include <algorithm>

namespace ovui {

namespace {

const QString kTimeFormat = QStringLiteral("HH:mm:ss.zzz");
constexpr int kRowPadding = 10;

// A message with line breaks still draws as one row.
QString oneLine(const QString &message)
{
    if (!message.contains(QLatin1Char('\n')) && !message.contains(QLatin1Char('\r')))
        return message;
    QString line = message;
    // Each break character becomes one blank, so a CR LF pair leaves two.
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}

} // namespace

// Members initialise in declaration order, so m_font must be declared before m_bold, which copies
// it.
LogDelegate::LogDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
    , m_font(typography::mono12())
    , m_bold(m_font)
{
    m_bold.setWeight(QFont::Bold);
}

// The numbers don't rise with severity: 4 is the verbose tag, after ERROR at 3. An unknown level
// gives an empty tag and leaves its column blank.
QString LogDelegate::levelTag(int level)
{
    switch (level) {
    case 0:
        return QStringLiteral("DEBUG");
    case 1:
        return QStringLiteral("INFO");
    case 2:
        return QStringLiteral("WARN");
    case 3:
        return QStringLiteral("ERROR");
    case 4:
        return QStringLiteral("VERB");
    default:
        return {};
    }
}

// QRect::right() is left + width - 1, so a row 500 wide leaves 499 less the inset. A row narrower
// than the inset gives 0, not a negative width.
int LogDelegate::messageWidth(const QRect &row)
{
    return std::max(0, row.right() - row.left() - kMessageInset);
}

void LogDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const logger::Entry entry = index.data(LogModel::EntryRole).value<logger::Entry>();
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Selection wins over hover, so a selected row under the mouse gets one tint, not two.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(row, QColor(255, 255, 255, logcolors::kSelectedAlpha));
    else if (option.state & QStyle::State_MouseOver)
        painter->fillRect(row, QColor(255, 255, 255, logcolors::kHoverAlpha));

    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    const auto column = [&row](int x, int width) { return QRect(row.left() + x, row.top(), width, row.height()); };

    painter->setFont(m_font);
    painter->setPen(QColor(logcolors::kTime));
    painter->drawText(column(kTimeX, kTimeWidth), flags, entry.time.toString(kTimeFormat));

    painter->setFont(m_bold);
    painter->setPen(logcolors::levelColor(entry.level, logcolors::kOtherLevelTag));
    painter->drawText(column(kTagX, kTagWidth), flags, levelTag(entry.level));

    painter->setFont(m_font);
    painter->setPen(QColor(logcolors::kCategory));
    painter->drawText(column(kCategoryX, kCategoryWidth), flags, logger::categoryTag(entry.category));

    // The elision measures with the painter's current font, so m_font must be set again after the
    // bold tag.
    const int width = messageWidth(row);
    painter->setPen(QColor(logcolors::kMessage));
    const QString message = painter->fontMetrics().elidedText(oneLine(entry.message), Qt::ElideRight, width);
    painter->drawText(column(kMessageX, width), flags, message);

    painter->restore();
}

QSize LogDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    // The height depends on the font alone, so the index isn't needed.
    return {0, QFontMetrics(m_font).height() + kRowPadding};
}

bool LogDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                            const QModelIndex &index)
{
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString message = index.data(LogModel::MessageRole).toString();
    // Escaped rich text: wraps at the screen's width, and a message that looks
    // like markup (a panel's HTML error page) is shown as the text it is.
    if (QFontMetrics(m_font).horizontalAdvance(oneLine(message)) > messageWidth(option.rect))
        QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(message, Qt::WhiteSpaceNormal), view);
    else
        QToolTip::hideText();
    // True marks the event as handled even when the message fits and the tooltip was hidden.
    return true;
}

} // namespace ovui
