#pragma once

#include <QString>

class QNetworkReply;

// Texts for people made from technical values. Error texts are translated in
// the context "human"; sizes and durations are not.
namespace human {

[[nodiscard]] QString formatBytes(qint64 bytes);       // 1 KB = 1024 bytes
[[nodiscard]] QString formatDuration(qint64 seconds);  // "HH:MM:SS", negative counts as 0
// A count as the interface language writes it ("4,000" in English): the
// default locale stays C so that numbers parse with a dot.
[[nodiscard]] QString formatCount(qint64 count);
// Credentials in the addresses of a text masked by logger::redactText's
// rule, shown as five U+25CF dots; the rest of the text unchanged.
[[nodiscard]] QString redactCredentials(const QString &text);
[[nodiscard]] QString httpStatusText(int status);
// Explains a finished request's failure; a null reply is allowed.
[[nodiscard]] QString networkErrorText(QNetworkReply *reply);

} // namespace human
