#pragma once

namespace app {

// Opening the log file rewrites it, so start-up opens it only once this process
// is sure to be the one instance. Until then messages still reach standard
// error at once and are held here for the file. At most one in a process.
class EarlyLog {
public:
    EarlyLog();
    EarlyLog(const EarlyLog &) = delete;
    EarlyLog &operator=(const EarlyLog &) = delete;

    // Opens the log (logger::init) and writes the held lines into it, in order.
    void openLogFile();
    // The process ends without a log file: the held lines are dropped.
    void discard();
};

} // namespace app
