#pragma once

#include "account/apiclient.h"
#include "ovui/kit/layer.h"

#include <QString>

class QLabel;
class QStackedWidget;
class QTextBrowser;
class QUrl;

namespace app {
class UpdateDownloader;
}

namespace ovui {

class Button;
class DialogHeader;
class ProgressBar;
class ReleaseNotesView;
class Text;

// Announces a newer version: its notes, then the installer downloaded,
// verified and started (after which the application closes itself so the
// installer can replace it), or the release's page opened in the browser.
// A forced update cannot be dismissed: only installing or quitting the
// application leaves it. Every way out of the dialog ends it with 0.
class UpdateDialog : public LayerWidget {
    Q_OBJECT
public:
    // The stages; the number is the page index.
    enum Stage : int {
        Idle = 0,        // the notes
        Downloading = 1, // the progress, until the installer has started
        Failed = 2,      // the error
    };

    UpdateDialog(const ApiClient::AppUpdate &update, QWidget *parent = nullptr);

    // The maker's download page: the "net/download_page_url" setting when it
    // is an https address, else the product's web site and "/download".
    [[nodiscard]] static QUrl downloadPageUrl();

    [[nodiscard]] ApiClient::AppUpdate update() const { return m_update; }
    [[nodiscard]] Stage stage() const { return m_stage; }
    [[nodiscard]] app::UpdateDownloader *downloader() const { return m_downloader; }
    [[nodiscard]] DialogHeader *header() const { return m_header; }
    [[nodiscard]] QStackedWidget *pages() const { return m_pages; }
    [[nodiscard]] QTextBrowser *notesView() const;
    [[nodiscard]] Text *metaLine() const { return m_metaLine; }
    [[nodiscard]] Text *progressTitle() const { return m_progressTitle; }
    [[nodiscard]] ProgressBar *progressBar() const { return m_progressBar; }
    [[nodiscard]] Text *progressDetail() const { return m_progressDetail; }
    [[nodiscard]] QLabel *errorIcon() const { return m_errorIcon; }
    [[nodiscard]] Text *errorTitle() const { return m_errorTitle; }
    [[nodiscard]] Text *errorDetail() const { return m_errorDetail; }
    [[nodiscard]] Button *laterButton() const { return m_laterButton; }
    [[nodiscard]] Button *updateButton() const { return m_updateButton; }
    [[nodiscard]] Button *cancelButton() const { return m_cancelButton; }
    [[nodiscard]] Button *retryButton() const { return m_retryButton; }
    [[nodiscard]] Button *downloadPageButton() const { return m_downloadPageButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildNotesPage();
    QWidget *buildProgressPage();
    QWidget *buildErrorPage();
    QWidget *buildFooter();
    void applyReleaseNotes();
    void drawErrorIcon();
    [[nodiscard]] QString metaText() const;
    void retranslateUi();
    // Shows the stage's page and its row of buttons.
    void enterStage(Stage stage);
    void startUpdate();
    void onProgress(qlonglong receivedBytes, qlonglong totalBytes);
    // "1.5 KB / 3.0 KB  ·  50%"
    [[nodiscard]] static QString progressText(qint64 receivedBytes, qint64 totalBytes, int percent);
    void onVerifying();
    void onDownloaded();
    void showError(const QString &message);
    void postpone();
    void cancelDownload();
    void openDownloadPage();
    // Esc does nothing while the update is forced or the download runs.
    [[nodiscard]] bool swallowsEscape() const;

    ApiClient::AppUpdate m_update;
    app::UpdateDownloader *m_downloader = nullptr;
    Stage m_stage = Idle;
    DialogHeader *m_header = nullptr;
    QStackedWidget *m_pages = nullptr;
    QWidget *m_notesPage = nullptr;
    QWidget *m_progressPage = nullptr;
    QWidget *m_errorPage = nullptr;
    ReleaseNotesView *m_notesView = nullptr;
    Text *m_metaLine = nullptr;
    Text *m_errorTitle = nullptr;
    Text *m_progressTitle = nullptr;
    ProgressBar *m_progressBar = nullptr;
    Text *m_progressDetail = nullptr;
    Text *m_errorDetail = nullptr;
    QLabel *m_errorIcon = nullptr;
    Button *m_laterButton = nullptr;
    Button *m_updateButton = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_retryButton = nullptr;
    Button *m_downloadPageButton = nullptr;
    bool m_closingApp = false; // the installer runs: the main window is being closed
};

} // namespace ovui
