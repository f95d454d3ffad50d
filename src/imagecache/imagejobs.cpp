#include "imagecache/private/imagejobs.h"

#include "logger/logger.h"
#include "platform/privatefiles.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QList>

#include <algorithm>
#include <cmath>

namespace imagecache {

namespace {

// Without a size in its header a picture is decoded unscaled, so Qt's
// allocation check sees all of it: at most this much, in MiB.
constexpr int kUnsizedAllocationMb = 64;

bool withinBounds(QSize size)
{
    if (fitsPictureBounds(size))
        return true;
    qCWarning(logger::lcNetwork()).noquote()
        << QStringLiteral("decode refused reason=too-large size=%1x%2").arg(size.width()).arg(size.height());
    return false;
}

// A null image for a picture over the bounds. The size comes from the
// header, before any pixel is decoded: a PNG of a few kilobytes can claim
// 30000 x 30000, and a reader that scales while decoding never allocates
// enough for Qt's limit to stop it, yet inflates every row.
QImage readBounded(QIODevice *device, int maxHeight)
{
    QImageReader reader(device);
    const QSize size = reader.size();
    if (size.isValid()) {
        if (!withinBounds(size))
            return {};
        if (size.height() > maxHeight && maxHeight > 0) {
            const long width = std::lround(double(maxHeight) * size.width() / size.height());
            reader.setScaledSize(QSize(int(std::max(1L, width)), maxHeight));
        }
    } else {
        reader.setAllocationLimit(std::min(reader.allocationLimit(), kUnsizedAllocationMb));
    }
    QImage image = reader.read();
    if (image.isNull())
        return {};
    if (!size.isValid()) {
        if (!withinBounds(image.size()))
            return {};
        if (image.height() > maxHeight && maxHeight > 0)
            image = image.scaledToHeight(maxHeight, Qt::SmoothTransformation);
    }
    return image;
}

} // namespace

bool fitsPictureBounds(QSize size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxPictureSide
           && size.height() <= kMaxPictureSide && qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

QImage decodeAndSave(const QByteArray &bytes, const QString &path, int maxHeight, bool isIcon)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImage image = readBounded(&buffer, maxHeight);
    if (image.isNull())
        return {};
    // JPEG has no alpha; converting first keeps the delivered picture equal to the stored one.
    if (!isIcon && image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    if (!path.isEmpty()) {
        // Owner-only: the covers tell what the user watches.
        QFile file(path);
        const bool saved = file.open(QIODevice::WriteOnly | QIODevice::Truncate,
                                     QFileDevice::ReadOwner | QFileDevice::WriteOwner)
                           && platform::makePrivateFile(path)
                           && (isIcon ? image.save(&file, "PNG") : image.save(&file, "JPEG", 85));
        if (!saved) {
            qCWarning(logger::lcNetwork()).noquote() << QStringLiteral("save failed path=\"%1\"").arg(path);
            file.remove();
        }
    }
    return image;
}

QImage loadFromDisk(const QString &path)
{
    // An older release kept pictures of any size; the bounds hold for them too.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readBounded(&file, 0);
}

void tightenFolder(const QString &root)
{
    if (root.isEmpty())
        return;
    constexpr QFileDevice::Permissions kOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                 | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                 | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().permissions() & kOthers)
            platform::makePrivateFile(it.filePath());
    }
}

void pruneFolder(const QString &root, qint64 limitBytes)
{
    if (limitBytes <= 0 || root.isEmpty())
        return;
    struct Entry {
        QString path;
        qint64 size = 0;
        QDateTime modified;
    };
    QList<Entry> files;
    qint64 used = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        files.append({info.filePath(), info.size(), info.lastModified()});
        used += info.size();
    }
    if (used <= limitBytes)
        return;
    constexpr qint64 kMiB = 1024 * 1024;
    qCInfo(logger::lcNetwork()).noquote()
        << QStringLiteral("disk over limit used=%1MB target=%2MB").arg(used / kMiB).arg(limitBytes / kMiB);
    std::sort(files.begin(), files.end(),
              [](const Entry &a, const Entry &b) { return a.modified < b.modified; });
    int deleted = 0;
    qint64 freed = 0;
    for (const Entry &file : std::as_const(files)) {
        if (used <= limitBytes)
            break;
        if (!QFile::remove(file.path))
            continue;
        ++deleted;
        used -= file.size;
        freed += file.size;
    }
    qCInfo(logger::lcNetwork()).noquote()
        << QStringLiteral("pruned files=%1 freed=%2MB").arg(deleted).arg(freed / kMiB);
}

} // namespace imagecache
