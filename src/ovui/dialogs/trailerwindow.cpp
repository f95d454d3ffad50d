#include "ovui/dialogs/trailerwindow.h"

#include "account/browseropener.h"
#include "logger/logger.h"

#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

const QString kShortHost = u"youtu.be"_s;

} // namespace

QString videoIdFromUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char('.')) && !trimmed.contains(QLatin1Char(' ')))
        return trimmed;
    const QUrl parsed(trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed);
    const QString host = parsed.host(QUrl::FullyDecoded);
    const QString path = parsed.path(QUrl::FullyDecoded);
    if (host.contains(kShortHost))
        return path.mid(1);
    if (!host.contains(u"youtube"_s))
        return {};
    if (path.startsWith(u"/embed/"_s))
        return path.mid(7);
    if (path.startsWith(u"/shorts/"_s))
        return path.mid(8);
    const QUrlQuery query(parsed);
    return query.hasQueryItem(u"v"_s) ? query.queryItemValue(u"v"_s, QUrl::FullyDecoded) : QString();
}

QString trailerBrowserUrl(const QString &url, const QString &videoId)
{
    if (!videoId.isEmpty()) {
        QUrl watch(u"https://www.youtube.com/watch"_s);
        QUrlQuery query;
        query.addQueryItem(u"v"_s, videoId);
        watch.setQuery(query);
        return watch.toString(QUrl::FullyEncoded);
    }
    const QString trimmed = url.trimmed();
    return trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed;
}

TrailerWindow::TrailerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Trailer"));
    resize(768, 432);
    setMinimumSize(480, 270);
}

void TrailerWindow::open(const QString &url, const QString &title)
{
    if (url.trimmed().isEmpty()) {
        qCWarning(logger::lcUi()).noquote() << "trailer open skipped: empty url";
        QTimer::singleShot(0, this, &QObject::deleteLater);
        return;
    }
    const QString target = trailerBrowserUrl(url, videoIdFromUrl(url));
    setWindowTitle(title.isEmpty() ? tr("Trailer") : u"%1 (%2)"_s.arg(title, tr("Trailer")));
    qCWarning(logger::lcUi()).noquote() << "trailer webview unavailable, opening in browser";
    const QUrl address(target);
    const bool web = address.scheme() == u"http"_s || address.scheme() == u"https"_s;
    if (!web || !account::openInBrowser(address))
        qCWarning(logger::lcUi()).noquote() << u"trailer browser fallback failed url=%1"_s.arg(logger::redactUrl(address));
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

} // namespace ovui
