#pragma once

class QObject;

namespace util {

// Logs one block of system facts (category "system"): GUI-thread facts now,
// the slow probes on the global thread pool, the lines on the GUI thread when
// they are done. Returns at once. owner (or the application when null) owns the
// pending job: destroyed first, nothing is logged.
void logSystemInfo(QObject *owner);

// True when the process runs with administrator rights. Any thread.
[[nodiscard]] bool isProcessElevated();

} // namespace util
