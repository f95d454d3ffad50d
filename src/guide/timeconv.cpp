#include "guide/timeconv.h"

#include <QMutex>

namespace guide {

namespace {
QMutex g_mutex;
QString g_playlist;
} // namespace

void setCurrentPlaylist(const QString &publicId)
{
    const QMutexLocker lock(&g_mutex);
    g_playlist = publicId;
}

void clearCurrentPlaylist()
{
    setCurrentPlaylist(QString());
}

QString currentPlaylist()
{
    const QMutexLocker lock(&g_mutex);
    return g_playlist;
}

} // namespace guide
