#pragma once

#include <QString>

namespace app {

// Installs the fatal-signal, terminate and abort handlers and starts the
// report writer thread. Called once, first thing in main.
void installCrashHandler();

// exceptionInfo: platform crash context (siginfo/ucontext on Linux) or null.
bool writeCrashDump(const QString &tag, const void *exceptionInfo = nullptr);
[[nodiscard]] QString crashDumpPath(const QString &tag);
// The program's own report folder, "<data>/<organisation>/<product>/crashes",
// made owner-only on first use; whether or not the application's names are set
// yet. Empty when there is no user data folder.
[[nodiscard]] QString crashDirectory();
void reportCrash(const QString &tag, const QString &path, bool ok);

} // namespace app
