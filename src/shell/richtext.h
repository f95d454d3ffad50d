#pragma once

#include <QString>

namespace shell {

// Outside text (a service message, a name, an address) made safe to place in
// the markup of a rich-text label or message: every character that markup
// reads is escaped, and each line feed (also of "\r\n") becomes "<br>".
// Shell texts with markup pass their outside values through this and only
// this, so no value can add a tag or a link.
[[nodiscard]] QString toRichText(const QString &plain);

} // namespace shell
