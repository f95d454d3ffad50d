#pragma once

#include <QVariant>

class QSettings;

namespace settings {

// The value of "general/<name>" (names in settings/keys/general.h), else fallback.
// Qt's INI writer stores the group "general" as "[%General]", which reads back
// as "General": a value saved by an earlier run is only found under that
// spelling, while one set in this process is found under the first.
[[nodiscard]] QVariant readGeneral(const QSettings &s, const char *name, const QVariant &fallback);
// Stores "general/<name>", dropping the "General/" spelling an earlier run
// left, so the next readGeneral (in this process or the next) finds the value.
void writeGeneral(QSettings &s, const char *name, const QVariant &value);

} // namespace settings
