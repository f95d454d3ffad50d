#pragma once

#include <QString>

namespace app {

// The diagnostic mode of the executable (ORVANTO_FFMPEG_SELFTEST): probes
// ORVANTO_FFMPEG_URL, grabs ORVANTO_FFMPEG_COUNT frames of at most
// ORVANTO_FFMPEG_WIDTH pixels, writes the frames and a report into a new
// private folder under the temporary folder and logs the report. Returns
// that folder; empty when it could not be made (nothing is written then).
// Runs on the GUI thread before the event loop and blocks it.
QString runFfmpegSelfTest();

} // namespace app
