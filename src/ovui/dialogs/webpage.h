#pragma once

#include "platform/webview/kit.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace webview {

// Whether the view may open an address: http, https, about, blob and data,
// whatever their case. file:, javascript: and other schemes are refused.
[[nodiscard]] bool isAllowedAddress(const QString &url);

// Answers a data request with the page kept by setHtml: the whole of html as
// UTF-8 text/html, or not found while nothing was set. Every resource of the
// kit's origin gets the same page.
[[nodiscard]] kit::DataResult answerDataRequest(const QByteArray &html, const kit::Completion &done);

// The engine's profile folder: the application's local data folder plus
// "/webview"; without one a private (0700) folder made for this process.
[[nodiscard]] QString userDataFolder();

// One embedded web view inside a parent widget, with the program's address
// filter. Without an engine every call does nothing. GUI thread.
class Page : public QObject {
    Q_OBJECT
public:
    explicit Page(QWidget *parent);
    ~Page() override;

    [[nodiscard]] bool isAvailable() const;
    // The view's widget (a child of the parent); null without a view.
    [[nodiscard]] QWidget *widget() const;
    void navigate(const QString &url);
    // Keeps html and loads it as "index.html" under the kit's https origin.
    void setHtml(const QString &html);

signals:
    // An allowed navigation of the view's own frame started (never for a new window).
    void navigationStarted(QString url);
    void navigationFinished(bool success);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace webview
