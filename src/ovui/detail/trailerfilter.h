#pragma once

#include <QString>
#include <QStringList>

namespace ovui::detail {

// The trailer hosts from the settings, lower case, without blanks.
[[nodiscard]] QStringList trailerHosts();

// The panel's trailer text as the trailer window may receive it: an
// 11-character video id, or an https address on one of the hosts. Anything
// else (file:, javascript:, data:, other hosts) gives an empty text and a
// warning line; an empty text gives an empty text silently.
[[nodiscard]] QString acceptedTrailer(const QString &text, const QStringList &hosts);
[[nodiscard]] QString acceptedTrailer(const QString &text);

} // namespace ovui::detail
