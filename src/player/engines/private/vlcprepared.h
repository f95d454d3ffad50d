#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

extern "C" {
struct libvlc_instance_t;
}

namespace player::detail {

// The arguments of a libVLC 2/3 instance; a tile player asks for its own
// audio output. GUI thread (it reads the settings).
[[nodiscard]] QStringList vlcInstanceArguments(bool tileAudio);

// Points libVLC at our plugin folder. The worker that creates an instance
// reads the variable, so it is written only when it changes.
void setVlcPluginPath();

// Starts creating one libVLC instance on a worker thread, when none is
// waiting or being made: the first instance of the process loads libVLC's
// plugins, which held the GUI thread for hundreds of milliseconds. ready
// runs on context's thread once it is made or failed. GUI thread.
void prepareVlcInstance(QObject *context, std::function<void()> ready);

// The prepared instance when it was made from engineDir with exactly args
// (waited for while still being made); the caller owns it. Null when there is
// none or it does not match, which is then released here. GUI thread.
[[nodiscard]] libvlc_instance_t *takePreparedVlcInstance(const QString &engineDir, const QStringList &args);

} // namespace player::detail
