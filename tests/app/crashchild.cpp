// Crashes in the way its first argument names, after installing the crash
// handler the way the program's entry does.

#include "app/crashhandler.h"
#include "platform/crash.h"

#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <thread>

#include <unistd.h>

namespace {

volatile int g_zero = 0;
volatile int g_one = 1;
volatile bool g_stop = false;
volatile std::uintptr_t g_badAddress = 16; // read at run time, so the compiler cannot see the fault

__attribute__((noinline, no_sanitize("address", "undefined"))) void segfault()
{
    volatile int *p = reinterpret_cast<volatile int *>(g_badAddress);
    *p = 1;
}

__attribute__((noinline, no_sanitize("undefined"))) int divideByZero()
{
#if defined(__x86_64__) || defined(__i386__)
    return g_one / g_zero;
#else
    std::raise(SIGFPE); // this processor does not trap on integer division
    return 0;
#endif
}

__attribute__((noinline, no_sanitize("address", "undefined"))) int recurse(int depth)
{
    volatile char pad[512];
    pad[0] = char(depth);
    if (g_stop)
        return 0;
    return recurse(depth + 1) + pad[0];
}

struct Base {
    Base()
    {
        // Reaches the pure function while Base is being built. The member is
        // read at run time, so no optimiser can see the call lands on a pure
        // function (a call it may drop as undefined): the table is looked up.
        void (Base::*volatile member)() = &Base::run;
        (this->*member)();
    }
    virtual ~Base() = default;
    virtual void run() = 0;
};

struct Derived : Base {
    void run() override {}
};

// A writer that never gets past finding the folder.
bool hangingFolder(char *, std::size_t)
{
    for (;;)
        ::pause();
}

} // namespace

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "";
    if (!std::strcmp(mode, "writer-stuck")) {
        platform::CrashSetup setup;
        setup.resolveFolder = hangingFolder;
        setup.writeTimeoutMs = 300;
        platform::installCrashHandling(setup);
        segfault();
        return 11;
    }
    app::installCrashHandler();
    if (!std::strcmp(mode, "segv")) {
        segfault();
    } else if (!std::strcmp(mode, "abort")) {
        std::abort();
    } else if (!std::strcmp(mode, "terminate")) {
        std::terminate();
    } else if (!std::strcmp(mode, "uncaught")) {
        throw std::runtime_error("boom");
    } else if (!std::strcmp(mode, "purecall")) {
        Derived d;
    } else if (!std::strcmp(mode, "fpe")) {
        return divideByZero();
    } else if (!std::strcmp(mode, "thread-segv")) {
        std::thread t(segfault);
        t.join();
    } else if (!std::strcmp(mode, "threads-segv")) {
        // Both fault together: the second must not end the process under the first's report.
        std::atomic<int> ready{0};
        auto crash = [&ready] {
            ++ready;
            while (ready.load() < 2) {
            }
            segfault();
        };
        std::thread a(crash);
        std::thread b(crash);
        a.join();
        b.join();
    } else if (!std::strcmp(mode, "stack-overflow")) {
        return recurse(0);
    } else if (!std::strcmp(mode, "caught")) {
        try {
            throw std::runtime_error("handled");
        } catch (const std::exception &) {
        }
        return 0;
    } else if (!std::strcmp(mode, "manual")) {
        const bool ok = app::writeCrashDump(QStringLiteral("manual"));
        std::printf("manual ok=%d\n", ok ? 1 : 0);
        return ok ? 0 : 1;
    }
    return 10;
}
