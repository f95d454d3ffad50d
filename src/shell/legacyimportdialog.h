#pragma once

#include "account/apiclient.h"
#include "app/legacyimport.h"
#include "ovui/kit/layer.h"

#include <QList>
#include <QMetaObject>

class QFrame;
class QLabel;

namespace ovui {

class Button;
class DialogHeader;
class Text;
class ToggleSwitch;

// Offers the older product's panel accounts as new playlists: one card with a
// switch per account, created one after the other, each card marked with its
// outcome. The credentials stay in the rows and the requests, never shown or
// logged in clear. While an import runs nothing closes the dialog.
class LegacyImportDialog : public LayerWidget {
    Q_OBJECT
public:
    enum RowStatus : int { Idle = 0, Adding = 1, Added = 2, Failed = 3 };

    struct Row {
        QString name;
        QString server;
        QString username;
        QString password;
        QString sourceFile;
        QFrame *card = nullptr;
        ToggleSwitch *toggle = nullptr;
        QLabel *statusIcon = nullptr;
        Text *statusText = nullptr;
        int status = Idle;
    };

    LegacyImportDialog(ApiClient *api, const QList<iptv::legacy_import::LegacyAccount> &accounts,
                       QWidget *parent = nullptr);

    [[nodiscard]] static QString normalizeServer(const QString &server);
    // The panel's export address; the credentials percent-encoded so that
    // "&", "#", "%", "+" and blanks reach the panel as stored.
    [[nodiscard]] static QString buildM3uUrl(const QString &server, const QString &user, const QString &password);
    // The card's server line: host and port, or the stored text when it has no host.
    [[nodiscard]] static QString serverLine(const QString &server);

    [[nodiscard]] const QList<Row> &rows() const { return m_rows; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] bool isFinished() const { return m_finished; }
    [[nodiscard]] Button *actionButton() const { return m_actionButton; }
    [[nodiscard]] Button *cancelButton() const { return m_cancelButton; }
    [[nodiscard]] DialogHeader *header() const { return m_header; }
    [[nodiscard]] QWidget *scrollArea() const { return m_scroll; }

    void done(int result) override;

signals:
    void importsCompleted(int succeeded, int total);

public slots:
    void retranslate();

private:
    void buildUi();
    void updateImportButton();
    void onActionClicked();
    void onCloseRequested();
    void startImport();
    void importNext();
    void onCreated(const ApiClient::Playlist &playlist);
    void onCreateFailed(const ApiClient::Error &error);
    void finishImport();
    void setRowStatus(Row &row, int status, const QString &text);

    ApiClient *m_api = nullptr;
    QList<Row> m_rows;
    bool m_busy = false;
    bool m_finished = false;
    int m_current = -1;
    int m_succeeded = 0;
    int m_attempted = 0;
    QMetaObject::Connection m_createdConnection;
    QMetaObject::Connection m_failedConnection;
    QMetaObject::Connection m_sessionConnection;

    DialogHeader *m_header = nullptr;
    Text *m_subtitle = nullptr;
    QWidget *m_scroll = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_actionButton = nullptr;
};

} // namespace ovui
