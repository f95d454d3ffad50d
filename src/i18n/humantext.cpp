/*
 * Turns counts, sizes, durations and failed network requests into text for the screen. A failed
 * request goes through networkErrorText(), which prefers the HTTP status and its table, then a
 * time limit other than the standard one, then a sentence chosen by the Qt error code. The fixed
 * texts are kept as English sources and looked up at the moment of each call, so a language switch
 * shows in the next text made. Counts also follow the interface language, while sizes and
 * durations look the same in every language.
 */
#include "i18n/humantext.h"

#include "i18n/i18n.h"
#include "logger/logger.h"

#include <QCoreApplication>
#include <QLocale>
#include <QNetworkReply>

#include <algorithm>

namespace human {

namespace {

// The context must stay the same "human" as in the QT_TRANSLATE_NOOP marks below, or the catalog
// lookup misses and the English source comes back.
QString translated(const char *text) { return QCoreApplication::translate("human", text); }

struct StatusText {
    int status;
    const char *text;
};

// QT_TRANSLATE_NOOP marks a text for extraction but leaves it in English, which lets the table be
// constexpr; httpStatusText() translates the row it finds. Rows are matched by equality, so their
// order doesn't matter, and a gap such as 418 falls to the range texts in that function.
constexpr StatusText kStatusTexts[] = {
    {400, QT_TRANSLATE_NOOP("human", "Bad request format (HTTP 400). The server didn't understand the request.")},
    {401, QT_TRANSLATE_NOOP("human", "Authentication failed (HTTP 401). Check your username and password.")},
    {402, QT_TRANSLATE_NOOP("human", "Payment required (HTTP 402). Your subscription may be inactive.")},
    {403, QT_TRANSLATE_NOOP("human", "Access denied (HTTP 403). Your account may be expired or your IP may be blocked.")},
    {404, QT_TRANSLATE_NOOP("human", "The playlist URL was not found on the server (HTTP 404).")},
    {405, QT_TRANSLATE_NOOP("human", "The server doesn't allow this method (HTTP 405).")},
    {406, QT_TRANSLATE_NOOP("human", "The server can't return the playlist in a usable format (HTTP 406).")},
    {407, QT_TRANSLATE_NOOP("human", "Proxy authentication required (HTTP 407).")},
    {408, QT_TRANSLATE_NOOP("human", "The server timed out waiting for the request (HTTP 408).")},
    {409, QT_TRANSLATE_NOOP("human", "Request conflicts with the server's state (HTTP 409).")},
    {410, QT_TRANSLATE_NOOP("human", "The playlist is permanently gone from the server (HTTP 410).")},
    {411, QT_TRANSLATE_NOOP("human", "The server requires a content length (HTTP 411).")},
    {412, QT_TRANSLATE_NOOP("human", "A precondition failed (HTTP 412).")},
    {413, QT_TRANSLATE_NOOP("human", "Request is too large (HTTP 413).")},
    {414, QT_TRANSLATE_NOOP("human", "Request URL is too long (HTTP 414).")},
    {415, QT_TRANSLATE_NOOP("human", "Unsupported content type (HTTP 415).")},
    {416, QT_TRANSLATE_NOOP("human", "Requested range can't be satisfied (HTTP 416).")},
    {417, QT_TRANSLATE_NOOP("human", "The server couldn't meet the request's expectations (HTTP 417).")},
    {421, QT_TRANSLATE_NOOP("human", "The request was sent to the wrong server (HTTP 421).")},
    {422, QT_TRANSLATE_NOOP("human", "The server understood the request but can't process it (HTTP 422).")},
    {423, QT_TRANSLATE_NOOP("human", "The resource is locked (HTTP 423).")},
    {425, QT_TRANSLATE_NOOP("human", "The server won't process an early request (HTTP 425).")},
    {426, QT_TRANSLATE_NOOP("human", "The server requires an upgraded protocol (HTTP 426).")},
    {428, QT_TRANSLATE_NOOP("human", "The server requires a precondition (HTTP 428).")},
    {429, QT_TRANSLATE_NOOP("human", "Too many requests. Wait a moment and try again (HTTP 429).")},
    {431, QT_TRANSLATE_NOOP("human", "Request headers are too large (HTTP 431).")},
    {451, QT_TRANSLATE_NOOP("human", "The content is legally unavailable (HTTP 451).")},
    {500, QT_TRANSLATE_NOOP("human", "The server crashed while processing the request (HTTP 500). Try again later.")},
    {501, QT_TRANSLATE_NOOP("human", "The server doesn't support this operation (HTTP 501).")},
    {502, QT_TRANSLATE_NOOP("human", "Bad gateway. The server got a bad response from upstream (HTTP 502).")},
    {503, QT_TRANSLATE_NOOP("human", "The server is temporarily unavailable (HTTP 503). Try again later.")},
    {504, QT_TRANSLATE_NOOP("human", "Gateway timed out (HTTP 504). Try again later.")},
    {505, QT_TRANSLATE_NOOP("human", "HTTP version not supported by the server (HTTP 505).")},
    {506, QT_TRANSLATE_NOOP("human", "The server has a variant negotiation loop (HTTP 506).")},
    {507, QT_TRANSLATE_NOOP("human", "The server is out of storage (HTTP 507).")},
    {508, QT_TRANSLATE_NOOP("human", "The server detected a request loop (HTTP 508).")},
    {510, QT_TRANSLATE_NOOP("human", "The server requires further request extensions (HTTP 510).")},
    {511, QT_TRANSLATE_NOOP("human", "Network authentication required (HTTP 511).")},
};

// Must match the "30 seconds" written into the timeout sentence of networkErrorSource(). That
// fixed sentence is used when a request's limit equals this value or isn't set; any other limit
// gets a sentence with its own number.
constexpr int kStandardTimeoutMs = 30000;

const char *const kRequestFailed = QT_TRANSLATE_NOOP("human", "Network request failed.");

// Returns an untranslated source text, which the caller must pass to translated(). It is asked
// only when the reply has no HTTP status of 400 or above, so the cases that quote a status are a
// fallback. Their wording repeats kStatusTexts exactly: keep both alike, so that one failure reads
// the same by either route and needs one catalog entry.
const char *networkErrorSource(QNetworkReply::NetworkError error)
{
    switch (error) {
    // Reached when the reply itself succeeded, for example with status 200, yet the caller asks
    // for a failure text.
    case QNetworkReply::NoError:
        return QT_TRANSLATE_NOOP("human", "The server returned an unexpected response.");
    case QNetworkReply::ConnectionRefusedError:
        return QT_TRANSLATE_NOOP("human", "The server refused the connection. It may be down or blocking your IP.");
    case QNetworkReply::RemoteHostClosedError:
        return QT_TRANSLATE_NOOP("human", "The server closed the connection before the response was complete.");
    case QNetworkReply::HostNotFoundError:
        return QT_TRANSLATE_NOOP("human", "Couldn't find the server. The URL may be wrong or you may be offline.");
    // Qt reports a transfer timeout as OperationCanceledError, the code abort() gives too, so a
    // request canceled by the program also reads as a timeout.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QT_TRANSLATE_NOOP("human", "Download timed out. The server didn't respond within 30 seconds.");
    case QNetworkReply::SslHandshakeFailedError:
        return QT_TRANSLATE_NOOP("human", "Secure (HTTPS) connection failed. The certificate may be invalid or expired.");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QT_TRANSLATE_NOOP("human", "Your network connection is failing.");
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QT_TRANSLATE_NOOP("human", "Background network requests are not allowed.");
    case QNetworkReply::TooManyRedirectsError:
        return QT_TRANSLATE_NOOP("human", "The server redirected too many times.");
    case QNetworkReply::InsecureRedirectError:
        return QT_TRANSLATE_NOOP("human", "The server redirected from HTTPS to HTTP, which is not allowed.");
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownContentError:
    case QNetworkReply::UnknownServerError:
        return QT_TRANSLATE_NOOP("human", "An unknown network error occurred.");
    // One sentence serves the whole proxy group. A reply that carries status 407 has already been
    // answered from kStatusTexts.
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QT_TRANSLATE_NOOP("human", "Proxy server error. Check your proxy settings.");
    case QNetworkReply::ContentAccessDenied:
        return QT_TRANSLATE_NOOP("human", "Access denied (HTTP 403). Your account may be expired or your IP may be blocked.");
    case QNetworkReply::ContentOperationNotPermittedError:
        return QT_TRANSLATE_NOOP("human", "The requested operation isn't permitted on this content.");
    case QNetworkReply::ContentNotFoundError:
        return QT_TRANSLATE_NOOP("human", "The playlist URL was not found on the server (HTTP 404).");
    case QNetworkReply::AuthenticationRequiredError:
        return QT_TRANSLATE_NOOP("human", "Authentication failed (HTTP 401). Check your username and password.");
    case QNetworkReply::ContentReSendError:
        return QT_TRANSLATE_NOOP("human", "The server asked us to resend the request, which can't be done safely.");
    case QNetworkReply::ContentConflictError:
        return QT_TRANSLATE_NOOP("human", "Request conflicts with the server's state (HTTP 409).");
    case QNetworkReply::ContentGoneError:
        return QT_TRANSLATE_NOOP("human", "The playlist is permanently gone from the server (HTTP 410).");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProtocolFailure:
        return QT_TRANSLATE_NOOP("human", "Protocol error. The server's response is malformed.");
    case QNetworkReply::InternalServerError:
        return QT_TRANSLATE_NOOP("human", "The server crashed while processing the request (HTTP 500). Try again later.");
    case QNetworkReply::OperationNotImplementedError:
        return QT_TRANSLATE_NOOP("human", "The server doesn't support this operation (HTTP 501).");
    case QNetworkReply::ServiceUnavailableError:
        return QT_TRANSLATE_NOOP("human", "The server is temporarily unavailable (HTTP 503). Try again later.");
    // Gives an error code without a case of its own, such as one added by a newer Qt, a general
    // text instead of leaving the function without a return value.
    default:
        return kRequestFailed;
    }
}

} // namespace

// The locale is built from the current language code at each call, so the grouping follows a
// switch at once: 4000 gives "4.000" under de-DE.
QString formatCount(qint64 count)
{
    return QLocale(i18n::currentLanguage()).toString(count);
}

// The first limit that the size stays below picks the unit: 1536 is not below kKb but is below
// kMb, so it gives "1.5 KB". Zero and negative sizes both read "0 B". A plain %1 is filled in the
// C locale, so the decimal mark is a dot in every language.
QString formatBytes(qint64 bytes)
{
    constexpr qint64 kKb = 1024;
    constexpr qint64 kMb = kKb * 1024;
    constexpr qint64 kGb = kMb * 1024;
    if (bytes <= 0)
        return QStringLiteral("0 B");
    if (bytes < kKb)
        return QStringLiteral("%1 B").arg(bytes);
    // Divided as double, since whole numbers would drop the fraction and show 1536 bytes as 1.0
    // KB.
    if (bytes < kMb)
        return QStringLiteral("%1 KB").arg(double(bytes) / double(kKb), 0, 'f', 1);
    if (bytes < kGb)
        return QStringLiteral("%1 MB").arg(double(bytes) / double(kMb), 0, 'f', 1);
    // Two decimals here, because a single one would move in steps of over 100 MB: 1610612736 bytes
    // give "1.50 GB".
    return QStringLiteral("%1 GB").arg(double(bytes) / double(kGb), 0, 'f', 2);
}

// 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05". The width of 2 is a
// minimum and hours don't roll over into days, so 360000 seconds give "100:00:00".
QString formatDuration(qint64 seconds)
{
    // Raised to zero before the split, because / and % on a negative number would put a minus sign
    // into the parts.
    const qint64 s = qMax<qint64>(0, seconds);
    const QChar zero(u'0');
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, zero)
        .arg((s % 3600) / 60, 2, 10, zero)
        .arg(s % 60, 2, 10, zero);
}

// The mask has five dots whatever it replaces, so its length tells nothing about the hidden part.
// It is built once and shared by later calls.
QString redactCredentials(const QString &text)
{
    // The logger's rule, with the dots people see in place of "***".
    static const QString kDots(5, QChar(0x25CF));
    return logger::redactTextWithMask(text, kDots);
}

// An exact row wins; otherwise the range decides: 299 reads as unexpected, 418 as rejected and 599
// as a server error. The ranges are open at both ends, so 0 joins the first and 600 the last.
QString httpStatusText(int status)
{
    for (const StatusText &entry : kStatusTexts) {
        if (entry.status == status)
            return translated(entry.text);
    }
    // Translated first, number filled in afterwards, so a catalog sees one text per row.
    if (status < 400)
        return QCoreApplication::translate("human", "Unexpected HTTP response: %1").arg(status);
    if (status < 500)
        return QCoreApplication::translate("human", "The server rejected the request (HTTP %1).").arg(status);
    return QCoreApplication::translate("human", "Server error (HTTP %1). Try again later.").arg(status);
}

QString networkErrorText(QNetworkReply *reply)
{
    if (!reply)
        return translated(kRequestFailed);
    // A request that never got a response has no status attribute; the conversion then leaves ok
    // false and the error code explains the failure.
    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    bool ok = false;
    const int status = statusAttr.toInt(&ok);
    // A status below 400 is passed over: when a connection drops after a 200, the error code tells
    // what happened and the status doesn't.
    if (statusAttr.isValid() && ok && status >= 400)
        return httpStatusText(status);
    // The sentence names 30 seconds; a request with another limit says its own.
    const QNetworkReply::NetworkError error = reply->error();
    // In milliseconds; zero means the request has no transfer timeout, so there is no number to
    // name.
    const int limitMs = reply->request().transferTimeout();
    if ((error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError) && limitMs > 0
        && limitMs != kStandardTimeoutMs) {
        // Rounds to the nearest second, so 2500 ms gives 3000 / 1000 = 3. A limit under half a
        // second would give 0 (400 ms: 900 / 1000) and is raised to 1.
        const int seconds = std::max(1, (limitMs + 500) / 1000);
        // The number is used twice: as the count argument it selects the plural form in the
        // catalog, and through formatCount() it fills %1 in the language's own digit grouping.
        return QCoreApplication::translate("human", "Download timed out. The server didn't respond within %1 second(s).",
                                           nullptr, seconds)
            .arg(formatCount(seconds));
    }
    return translated(networkErrorSource(error));
}

} // namespace human
