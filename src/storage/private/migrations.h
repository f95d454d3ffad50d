#pragma once

#include <QStringList>

namespace storage::detail {

// Statements of one schema step (1 to 10), in the order they run. Built once
// per process. Stored files depend on them: never edit a released step.
[[nodiscard]] const QStringList &migrationStatements(int version);

} // namespace storage::detail
