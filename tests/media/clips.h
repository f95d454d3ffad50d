#pragma once

#include "support/httptestserver.h"

#include <QByteArray>
#include <QString>

namespace orvanto::test {

// Small clips made with the ffmpeg command the first time a test asks for
// them, kept in one temporary folder for the process. Names:
//   "ramp.mp4"   6 s, 160x90 H.264 at 25 fps with a key frame every second;
//                the picture's brightness is 40 x seconds (0 at the start), plus
//                an English AAC track and a title.
//   "audio.m4a"  2 s of AAC, no picture.
//   "hd.mp4"     1 s of 1920x1080 H.264.
//   "thin.mkv"   1 s of 64x1 FFV1.
//   "sar.mkv"    1 s of 720x576 MPEG-4 with a sample aspect ratio of 64:45.
//   "prog.ts"    3 s MPEG-TS (stream ids 0x100 and 0x101).
// Empty (and a warning) when ffmpeg failed.
[[nodiscard]] QString clipPath(const QString &name);
[[nodiscard]] QByteArray clipBytes(const QString &name);

// Answers GET and HEAD of the data as a web server answers for a file,
// byte ranges included, so FFmpeg can seek in it.
[[nodiscard]] HttpResponse fileResponse(const HttpRequest &request, const QByteArray &data,
                                        const QByteArray &contentType = "video/mp4");
// Serves every clip under "/<name>"; "/live/<name>" serves it chunked, without
// size or ranges, the way a live stream arrives.
void serveClips(HttpTestServer &server);

// Mean of the red channel of an RGBA picture.
[[nodiscard]] double meanRed(const QImage &image);

} // namespace orvanto::test
