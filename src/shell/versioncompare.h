#pragma once

#include <QString>

namespace shell {

// Whether the dotted version `latest` is newer than `current`. Only the first
// three components count, each read as an integer (a missing or non-numeric
// component is 0, so "4.3" equals "4.3.0" and "5.0.0-beta" reads as 5.0.0);
// the first that differs decides.
[[nodiscard]] bool isNewerVersion(const QString &latest, const QString &current);

} // namespace shell
