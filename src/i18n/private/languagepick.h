#pragma once

#include <QLocale>
#include <QString>

#include <functional>

namespace i18n::detail {

// The first supported code whose language (not country) matches the locale
// and whose catalog exists; "en-US" when none does.
[[nodiscard]] QString pickLanguage(const QLocale &system,
                                   const std::function<bool(const QString &)> &hasCatalog);

} // namespace i18n::detail
