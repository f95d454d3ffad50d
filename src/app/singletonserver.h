#pragma once

#include <functional>

class QLocalServer;
class QObject;

namespace app {

// Listens on the per-user single-instance name. Any non-empty message calls
// activate on owner's thread (the caller brings its window to the front). The
// server is a child of owner; null when owner is null or listening failed.
QLocalServer *startSingletonServer(QObject *owner, std::function<void()> activate);

} // namespace app
