#pragma once

#include <QStyledItemDelegate>

namespace ovui {

// Paints a category row: a pill highlight, the name, the item count on the
// right and a lock mark. Reads Qt::UserRole + 2 (count) and + 3 (lock: 0
// none, 1 locked, 2 open); sizes come from the style.
class PolishedListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace ovui
