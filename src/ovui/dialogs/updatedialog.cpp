/*
 * Walks the user through an update in three stages, each with its own page and set of buttons.
 * startUpdate() either opens the release in the browser or starts the downloader, whose signals
 * then drive the rest: progress and verifying update the progress page, finished starts the
 * installer and schedules the end of the application, and failed leads to the error page, from
 * where a retry starts over. Stage changes go through enterStage(), which keeps the page, the
 * buttons and the close button in step. A forced update loses its Later and close buttons and
 * swallows Esc.
 */
#include "ovui/dialogs/updatedialog.h"

#include "account/browseropener.h"
#include "account/updatedownloader.h"
#include "app/quit.h"
#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/dialogs/private/releasenotesview.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogfooter.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/progress.h"
#include "ovui/kit/text.h"
#include "product/product.h"
#include "settings/keys/net.h"
#include "theme/icons.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSettings>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace ovui {

namespace {

constexpr int kWidth = 580;
constexpr int kHeight = 610;
constexpr int kErrorIconPx = 22;
// Time for the installer to come up before this instance lets go of its window.
constexpr int kCloseDelayMs = 400;

const char kUpdatingProperty[] = "orvanto/updating";
const QString kSeparator = QStringLiteral("  \u00B7  ");

} // namespace

// The order matters: the pages take m_pages as parent, and enterStage() and retranslateUi() touch
// widgets of the pages, header and footer, so they come last.
UpdateDialog::UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent)
    : LayerWidget(parent)
    , m_update(update)
{
    setObjectName(QStringLiteral("UpdateDialog"));
    setFixedSize(kWidth, kHeight);

    m_downloader = new app::UpdateDownloader(this);
    connect(m_downloader, &app::UpdateDownloader::progress, this, &UpdateDialog::onProgress);
    connect(m_downloader, &app::UpdateDownloader::verifying, this, &UpdateDialog::onVerifying);
    connect(m_downloader, &app::UpdateDownloader::finished, this, &UpdateDialog::onDownloaded);
    connect(m_downloader, &app::UpdateDownloader::failed, this, &UpdateDialog::showError);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/cloud-download.svg"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    connect(m_header, &DialogHeader::closeRequested, this, [this] { done(0); });
    m_dragHandle = m_header;

    m_pages = new QStackedWidget(this);
    m_notesPage = buildNotesPage();
    m_progressPage = buildProgressPage();
    m_errorPage = buildErrorPage();
    // Added in the order of the Stage values, since enterStage() uses the stage as the page index.
    m_pages->addWidget(m_notesPage);
    m_pages->addWidget(m_progressPage);
    m_pages->addWidget(m_errorPage);
    root->addWidget(m_pages, 1);
    root->addWidget(buildFooter());

    enterStage(Idle);
    retranslateUi();
    i18n::onLanguageChanged(this, [this] { retranslateUi(); });
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("dialog shown version=%1 force=%2")
                                                .arg(m_update.latest, m_update.force ? QStringLiteral("true")
                                                                                     : QStringLiteral("false"));
}

QTextBrowser *UpdateDialog::notesView() const { return m_notesView; }

QUrl UpdateDialog::downloadPageUrl()
{
    const QString stored = QSettings().value(QLatin1String(settings::net::kDownloadPageUrl)).toString().trimmed();
    // Strict parsing makes a malformed setting invalid instead of repairing it. An unset setting
    // gives an empty, invalid URL, and an https address without a host is turned away too; both
    // fall back to the web site.
    const QUrl url(stored, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty())
        return url;
    return QUrl(QLatin1String(product::kWebsiteUrl) + QLatin1String(settings::net::kDownloadPagePath));
}

QWidget *UpdateDialog::buildNotesPage()
{
    auto *page = new QWidget(m_pages);
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(24, 20, 24, 20);
    box->setSpacing(12);
    m_metaLine = new Text(QString(), Text::BodySmallStrong, Text::Muted, page);
    box->addWidget(m_metaLine);
    m_notesView = new ReleaseNotesView(page);
    box->addWidget(m_notesView, 1);
    applyReleaseNotes();
    theme::onAppearanceChanged(m_notesView, [this] { applyReleaseNotes(); });
    return page;
}

QWidget *UpdateDialog::buildProgressPage()
{
    auto *page = new QWidget(m_pages);
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(12);
    box->addStretch(1);
    m_progressTitle = new Text(QString(), Text::Subtitle, page);
    box->addWidget(m_progressTitle);
    m_progressBar = new ProgressBar(page);
    m_progressBar->setIndeterminate(false);
    m_progressBar->setBarHeight(6);
    box->addWidget(m_progressBar);
    m_progressDetail = new Text(QString(), Text::Caption, Text::Muted, page);
    box->addWidget(m_progressDetail);
    box->addStretch(1);
    return page;
}

QWidget *UpdateDialog::buildErrorPage()
{
    auto *page = new QWidget(m_pages);
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(24, 24, 24, 24);
    box->setSpacing(12);
    box->addStretch(1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    m_errorIcon = new QLabel(page);
    m_errorIcon->setObjectName(QStringLiteral("UpdateErrorIcon"));
    m_errorIcon->setFixedSize(kErrorIconPx, kErrorIconPx);
    m_errorIcon->setAlignment(Qt::AlignCenter);
    drawErrorIcon();
    // The colour is painted into the pixmap, so a theme change needs a new one.
    theme::onAppearanceChanged(m_errorIcon, [this] { drawErrorIcon(); });
    row->addWidget(m_errorIcon, 0, Qt::AlignVCenter);
    m_errorTitle = new Text(QString(), Text::Subtitle, page);
    row->addWidget(m_errorTitle, 1, Qt::AlignVCenter);
    box->addLayout(row);
    m_errorDetail = new Text(QString(), Text::Body, Text::Muted, page);
    m_errorDetail->setWordWrap(true);
    box->addWidget(m_errorDetail);
    box->addStretch(1);
    return page;
}

// Creates the buttons of every stage at once, without text: retranslateUi() fills in the labels
// and enterStage() picks the visible ones.
QWidget *UpdateDialog::buildFooter()
{
    auto *footer = new DialogFooter(QStringLiteral("UpdateDialogFooter"), &theme::Palette::background, this);
    QHBoxLayout *row = footer->row();
    const auto make = [footer](const char *name, Button::Variant variant) {
        auto *b = new Button(QString(), variant, Button::Small, footer);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        b->setDefault(false);
        return b;
    };
    m_downloadPageButton = make("UpdateDownloadPageButton", Button::Outlined);
    m_laterButton = make("UpdateLaterButton", Button::Tonal);
    m_cancelButton = make("UpdateCancelButton", Button::Tonal);
    m_retryButton = make("UpdateRetryButton", Button::Solid);
    m_updateButton = make("UpdateNowButton", Button::Solid);
    row->addWidget(m_downloadPageButton);
    row->addStretch(1);
    row->addWidget(m_laterButton);
    row->addWidget(m_cancelButton);
    row->addWidget(m_retryButton);
    row->addWidget(m_updateButton);
    connect(m_updateButton, &QPushButton::clicked, this, &UpdateDialog::startUpdate);
    // A retry is a full new start: startUpdate() resets the progress page and passes the same
    // download data again.
    connect(m_retryButton, &QPushButton::clicked, this, &UpdateDialog::startUpdate);
    connect(m_laterButton, &QPushButton::clicked, this, &UpdateDialog::postpone);
    connect(m_cancelButton, &QPushButton::clicked, this, &UpdateDialog::cancelDownload);
    connect(m_downloadPageButton, &QPushButton::clicked, this, &UpdateDialog::openDownloadPage);
    return footer;
}

void UpdateDialog::applyReleaseNotes() { m_notesView->render(m_update.notes); }

void UpdateDialog::drawErrorIcon()
{
    m_errorIcon->setPixmap(gfx::tintedSvgPixmap(QStringLiteral(":/icons/circle-x.svg"),
                                                theme::parseColor(theme::palette().dangerSolid),
                                                QSize(kErrorIconPx, kErrorIconPx)));
}

QString UpdateDialog::metaText() const
{
    QStringList items{tr("Version %1").arg(m_update.latest)};
    // An unknown size (0 or less) and an unreadable date are left out, so the line may hold the
    // version alone.
    if (m_update.sizeBytes > 0)
        items << human::formatBytes(m_update.sizeBytes);
    const QDateTime released = QDateTime::fromString(m_update.releasedAt.trimmed(), Qt::ISODate);
    if (released.isValid()) {
        // Turns a tag such as pt-BR into pt_BR, the form of QLocale names. The release time is
        // converted to local time, so a release at 23:30 UTC shows the next day's date at UTC+2.
        const QLocale locale(i18n::currentLanguage().replace(QLatin1Char('-'), QLatin1Char('_')));
        items << locale.toString(released.toLocalTime(), tr("d MMMM yyyy"));
    }
    return items.join(kSeparator);
}

// Also runs on a language change, in whatever stage the dialog is. The progress and error details
// are left alone and keep their wording until next set.
void UpdateDialog::retranslateUi()
{
    m_header->setTitle(m_update.force ? tr("Update Required") : tr("Update Available"));
    m_header->setCloseVisible(!m_update.force && m_stage != Downloading);
    m_metaLine->setText(metaText());
    if (m_stage == Downloading)
        m_progressTitle->setText(tr("Downloading update..."));
    m_errorTitle->setText(tr("The update could not be installed"));
    m_downloadPageButton->setText(tr("Open download page"));
    m_laterButton->setText(tr("Later"));
    m_cancelButton->setText(tr("Cancel"));
    m_retryButton->setText(tr("Retry"));
    m_updateButton->setText(tr("Update now"));
}

// Idle shows Update now, with Later unless forced; Downloading shows Cancel alone; Failed shows
// Retry and the download page button. The close button is hidden while downloading, which leaves
// Cancel, and that stops the downloader first.
void UpdateDialog::enterStage(Stage stage)
{
    m_stage = stage;
    m_pages->setCurrentIndex(int(stage));
    m_updateButton->setVisible(stage == Idle);
    m_laterButton->setVisible(stage == Idle && !m_update.force);
    m_cancelButton->setVisible(stage == Downloading);
    m_retryButton->setVisible(stage == Failed);
    m_downloadPageButton->setVisible(stage == Failed);
    m_header->setCloseVisible(!m_update.force && stage != Downloading);
}

void UpdateDialog::startUpdate()
{
    // The browser takes over the download here and the stage stays as it is. A forced dialog
    // remains open, so the button can be pressed again.
    if (m_update.browserDownload) {
        qCInfo(logger::lcUpdate()).noquote()
            << QStringLiteral("browser download opening url version=%1").arg(m_update.latest);
        (void)account::openInBrowser(QUrl(m_update.url));
        if (!m_update.force)
            done(0);
        return;
    }
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download accepted version=%1").arg(m_update.latest);
    // Clears what an earlier attempt left on the page; the expected size is shown until the first
    // progress signal.
    m_progressTitle->setText(tr("Downloading update..."));
    m_progressBar->setValue(0);
    m_progressDetail->setText(progressText(0, m_update.sizeBytes, 0));
    m_cancelButton->setEnabled(true);
    // The stage changes before start(), so that a failure reported from within start() ends on the
    // error page and is not overwritten by Downloading.
    enterStage(Downloading);
    m_downloader->start(m_update.url, m_update.sizeBytes, m_update.sha256, m_update.installArgs);
}

QString UpdateDialog::progressText(qint64 receivedBytes, qint64 totalBytes, int percent)
{
    return tr("%1 / %2  \u00B7  %3%")
        .arg(human::formatBytes(receivedBytes), human::formatBytes(totalBytes), QString::number(percent));
}

void UpdateDialog::onProgress(qlonglong receivedBytes, qlonglong totalBytes)
{
    // Guards the division; without a known total the page keeps its last values.
    if (totalBytes <= 0)
        return;
    // More bytes than announced count as full: 1200 of 1000 gives 1.0. The percentage is cut, not
    // rounded, so 999 of 1000 shows 99%.
    const double fraction = std::clamp(double(receivedBytes) / double(totalBytes), 0.0, 1.0);
    m_progressBar->setValue(fraction);
    m_progressDetail->setText(progressText(receivedBytes, totalBytes, int(fraction * 100)));
}

// The stage stays Downloading, so Cancel remains usable and Esc stays blocked while the file is
// checked.
void UpdateDialog::onVerifying()
{
    m_progressTitle->setText(tr("Verifying download..."));
    m_progressBar->setValue(1.0);
}

// Success keeps the Downloading stage too, which leaves the close button hidden and Esc swallowed
// until the application ends.
void UpdateDialog::onDownloaded()
{
    m_progressTitle->setText(tr("Starting installer..."));
    if (!m_downloader->launchInstaller()) {
        showError(tr("The installer was downloaded but could not be started. You can download the update "
                     "manually from our website."));
        return;
    }
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("installer running quitting app");
    // The download is over: nothing is left to cancel, and ending the dialog
    // now would drop the closing below.
    m_cancelButton->setEnabled(false);
    // Set before the window closes, so code that runs during the close can already read it.
    QCoreApplication::instance()->setProperty(kUpdatingProperty, true);
    // The dialog is the timer's context, so its destruction would cancel the closing; m_closingApp
    // keeps a second timer from closing twice.
    QTimer::singleShot(kCloseDelayMs, this, [this] {
        if (m_closingApp)
            return;
        m_closingApp = true;
        window()->close();
        // Bound to the application and capturing nothing, as closing the window may destroy this
        // dialog; the quit waits for the event loop, after close() has returned.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { app::quitApplication(); });
    });
}

void UpdateDialog::showError(const QString &message)
{
    qCWarning(logger::lcUpdate()).noquote() << QStringLiteral("install failed message=%1").arg(message);
    m_errorDetail->setText(message);
    enterStage(Failed);
}

void UpdateDialog::postpone()
{
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("postponed by user");
    done(0);
}

// The downloader is stopped before the dialog ends. A forced update returns to the notes, where it
// can be started again.
void UpdateDialog::cancelDownload()
{
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("download cancelled by user");
    m_downloader->cancel();
    if (!m_update.force) {
        done(0);
        return;
    }
    enterStage(Idle);
}

void UpdateDialog::openDownloadPage()
{
    // The dialog stays on the error page, so Retry is still there afterwards.
    qCInfo(logger::lcUpdate()).noquote() << QStringLiteral("opening download page");
    (void)account::openInBrowser(downloadPageUrl());
}

bool UpdateDialog::swallowsEscape() const { return m_update.force || m_stage == Downloading; }

void UpdateDialog::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event keeps Qt from passing it on to the parent widget; other keys, and Esc
    // when it is allowed, get the base class's handling.
    if (event->key() == Qt::Key_Escape && swallowsEscape()) {
        event->accept();
        return;
    }
    LayerWidget::keyPressEvent(event);
}

// The host is looked up at each show and may be null. Showing again adds no second filter, as Qt
// keeps a filter object only once per watched object.
void UpdateDialog::showEvent(QShowEvent *event)
{
    LayerWidget::showEvent(event);
    // The host dismisses its top layer on an Esc that reaches it directly
    // (when it holds the focus itself); that must not end a forced update.
    if (LayerHost *h = host())
        h->installEventFilter(this);
}

bool UpdateDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The type is tested before the cast to QKeyEvent. The top-layer test leaves Esc alone while
    // another layer lies above this dialog, and returning true stops the event before the host
    // handles it.
    LayerHost *h = host();
    if (h && watched == h && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && h->topLayer() == this && swallowsEscape()) {
        event->accept();
        return true;
    }
    return LayerWidget::eventFilter(watched, event);
}

} // namespace ovui
