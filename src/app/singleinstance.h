#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace app {

// Logical single-instance name; the socket itself is per user (singletonServerName).
inline constexpr char kSingletonName[] = "Orvanto.Singleton";

// Full local-socket address of the single-instance name for this user; empty
// when no private folder for it can be had.
[[nodiscard]] QString singletonServerName();

// The stored single-instance switch (on unless switched off).
[[nodiscard]] bool singleInstanceEnabled();

// Blocks until no server answers on the name, or until that many connection
// attempts have all succeeded (then it logs a warning and returns anyway).
void waitForSingletonRelease(int attempts);

// Held by a starting instance from its look for a running one until its own
// server listens, so two starts at the same moment cannot both become the
// first: the later one waits here, then finds the earlier one and forwards.
// Gives up waiting after timeoutMs (the start then goes on unguarded); a lock
// left by a process that died is taken over.
class SingletonStartLock {
public:
    explicit SingletonStartLock(int timeoutMs = 10000);
    ~SingletonStartLock();
    SingletonStartLock(const SingletonStartLock &) = delete;
    SingletonStartLock &operator=(const SingletonStartLock &) = delete;

    [[nodiscard]] bool isLocked() const;
    void release();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// When another instance answers within 250 ms, asks it to come to the front
// ("show") and returns true; false when none answers.
[[nodiscard]] bool forwardToRunningInstance();

} // namespace app
