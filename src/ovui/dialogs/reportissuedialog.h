#pragma once

#include "ovui/kit/layer.h"

#include <QList>
#include <QMetaObject>
#include <QPixmap>

class ApiClient;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace logger {
struct Entry;
}

namespace ovui {

class Button;
class DialogHeader;
class IconButton;
class Text;
class TextField;

// The in-window form that sends a problem report to the maker's support: a
// subject, a message, an optional screenshot of the window and the recent
// application log. Closes with 1 once the report was accepted; a failure keeps
// the form as it was so it can be sent again. GUI thread.
class ReportIssueDialog : public LayerWidget {
    Q_OBJECT
public:
    static constexpr int kSubjectMin = 10;
    static constexpr int kSubjectMax = 150;
    static constexpr int kMessageMin = 30;
    static constexpr int kMessageMax = 2000;
    static constexpr int kWidth = 520;

    ReportIssueDialog(ApiClient *api, QWidget *parent = nullptr);

    [[nodiscard]] ApiClient *api() const { return m_api; }
    [[nodiscard]] TextField *subjectField() const { return m_subject; }
    [[nodiscard]] QPlainTextEdit *messageEdit() const { return m_message; }
    [[nodiscard]] QLabel *subjectCounter() const { return m_subjectCounter; }
    [[nodiscard]] QLabel *messageCounter() const { return m_messageCounter; }
    [[nodiscard]] QLabel *warningLabel() const { return m_warningText; }
    [[nodiscard]] Button *attachButton() const { return m_attach; }
    [[nodiscard]] QPushButton *thumbnailButton() const { return m_thumbnail; }
    [[nodiscard]] IconButton *removeScreenshotButton() const { return m_removeScreenshot; }
    [[nodiscard]] Button *cancelButton() const { return m_cancel; }
    [[nodiscard]] Button *sendButton() const { return m_send; }
    [[nodiscard]] QPixmap screenshot() const { return m_screenshot; }
    [[nodiscard]] bool isSending() const { return m_sending; }
    // The mailbox the form names: the setting, or the build's default.
    [[nodiscard]] static QString supportAddress();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateCounters();
    void updateSendEnabled();
    void setSending(bool on);
    void retranslate();
    void updateWarningText();
    void updateAttachIcon();
    void updateScreenshotUi();
    void fitToContent();
    void captureScreenshot();
    void removeScreenshot();
    void openScreenshotPreview();
    void cutMessage();
    void send();
    void onReportSent();
    void onReportFailed(const QString &userMessage);
    void dropConnections();

    ApiClient *m_api = nullptr; // not owned
    DialogHeader *m_header = nullptr;
    TextField *m_subject = nullptr;
    Text *m_messageCaption = nullptr;
    QPlainTextEdit *m_message = nullptr;
    QLabel *m_subjectCounter = nullptr;
    QLabel *m_messageCounter = nullptr;
    QFrame *m_warning = nullptr;
    QLabel *m_warningText = nullptr;
    QWidget *m_footer = nullptr;
    Button *m_attach = nullptr;
    QPushButton *m_thumbnail = nullptr;
    IconButton *m_removeScreenshot = nullptr;
    QPixmap m_screenshot; // null: none attached
    Button *m_cancel = nullptr;
    Button *m_send = nullptr;
    bool m_sending = false;
    bool m_fitting = false;
    bool m_focusedOnce = false;
    QMetaObject::Connection m_sentConnection;
    QMetaObject::Connection m_failedConnection;
};

// The in-memory log as one text for a report, oldest line first, every
// message with its addresses' credentials masked; past 3 MB of UTF-8 only the
// last whole lines are kept, behind a marker line.
[[nodiscard]] QString reportLogText();
[[nodiscard]] QString reportLogText(const QList<logger::Entry> &entries);
// The window as shown, with the current picture of every video widget in it
// (a plain widget grab leaves OpenGL surfaces empty). Null for a null window.
[[nodiscard]] QPixmap grabWindowWithVideo(QWidget *window);

} // namespace ovui
