#pragma once

#include <cstddef>

namespace platform {

// Called on the crash writer thread after a report was written (path empty when
// there was no crash folder). The crashing thread waits for it a bounded time,
// so it may log through Qt.
using CrashReportHook = void (*)(const char *tag, const char *path, bool ok);
// Called on the writer thread when no crash folder was cached at install:
// writes a NUL-terminated folder into buffer, returns false when there is none.
using CrashFolderResolver = bool (*)(char *buffer, std::size_t size);

struct CrashSetup {
    const char *folder = nullptr; // copied; empty or null: resolved at each report
    CrashReportHook onReport = nullptr;
    CrashFolderResolver resolveFolder = nullptr;
    int writeTimeoutMs = 10000; // how long a crashing thread waits for the file
};

// Starts the report writer thread and installs the fatal-signal (on an
// alternate stack), terminate and pure-virtual handlers. Call once. Returns
// false when the writer could not start: the handlers are installed anyway and
// every report request is then refused.
bool installCrashHandling(const CrashSetup &setup);

// Hands a report to the writer thread and waits for it (at most writeTimeoutMs
// for the file, 2 s more for the hook); on a time-out it writes the "ok=no"
// standard-error line itself. Async-signal-safe. siginfo: the signal's
// siginfo_t or null; context: its ucontext_t or null. Returns true when the
// report file was written; false when refused (no writer, another report in
// progress) or the writer failed or timed out.
bool requestCrashReport(const char *tag, const void *siginfo = nullptr, const void *context = nullptr);

// The last report's full path (NUL-terminated; empty before the first report).
[[nodiscard]] const char *lastCrashReportPath();

} // namespace platform
