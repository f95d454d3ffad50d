#pragma once

#include <QString>

namespace storage {

// Case- and accent-insensitive form of a name for search; pure, any thread.
[[nodiscard]] QString foldForSearch(const QString &text);

// SQL text of the older in-database fold of a column (twelve Turkish and
// German letters, then lower()). Kept for the schema step that used it.
[[nodiscard]] QString sqlFoldExpression(const char *column);

} // namespace storage
