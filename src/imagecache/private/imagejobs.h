#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Jobs of the image cache that run on its own thread pool. They touch no
// state of the service: every argument is a copy.
namespace imagecache {

// Largest picture decoded, as its header gives it; a bigger one is refused
// before any pixel is decoded. Far above any poster, logo or backdrop.
inline constexpr int kMaxPictureSide = 8192;
inline constexpr qint64 kMaxPicturePixels = 40'000'000;

[[nodiscard]] bool fitsPictureBounds(QSize size);

// Decodes at most maxHeight pixels high (the reader scales while decoding;
// nothing is enlarged; 0: as it is), refusing a picture past the bounds
// above, saves to path (PNG for icons, else an opaque JPEG of
// quality 85) unless path is empty, and returns the picture as saved. A null
// image when the bytes are no picture; nothing is saved then.
[[nodiscard]] QImage decodeAndSave(const QByteArray &bytes, const QString &path, int maxHeight, bool isIcon);

// A null image when the file is missing, past the bounds or cannot be decoded.
[[nodiscard]] QImage loadFromDisk(const QString &path);

// Makes files below root that others may read owner-only (an older
// release left them 0644).
void tightenFolder(const QString &root);

// Deletes the oldest files below root until their total size is at most
// limitBytes. Nothing when limitBytes is 0 or less or root is empty.
void pruneFolder(const QString &root, qint64 limitBytes);

} // namespace imagecache
