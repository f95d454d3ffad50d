/*
 * Plays a trailer in an embedded web view, or hands its address to the system browser when there
 * is no view. open() derives a video id and a browser address, then loads the embed page or the
 * address itself behind a spinner. The end of the navigation or the timeout, whichever comes
 * first, reveals the view through showView(). The window deletes itself, on close or, where it is
 * never shown, through a deferred delete.
 */
#include "ovui/dialogs/trailerwindow.h"

#include "account/browseropener.h"
#include "logger/logger.h"
#include "ovui/dialogs/webpage.h"
#include "ovui/kit/spinner.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/windowchrome.h"
#include "player/overlays/playertimers.h"
#include "theme/palette.h"

#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ovui {

namespace {

const QString kShortHost = u"youtu.be"_s;
const QString kWatchAddress = u"https://www.youtube.com/watch"_s;
// The site's cookie-less player host (one of the "trailer/hosts" defaults).
const QString kEmbedAddress = u"https://www.youtube-nocookie.com/embed/"_s;

constexpr int kUncloakDelayMs = 120;
constexpr int kLoadTimeoutMs = 8000;
constexpr int kSpinnerSize = 44;
constexpr int kNoticeMs = 4000;
const QColor kCaption(20, 22, 25);
const QColor kTrack(255, 255, 255, 38);

// QString::arg() takes a percent sign followed by a digit as a marker, so the CSS percentages must
// keep a non-digit after them. The iframe stays transparent until its load event, which also
// removes the page's spinner.
const char kEmbedTemplate[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<style>
html,body{margin:0;height:100%;background:#000;overflow:hidden}
.spinner{position:absolute;left:50%;top:50%;width:46px;height:46px;margin:-23px 0 0 -23px;box-sizing:border-box;border:4px solid rgba(255,255,255,.16);border-top-color:#fff;border-radius:50%;animation:spin .8s linear infinite}
@keyframes spin{to{transform:rotate(360deg)}}
iframe{position:absolute;inset:0;border:0;width:100%;height:100%;opacity:0;transition:opacity .25s ease}
iframe.ready{opacity:1}
</style></head>
<body><div class="spinner" id="sp"></div>
<iframe id="yt" src="%1%2?autoplay=1&amp;rel=0&amp;modestbranding=1&amp;playsinline=1&amp;fs=1" allow="autoplay; encrypted-media; fullscreen; picture-in-picture" allowfullscreen onload="this.classList.add('ready');var s=document.getElementById('sp');if(s)s.remove();"></iframe>
</body></html>
)";

QPalette videoPalette(QPalette palette)
{
    const QColor background(theme::palette().videoBackground);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, background);
    return palette;
}

QString logged(const QString &address)
{
    return logger::redactUrl(QUrl(address));
}

} // namespace

// Text without slash, dot or space is taken as the id itself. An empty result makes open() load
// the address directly.
QString videoIdFromUrl(const QString &url)
{
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty())
        return {};
    if (!trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char('.')) && !trimmed.contains(QLatin1Char(' ')))
        return trimmed;
    // Without a scheme QUrl would read youtu.be/abc as a path with no host, and the host tests
    // below would fail.
    const QUrl parsed(trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed);
    const QString host = parsed.host(QUrl::FullyDecoded);
    const QString path = parsed.path(QUrl::FullyDecoded);
    // The short host does not contain "youtube", hence a test of its own; the path /abc gives abc.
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

// With an id, the rest of the given address is dropped: a short link to abc with a start time
// becomes the watch address with v=abc alone.
QString trailerBrowserUrl(const QString &url, const QString &videoId)
{
    if (!videoId.isEmpty()) {
        QUrl watch(kWatchAddress);
        QUrlQuery query;
        query.addQueryItem(u"v"_s, videoId);
        watch.setQuery(query);
        return watch.toString(QUrl::FullyEncoded);
    }
    const QString trimmed = url.trimmed();
    return trimmed.contains(u"://"_s) ? trimmed : u"https://"_s + trimmed;
}

QString trailerEmbedPage(const QString &videoId)
{
    // Everything but unreserved characters as %XX, so no id can leave the
    // attribute or change the address's path.
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(videoId));
    // One arg() call fills both markers in a single pass, so an escape such as %2F in the id is
    // not taken for a marker.
    return QString::fromUtf8(kEmbedTemplate).arg(kEmbedAddress, encoded);
}

TrailerWindow::TrailerWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    // Closing also drops the timers and the connection from open(), which have this window as
    // their context.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Trailer"));
    resize(768, 432);
    setMinimumSize(480, 270);
    setAutoFillBackground(true);
    setPalette(videoPalette(palette()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(u"trailerStack"_s);
    layout->addWidget(m_stack, 1);

    auto *spinnerPage = new QWidget(m_stack);
    spinnerPage->setObjectName(u"trailerSpinnerPage"_s);
    spinnerPage->setAutoFillBackground(true);
    spinnerPage->setPalette(videoPalette(spinnerPage->palette()));
    auto *spinnerLayout = new QVBoxLayout(spinnerPage);
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    m_spinner = new Spinner(spinnerPage, kSpinnerSize);
    m_spinner->setTrackVisible(true);
    m_spinner->setTrackColor(kTrack);
    m_spinner->setColor(Qt::white);
    spinnerLayout->addWidget(m_spinner, 0, Qt::AlignCenter);
    m_stack->addWidget(spinnerPage);

    m_page = new webview::Page(m_stack);
    // The view must be the second page, as showView() selects index 1; without a view the spinner
    // page is alone.
    if (QWidget *view = m_page->widget())
        m_stack->addWidget(view);
    m_stack->setCurrentIndex(0);
    platform::setTitleBarColor(this, kCaption);
}

void TrailerWindow::open(const QString &url, const QString &title)
{
    if (url.trimmed().isEmpty()) {
        qCWarning(logger::lcUi()).noquote() << "trailer open skipped: empty url";
        // Deferred, so the caller's pointer is still valid when open() returns.
        QTimer::singleShot(0, this, &QObject::deleteLater);
        return;
    }
    const QString id = videoIdFromUrl(url);
    const QString target = trailerBrowserUrl(url, id);
    setWindowTitle(title.isEmpty() ? tr("Trailer") : u"%1 (%2)"_s.arg(title, tr("Trailer")));

    if (m_page->isAvailable() && m_page->widget()) {
        if (QWidget *owner = parentWidget()) {
            // A centre at 1000,600 puts the 768x432 window at 616,384.
            const QPoint centre = owner->window()->frameGeometry().center();
            move(centre - QPoint(width() / 2, height() / 2));
        }
        // Drawn once before it is first seen.
        winId();
        // winId() has just created the native window, so it is cloaked before show(). The timer
        // flushes painting before lifting the cloak and restores transitions last, once the window
        // is visible.
        platform::disableTransitions(this);
        platform::setCloaked(this, true);
        QTimer::singleShot(kUncloakDelayMs, this, [this] {
            platform::flushRepaint(this);
            platform::setCloaked(this, false);
            platform::enableTransitions(this);
        });
        m_spinner->start();
        // Connected before the load starts, so an early finish is not missed; id and target are
        // copied because the lambda can run after open() has returned.
        connect(m_page, &webview::Page::navigationFinished, this,
                [this, id, target](bool success) { settle(success, id, target); });
        QTimer::singleShot(player::timerInterval(kLoadTimeoutMs), this, [this, id] { timeOut(id); });
        if (id.isEmpty()) {
            qCInfo(logger::lcUi()).noquote() << u"trailer open url=%1"_s.arg(logged(target));
            m_page->navigate(target);
        } else {
            qCInfo(logger::lcUi()).noquote() << u"trailer open youtube id=%1"_s.arg(id);
            m_page->setHtml(trailerEmbedPage(id));
        }
        show();
        raise();
        activateWindow();
        return;
    }

    qCWarning(logger::lcUi()).noquote() << "trailer webview unavailable, opening in browser";
    const QUrl address(target);
    // trailerBrowserUrl() keeps a scheme that was given, so an ftp address, for one, ends in the
    // error notice without reaching the browser.
    const bool web = address.scheme() == u"http"_s || address.scheme() == u"https"_s;
    // The window never shows here, so the owner says where the trailer went.
    if (web && account::openInBrowser(address)) {
        Toast::show(parentWidget(), tr("The trailer opened in your web browser."), Toast::Info, kNoticeMs);
    } else {
        qCWarning(logger::lcUi()).noquote() << u"trailer browser fallback failed url=%1"_s.arg(logger::redactUrl(address));
        Toast::show(parentWidget(), tr("The trailer could not be played here or opened in a web browser."),
                    Toast::Error, kNoticeMs);
    }
    QTimer::singleShot(0, this, &QObject::deleteLater);
}

// A failure is logged and the view shown all the same, rather than leaving the spinner turning.
void TrailerWindow::settle(bool success, const QString &videoId, const QString &target)
{
    if (!success) {
        qCWarning(logger::lcUi()).noquote() << u"trailer navigation failed id=%1 url=%2"_s.arg(
            videoId.isEmpty() ? u"(none)"_s : videoId, logged(target));
    }
    showView();
}

// The timer is not stopped by a finished load, so m_settled keeps this from logging a timeout
// then. A load still running is not cancelled; the view is shown as it is.
void TrailerWindow::timeOut(const QString &videoId)
{
    if (!m_settled)
        qCWarning(logger::lcUi()).noquote() << u"trailer load timed out ms=%1 id=%2"_s.arg(kLoadTimeoutMs).arg(videoId);
    showView();
}

// May run several times, after each navigation and after the timeout; repeating it changes
// nothing.
void TrailerWindow::showView()
{
    m_settled = true;
    if (m_stack->count() > 1)
        m_stack->setCurrentIndex(1);
    m_spinner->stop();
}

} // namespace ovui
