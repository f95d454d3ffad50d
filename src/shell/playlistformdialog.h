#pragma once

#include "account/apiclient.h"
#include "ovui/kit/layer.h"

#include <QMetaObject>

class QAction;
class QFrame;
class QGraphicsOpacityEffect;
class QLabel;
class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace ovui {

class Button;
class DialogHeader;
class Text;
class TextField;
class ToggleSwitch;

// The in-window form that adds a playlist to the account or edits one. It
// validates, sends the create or update itself, keeps the per-playlist API
// switch locally and closes a moment after the service confirmed. Callers
// read exec's result, playlist() and saved(). The lock password is a
// credential: it lives in its field and the request only, never in the log.
class PlaylistFormDialog : public LayerWidget {
    Q_OBJECT
public:
    enum Mode : int { Add = 0, Edit = 1 };

    PlaylistFormDialog(ApiClient *api, QWidget *parent = nullptr);

    void setMode(int mode);
    void loadPlaylist(const ApiClient::Playlist &playlist);
    // The record collected from the fields.
    [[nodiscard]] ApiClient::Playlist playlist() const;
    // The service confirmed a create or update.
    [[nodiscard]] bool saved() const { return m_saved; }
    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] bool isBusy() const { return m_busy; }
    [[nodiscard]] bool isAdvancedExpanded() const { return m_advancedExpanded; }
    [[nodiscard]] bool isPanelExportUrl() const;

    [[nodiscard]] DialogHeader *header() const { return m_header; }
    [[nodiscard]] TextField *nameField() const { return m_name; }
    [[nodiscard]] TextField *addressField() const { return m_address; }
    [[nodiscard]] TextField *notesField() const { return m_notes; }
    [[nodiscard]] TextField *lockField() const { return m_lock; }
    [[nodiscard]] Button *generateButton() const { return m_generate; }
    [[nodiscard]] QFrame *apiCard() const { return m_apiCard; }
    [[nodiscard]] ToggleSwitch *apiSwitch() const { return m_switch; }
    [[nodiscard]] Button *advancedToggle() const { return m_advancedToggle; }
    [[nodiscard]] QWidget *advancedSection() const { return m_advanced; }
    [[nodiscard]] Button *saveButton() const { return m_saveButton; }
    [[nodiscard]] Button *cancelButton() const { return m_cancelButton; }
    [[nodiscard]] Text *statusText() const { return m_statusText; }
    [[nodiscard]] double statusOpacity() const;
    // The fields' own height with header and footer; the host caps it.
    [[nodiscard]] QSize sizeHint() const override;

public slots:
    void save();
    void openGenerator();
    void setAdvancedExpanded(bool expanded);
    void toggleReveal();
    void retranslate();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildUi();
    void updateApiCard();
    void updateSaveButton();
    void updateRevealIcon();
    void retint();
    void setBusy(bool busy);
    void disconnectRequest();
    void onSaveSucceeded(const ApiClient::Playlist &answer);
    void onSaveFailed(const ApiClient::Error &error);
    void showSuccessStatus();
    void fadeOutStatus();
    void animateStatus(double to, int ms, bool in);
    void closeSoon();
    void fitToContent();

    ApiClient *m_api = nullptr;
    int m_mode = Add;
    int m_editingId = 0;
    ApiClient::Playlist m_loaded;
    bool m_saved = false;
    bool m_busy = false;
    bool m_revealed = false;
    bool m_advancedExpanded = false;
    bool m_lastExport = false;
    bool m_fitting = false;
    QMetaObject::Connection m_successConnection;
    QMetaObject::Connection m_failureConnection;

    DialogHeader *m_header = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    QWidget *m_footer = nullptr;
    TextField *m_name = nullptr;
    TextField *m_address = nullptr;
    TextField *m_notes = nullptr;
    TextField *m_lock = nullptr;
    QAction *m_revealAction = nullptr;
    Button *m_generate = nullptr;
    QFrame *m_apiCard = nullptr;
    Text *m_apiTitle = nullptr;
    Text *m_apiDescription = nullptr;
    ToggleSwitch *m_switch = nullptr;
    Button *m_advancedToggle = nullptr;
    QWidget *m_advanced = nullptr;
    QLabel *m_statusIcon = nullptr;
    Text *m_statusText = nullptr;
    QGraphicsOpacityEffect *m_statusOpacity = nullptr;
    QTimer *m_statusTimer = nullptr;
    Button *m_cancelButton = nullptr;
    Button *m_saveButton = nullptr;
};

} // namespace ovui
