#include "platform/crash.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <typeinfo>

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <ucontext.h>
#include <unistd.h>

// Everything below may run inside a signal handler or after the heap is
// corrupted: no allocation, no locks, no stdio on the crashing thread. All
// buffers are static and filled at install or by the writer thread.

namespace platform {

namespace {

constexpr std::size_t kPathSize = 4096;
constexpr int kMaxFrames = 64;
constexpr int kDefaultWriteTimeoutMs = 10000;
constexpr int kHookTimeoutMs = 2000;
constexpr std::size_t kWriterStack = 256 * 1024;
constexpr std::size_t kAltStackSize = 128 * 1024;

struct HandOver {
    char folder[kPathSize] = {};
    char resolved[kPathSize] = {}; // the folder found at report time when none was cached
    char path[kPathSize] = {};
    char tag[64] = {};
    char detail[512] = {}; // e.g. the uncaught exception's type and message
    void *frames[kMaxFrames] = {};
    int frameCount = 0;
    long threadId = 0;
    int signo = 0;
    int sigcode = 0;
    void *faultAddress = nullptr;
    void *pc = nullptr;
    bool hasSignal = false;
    std::atomic<bool> result{false};
    std::atomic<bool> busy{false};
    std::atomic<bool> pathReady{false}; // path holds this request's file name
    std::atomic<bool> lineWritten{false}; // the standard-error line of this request is out
    int writeTimeoutMs = kDefaultWriteTimeoutMs;
    std::atomic<bool> writerRunning{false};
    int requestFd[2] = {-1, -1};
    int doneFd[2] = {-1, -1};
    CrashReportHook onReport = nullptr;
    CrashFolderResolver resolveFolder = nullptr;
};

HandOver g;

enum class Outcome { Refused, Written, Failed };
Outcome requestReport(const char *tag, const char *detail, const void *siginfo, const void *context);
alignas(16) char g_altStack[kAltStackSize];

std::atomic<bool> g_installed{false};
std::atomic<bool> g_terminateEntered{false};
std::atomic<bool> g_abortEntered{false};
std::atomic<bool> g_signalEntered[NSIG];
// Set once the first thread in for a signal has finished its report: a second
// thread can arrive before that one has claimed the writer.
std::atomic<bool> g_signalHandled[NSIG];

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

void copyText(char *dst, std::size_t size, const char *src)
{
    std::size_t i = 0;
    if (src) {
        for (; i + 1 < size && src[i]; ++i)
            dst[i] = src[i];
    }
    dst[i] = '\0';
}

bool writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

bool writeText(int fd, const char *text)
{
    return writeAll(fd, text, std::strlen(text));
}

long monotonicMs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return long(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits for one byte equal to want on the done pipe; false on time-out.
bool waitForByte(char want, int timeoutMs)
{
    const long deadline = monotonicMs() + timeoutMs;
    for (;;) {
        const long left = deadline - monotonicMs();
        if (left <= 0)
            return false;
        pollfd p{g.doneFd[0], POLLIN, 0};
        const int r = ::poll(&p, 1, int(left));
        if (r < 0 && errno != EINTR)
            return false;
        if (r <= 0)
            continue;
        char c = 0;
        const ssize_t n = ::read(g.doneFd[0], &c, 1);
        if (n == 1 && c == want)
            return true;
        if (n == 0)
            return false;
    }
}

void drainDonePipe()
{
    char buf[16];
    while (::read(g.doneFd[0], buf, sizeof buf) > 0) {
    }
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGILL: return "SIGILL";
    case SIGFPE: return "SIGFPE";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

const char *signalTag(int sig)
{
    switch (sig) {
    case SIGSEGV: return "sigsegv";
    case SIGBUS: return "sigbus";
    case SIGILL: return "sigill";
    case SIGFPE: return "sigfpe";
    case SIGABRT: return "abort";
    default: return "signal";
    }
}

void *programCounter(const void *context)
{
    if (!context)
        return nullptr;
    const auto *uc = static_cast<const ucontext_t *>(context);
#if defined(__x86_64__)
    return reinterpret_cast<void *>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return reinterpret_cast<void *>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return nullptr;
#endif
}

// Writer thread: builds the file name, writes the report and the standard-error line.
bool buildPath()
{
    // Without a cached folder every report looks again: the application may
    // have gained its name (and so its data folder) since install.
    const char *folder = g.folder;
    if (!folder[0]) {
        g.resolved[0] = '\0';
        if (g.resolveFolder && !g.resolveFolder(g.resolved, sizeof g.resolved))
            g.resolved[0] = '\0';
        folder = g.resolved;
    }
    if (!folder[0]) {
        g.path[0] = '\0';
        return false;
    }
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    tm local{};
    ::localtime_r(&ts.tv_sec, &local);
    const int n = std::snprintf(g.path, sizeof g.path, "%s/crash-%04d%02d%02d-%02d%02d%02d-%03d-%s.dmp", folder,
                                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                                local.tm_sec, int(ts.tv_nsec / 1000000), g.tag);
    if (n < 0 || std::size_t(n) >= sizeof g.path) {
        g.path[0] = '\0';
        return false;
    }
    return true;
}

bool writeReport()
{
    // The folder may be the shared temporary one: never follow a planted link.
    const int fd = ::open(g.path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    char line[1024];
    bool ok = writeText(fd, "Orvanto crash report\n");
    std::snprintf(line, sizeof line, "tag=%s\npid=%ld\nthread=%ld\n", g.tag, long(::getpid()), g.threadId);
    ok = ok && writeText(fd, line);
    if (g.hasSignal) {
        std::snprintf(line, sizeof line, "signal=%d (%s) code=%d address=%p pc=%p\n", g.signo,
                      signalName(g.signo), g.sigcode, g.faultAddress, g.pc);
        ok = ok && writeText(fd, line);
    }
    if (g.detail[0]) {
        ok = ok && writeText(fd, "detail=") && writeText(fd, g.detail) && writeText(fd, "\n");
    }
    ok = ok && writeText(fd, "\nbacktrace:\n");
    if (ok && g.frameCount > 0)
        ::backtrace_symbols_fd(g.frames, g.frameCount, fd);
    ok = ok && writeText(fd, "\nmemory map:\n");
    const int maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (maps >= 0) {
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(maps, buf, sizeof buf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            ok = ok && writeAll(fd, buf, std::size_t(n));
        }
        ::close(maps);
    }
    ok = (::close(fd) == 0) && ok;
    return ok;
}

void *writerMain(void *)
{
    for (;;) {
        char c = 0;
        const ssize_t n = ::read(g.requestFd[0], &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (!g.busy.load())
            continue;
        bool ok = false;
        bool reporting = true; // false once the crashing thread gave up and reported itself
        if (buildPath()) {
            g.pathReady.store(true);
            ok = writeReport();
            reporting = !g.lineWritten.exchange(true);
            if (reporting) {
                char line[kPathSize + 128];
                std::snprintf(line, sizeof line, "[CRASH] %s \xC2\xB7 ok=%s \xC2\xB7 dump=%s\n", g.tag,
                              ok ? "yes" : "no", g.path);
                writeText(STDERR_FILENO, line);
            }
        }
        g.result.store(ok);
        writeAll(g.doneFd[1], "w", 1);
        if (reporting && g.onReport)
            g.onReport(g.tag, g.path, ok);
        g.busy.store(false);
        writeAll(g.doneFd[1], "l", 1);
    }
    g.writerRunning.store(false);
    return nullptr;
}

void resetToDefault(int sig)
{
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(sig, &sa, nullptr);
}

// Ends the process the way the system's default action for abort does.
[[noreturn]] void abortNow()
{
    resetToDefault(SIGABRT);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGABRT);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGABRT);
    ::_exit(128 + SIGABRT); // not reached
}

// A second thread dying while the first one's report is written waits for it,
// so the process does not end with a half-written report.
void waitWhileBusy()
{
    const long deadline = monotonicMs() + g.writeTimeoutMs + kHookTimeoutMs;
    while (g.busy.load() && monotonicMs() < deadline) {
        timespec pause{0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
    }
}

void fatalSignalHandler(int sig, siginfo_t *info, void *context)
{
    const int saved = errno;
    const bool known = sig > 0 && sig < NSIG;
    const bool first = known && !g_signalEntered[sig].exchange(true);
    bool report = first;
    if (sig == SIGABRT && g_abortEntered.exchange(true))
        report = false;
    if (known && !first) {
        const long deadline = monotonicMs() + g.writeTimeoutMs + kHookTimeoutMs;
        while (!g_signalHandled[sig].load() && monotonicMs() < deadline) {
            timespec pause{0, 10 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (!report || requestReport(signalTag(sig), nullptr, info, context) == Outcome::Refused)
        waitWhileBusy();
    if (first)
        g_signalHandled[sig].store(true);
    // The default action: a fault re-executes and dies, a raised signal is
    // delivered again once this handler returns.
    resetToDefault(sig);
    ::raise(sig);
    errno = saved;
}

void describeCurrentException(char *out, std::size_t size)
{
    out[0] = '\0';
    const std::type_info *type = abi::__cxa_current_exception_type();
    if (!type)
        return;
    const char *name = type->name();
    int status = -1;
    char *demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const char *shown = (status == 0 && demangled) ? demangled : name;
    std::snprintf(out, size, "uncaught exception %s", shown);
    try {
        if (std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const std::exception &e) {
        std::snprintf(out, size, "uncaught exception %s what=\"%s\"", shown, e.what());
    } catch (...) {
    }
    std::free(demangled);
}

[[noreturn]] void terminateHandler()
{
    if (g_terminateEntered.exchange(true)) {
        waitWhileBusy();
        abortNow();
    }
    // Not a signal handler: the usual library is available, though the heap may be damaged.
    static char detail[sizeof g.detail];
    describeCurrentException(detail, sizeof detail);
    g_abortEntered.store(true); // the abort that follows is this report's, not a new one
    if (requestReport("terminate", detail, nullptr, nullptr) == Outcome::Refused)
        waitWhileBusy();
    abortNow();
}

} // namespace

bool requestCrashReport(const char *tag, const void *siginfo, const void *context)
{
    return requestReport(tag, nullptr, siginfo, context) == Outcome::Written;
}

namespace {

Outcome requestReport(const char *tag, const char *detail, const void *siginfo, const void *context)
{
    if (!g.writerRunning.load())
        return Outcome::Refused;
    if (g.busy.exchange(true))
        return Outcome::Refused;
    copyText(g.tag, sizeof g.tag, tag);
    copyText(g.detail, sizeof g.detail, detail);
    g.threadId = long(::syscall(SYS_gettid));
    g.hasSignal = siginfo != nullptr;
    if (siginfo) {
        const auto *info = static_cast<const siginfo_t *>(siginfo);
        g.signo = info->si_signo;
        g.sigcode = info->si_code;
        g.faultAddress = info->si_addr;
    } else {
        g.signo = 0;
        g.sigcode = 0;
        g.faultAddress = nullptr;
    }
    g.pc = programCounter(context);
    g.frameCount = ::backtrace(g.frames, kMaxFrames);
    g.result.store(false);
    g.pathReady.store(false);
    g.lineWritten.store(false);
    drainDonePipe();
    if (!writeAll(g.requestFd[1], "r", 1)) {
        g.busy.store(false);
        return Outcome::Failed;
    }
    if (waitForByte('w', g.writeTimeoutMs)) {
        waitForByte('l', kHookTimeoutMs);
    } else if (!g.lineWritten.exchange(true)) {
        // The writer is stuck (or still busy): say so before the process ends.
        // busy stays set, so no later request overlaps the writer.
        writeText(STDERR_FILENO, "[CRASH] ");
        writeText(STDERR_FILENO, g.tag);
        writeText(STDERR_FILENO, " \xC2\xB7 ok=no \xC2\xB7 dump=");
        if (g.pathReady.load())
            writeText(STDERR_FILENO, g.path);
        writeText(STDERR_FILENO, "\n");
        return Outcome::Failed;
    }
    return g.result.load() ? Outcome::Written : Outcome::Failed;
}

} // namespace

const char *lastCrashReportPath()
{
    return g.path;
}

bool installCrashHandling(const CrashSetup &setup)
{
    if (g_installed.exchange(true))
        return g.writerRunning.load();

    const std::size_t folderLen = setup.folder ? std::strlen(setup.folder) : 0;
    // A folder that does not fit is resolved again at report time rather than cut.
    copyText(g.folder, sizeof g.folder, folderLen < sizeof g.folder ? setup.folder : nullptr);
    g.onReport = setup.onReport;
    g.resolveFolder = setup.resolveFolder;
    g.writeTimeoutMs = setup.writeTimeoutMs > 0 ? setup.writeTimeoutMs : kDefaultWriteTimeoutMs;

    // First calls load libgcc's unwinder and the time zone, which would
    // otherwise allocate inside a crash.
    void *warm[2];
    ::backtrace(warm, 2);
    ::tzset();

    bool writer = ::pipe2(g.requestFd, O_CLOEXEC) == 0;
    if (writer && ::pipe2(g.doneFd, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(g.requestFd[0]);
        ::close(g.requestFd[1]);
        writer = false;
    }
    if (writer) {
        pthread_attr_t attr;
        pthread_attr_init(&attr);
        pthread_attr_setstacksize(&attr, kWriterStack);
        pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
        // The writer must not take the fatal signals meant for the crashing thread.
        sigset_t all, old;
        sigfillset(&all);
        ::pthread_sigmask(SIG_SETMASK, &all, &old);
        g.writerRunning.store(true);
        pthread_t thread;
        if (::pthread_create(&thread, &attr, writerMain, nullptr) != 0) {
            g.writerRunning.store(false);
            writer = false;
        } else {
            ::pthread_setname_np(thread, "CrashWriter");
        }
        ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
        pthread_attr_destroy(&attr);
    }
    g.busy.store(false);

    stack_t ss{};
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    ::sigaltstack(&ss, nullptr);

    for (int sig : kFatalSignals) {
        struct sigaction sa {};
        sa.sa_sigaction = fatalSignalHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
        ::sigaction(sig, &sa, nullptr);
    }
    std::set_terminate(terminateHandler);
    return writer;
}

} // namespace platform

// Replaces the C++ runtime's own, which goes through terminate without saying
// why: a pure virtual call gets its own report, then ends as abort does.
extern "C" void __cxa_pure_virtual()
{
    if (platform::requestReport("purecall", "pure virtual method called", nullptr, nullptr) == platform::Outcome::Refused)
        platform::waitWhileBusy();
    platform::abortNow();
}
