#pragma once

#include <QStringList>

namespace fonts {

// Families the font pickers offer: installed preferred families first, in their
// order, then every other usable family sorted without regard to case.
// Computed on the first call (GUI thread) and kept for the process.
[[nodiscard]] QStringList installedFamilies();

// The same ordering over a given list of families; what installedFamilies uses.
[[nodiscard]] QStringList orderFamilies(const QStringList &available);

} // namespace fonts
