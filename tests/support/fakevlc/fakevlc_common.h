#pragma once

// What the fake libVLC 3 and the fake libVLC 4 share: the call record, the
// failure mode, libVLC's threads and its event managers.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakevlc {

// Appends one line to the call record.
void record(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Clears the record and the failure mode.
void resetRecord();
[[nodiscard]] std::string failMode();
// Records the arguments of libvlc_new as one line joined by spaces.
void recordInstanceArgs(int argc, const char *const *argv);
// Guards the fakes' own shared state besides the record.
std::mutex &stateLock();

// Runs fn on a thread of its own and waits for it, as libVLC's threads would.
template <typename Fn>
void onForeignThread(Fn fn)
{
    std::thread t(fn);
    t.join();
}

template <typename Event, typename Callback>
struct EventManager {
    struct Listener {
        int type;
        Callback callback;
        void *data;
    };
    std::mutex lock;
    std::vector<Listener> listeners;

    // Like libVLC: listeners run under the manager's lock, so a detach waits
    // for a callback in progress.
    void send(Event &event)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (const Listener &l : listeners) {
            if (l.type == int(event.type))
                l.callback(&event, l.data);
        }
    }
    void attach(int type, Callback cb, void *data)
    {
        std::lock_guard<std::mutex> guard(lock);
        listeners.push_back({type, cb, data});
    }
    void detach(int type, Callback cb, void *data)
    {
        std::lock_guard<std::mutex> guard(lock);
        for (auto it = listeners.begin(); it != listeners.end(); ++it) {
            if (it->type == type && it->callback == cb && it->data == data) {
                listeners.erase(it);
                break;
            }
        }
    }
    [[nodiscard]] int count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return int(listeners.size());
    }
};

} // namespace fakevlc
