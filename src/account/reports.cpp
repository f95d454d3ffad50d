// Issue report, parental password mail and reviews: one POST each, success is the verdict alone.
#include "account/apiclient.h"

#include "account/private/replyparts.h"
#include "logger/logger.h"

#include <QJsonObject>

namespace {

// Milliseconds, used for both the issue report and the review; the password mail has the shorter
// limit below.
constexpr int kReportTimeoutMs = 15000;
constexpr int kMailTimeoutMs = 10000;

} // namespace

// Builds the reply handler shared by the three requests below, which differ only in log category,
// wording and signals. The two texts are kept as bare pointers until the reply arrives, so they
// must be string literals or live as long.
ApiClient::ReplyHandler ApiClient::confirmationHandler(const QLoggingCategory &(*category)(), const char *sentLine,
                                                       const char *what, void (ApiClient::*sent)(),
                                                       void (ApiClient::*failed)(ApiClient::Error))
{
    return [this, category, sentLine, what, sent, failed](const ReplyOutcome &outcome, const QByteArray &) {
        if (outcome.ok) {
            qCInfo(category()).noquote() << QLatin1String(sentLine);
            // A signal is an ordinary member function, so it can be emitted through a member
            // pointer. The failure signal below must accept an Error.
            emit(this->*sent)();
            return;
        }
        const Error &err = outcome.err;
        checkSessionInvalidated(err);
        qCWarning(category()).noquote() << QStringLiteral("%1 failed code=\"%2\" kind=%3 status=%4")
                                               .arg(QLatin1String(what), account::detail::codeOrDash(err.code),
                                                    Error::kindName(err.kind), QString::number(err.httpStatus));
        emit(this->*failed)(err);
    };
}

void ApiClient::submitIssueReport(const QString &subject, const QString &message, const QByteArray &screenshot,
                                  const QString &log)
{
    QJsonObject body{{QStringLiteral("subject"), subject}, {QStringLiteral("message"), message}};
    // JSON can't hold raw bytes, so the image travels as base64, a third larger: 300 bytes become
    // 400 characters. The format is fixed, so the caller must pass JPEG data.
    if (!screenshot.isEmpty()) {
        body.insert(QStringLiteral("screenshot"), QString::fromLatin1(screenshot.toBase64()));
        body.insert(QStringLiteral("screenshot_format"), QStringLiteral("jpeg"));
    }
    if (!log.isEmpty())
        body.insert(QStringLiteral("log"), log);
    // The screenshot size is counted before base64, and the log size in UTF-8 bytes, not
    // characters: "é" counts as 2.
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("submitting issue report screenshot=%1 logBytes=%2")
                                            .arg(QString::number(screenshot.size()),
                                                 QString::number(log.toUtf8().size()));
    send("POST", "support.report", QStringLiteral("/v1/support/report"), &body, Token::With, kReportTimeoutMs,
         confirmationHandler(&logger::lcUi, "issue report sent", "issue report", &ApiClient::issueReportSent, &ApiClient::issueReportFailed));
}

void ApiClient::requestParentalPasswordEmail(const QString &password)
{
    const QJsonObject body{{QStringLiteral("password"), password}};
    // The password goes into the body only; neither this line nor the handler's lines contain it.
    qCInfo(logger::lcAuth()).noquote() << QStringLiteral("requesting parental password email");
    send("POST", "account.parental.email", QStringLiteral("/v1/account/parental-password/email"), &body,
         Token::With, kMailTimeoutMs,
         confirmationHandler(&logger::lcAuth, "parental password email sent", "parental password email",
                             &ApiClient::parentalPasswordEmailSent, &ApiClient::parentalPasswordEmailFailed));
}

void ApiClient::submitReview(int rating, const QString &comment)
{
    // Both keys are sent each time, so an empty comment goes out as an empty string, whereas the
    // issue report leaves an empty log out.
    const QJsonObject body{{QStringLiteral("rating"), rating}, {QStringLiteral("comment"), comment}};
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("submitting review rating=%1 commentBytes=%2")
                                            .arg(QString::number(rating), QString::number(comment.toUtf8().size()));
    // The rating is passed on as given; a refusal by the service comes back through
    // reviewSubmitFailed.
    send("POST", "reviews.submit", QStringLiteral("/v1/reviews"), &body, Token::With, kReportTimeoutMs,
         confirmationHandler(&logger::lcUi, "review submitted", "review submit", &ApiClient::reviewSubmitted,
                             &ApiClient::reviewSubmitFailed));
}
