#pragma once

#include <QString>

#include <stdexcept>

namespace xtreamcodes {

// The one failure a panel request reports, in its future or thrown from the
// call itself. what() carries the same text as message(), UTF-8 encoded.
class RequestError : public std::runtime_error {
public:
    explicit RequestError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }

    [[nodiscard]] QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace xtreamcodes
