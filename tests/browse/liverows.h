#pragma once

#include "ovui/browse/livechanneldelegate.h"
#include "storage/readerhold.h"
#include "storage/records.h"

#include <QCoreApplication>
#include <QFile>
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

// Every read asked so far has answered, to whoever is still there.
inline bool drainReader(storage::StoreReader &reader)
{
    return readAndWait<int>(reader, [](const storage::PlaylistDb &) { return 0; }).has_value();
}

// The store's file moved aside while the store keeps it open, so a reader
// that has not opened its connection yet cannot; back in place on restore()
// or at the end.
class FileMovedAside {
public:
    explicit FileMovedAside(QString path)
        : m_path(std::move(path))
        , m_moved(QFile::rename(m_path, m_path + QStringLiteral(".moved")))
    {
    }
    ~FileMovedAside() { restore(); }
    FileMovedAside(const FileMovedAside &) = delete;
    FileMovedAside &operator=(const FileMovedAside &) = delete;
    [[nodiscard]] bool moved() const { return m_moved; }
    bool restore()
    {
        if (m_moved)
            m_moved = !QFile::rename(m_path + QStringLiteral(".moved"), m_path);
        return !m_moved;
    }

private:
    QString m_path;
    bool m_moved = false;
};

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
