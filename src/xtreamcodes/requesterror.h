#pragma once

#include <QString>

#include <stdexcept>

namespace xtreamcodes {

// The one failure a panel request reports, in its future or thrown from the
// call itself. what() carries the same text as message(), UTF-8 encoded.
class RequestError : public std::runtime_error {
public:
    // httpStatus: the reply's HTTP status when the server answered with one
    // other than 200; 0 when no HTTP answer came (refused, dropped, timed out).
    explicit RequestError(const QString &message, int httpStatus = 0)
        : std::runtime_error(message.toStdString()), m_message(message), m_httpStatus(httpStatus)
    {
    }

    [[nodiscard]] QString message() const { return m_message; }
    [[nodiscard]] int httpStatus() const { return m_httpStatus; }

private:
    QString m_message;
    int m_httpStatus = 0;
};

} // namespace xtreamcodes
