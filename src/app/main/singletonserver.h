#pragma once

class QLocalServer;
class QWidget;

namespace app {

// Listens on the per-user single-instance name. Any non-empty message brings
// the window to the front (its bringToFront() when it has one). The server is
// a child of the window; null when listening failed.
QLocalServer *startSingletonServer(QWidget *window);

} // namespace app
