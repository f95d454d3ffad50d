#pragma once

#include "ovui/browse/livechanneldelegate.h"
#include "storage/readerhold.h"
#include "storage/records.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QListWidget>
#include <QString>

namespace orvanto::test {

// Hands over the reader's answers to every read asked so far, without a
// turn of the event loop (so no fill ticks meanwhile).
inline void deliverReads(storage::StoreReader &reader)
{
    ReaderHold after(reader, ReaderHold::Start::Queued);
    after.waitUntilHeld();
    QCoreApplication::sendPostedEvents();
}

inline QList<int> xtreamIds(const QList<storage::ContentRow> &rows)
{
    QList<int> out;
    for (const storage::ContentRow &row : rows)
        out << row.xtreamId;
    return out;
}

inline QList<int> listedXtreamIds(const QListWidget &list)
{
    QList<int> out;
    for (int i = 0; i < list.count(); ++i)
        out << list.item(i)->data(ovui::LiveChannelDelegate::XtreamIdRole).toInt();
    return out;
}

// The first row whose programme on air is not the one of programmes (by the
// row's guide id), described; empty when every row carries its own.
inline QString programmeMismatch(const QListWidget &list, const QHash<QString, storage::EpgProgrammeRow> &programmes)
{
    using ovui::LiveChannelDelegate;
    for (int i = 0; i < list.count(); ++i) {
        const QListWidgetItem *item = list.item(i);
        const auto found = programmes.constFind(item->data(LiveChannelDelegate::EpgChannelIdRole).toString());
        const bool expected = found != programmes.constEnd();
        const QString title = expected ? found->title : QString();
        if (item->data(LiveChannelDelegate::HasNowRole).toBool() != expected
            || item->data(LiveChannelDelegate::NowTitleRole).toString() != title)
            return QStringLiteral("row %1 \"%2\": expected \"%3\"").arg(i).arg(item->text(), title);
    }
    return {};
}

} // namespace orvanto::test
