#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Jobs of the image cache that run on the global thread pool. They touch no
// state of the service: every argument is a copy.
namespace imagecache {

// Decodes at most maxHeight pixels high (the reader scales while decoding;
// nothing is enlarged), saves to path (PNG for icons, else an opaque JPEG of
// quality 85) unless path is empty, and returns the picture as saved. A null
// image when the bytes are no picture; nothing is saved then.
[[nodiscard]] QImage decodeAndSave(const QByteArray &bytes, const QString &path, int maxHeight, bool isIcon);

// A null image when the file is missing or cannot be decoded.
[[nodiscard]] QImage loadFromDisk(const QString &path);

// Makes files below root that others may read owner-only (an older
// release left them 0644).
void tightenFolder(const QString &root);

// Deletes the oldest files below root until their total size is at most
// limitBytes. Nothing when limitBytes is 0 or less or root is empty.
void pruneFolder(const QString &root, qint64 limitBytes);

} // namespace imagecache
