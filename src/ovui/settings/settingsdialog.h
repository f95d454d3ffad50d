#pragma once

#include "account/apiclient.h"
#include "ovui/kit/layer.h"
#include "ovui/settings/settingshost.h"

#include <QList>
#include <QMetaObject>
#include <QPair>
#include <QString>

#include <array>

class QComboBox;
class QSettings;
class QLabel;
class QListWidget;
class QStackedWidget;
class QVBoxLayout;

namespace ovui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class GappedComboBox;
class IconButton;
class KeyValueEditor;
class Section;
class Text;
class TextField;
class ToggleSwitch;

// The application-wide settings: general behaviour, appearance, image cache,
// playback engine and the parental password. Every value is read again on
// each show and written only by Apply; Cancel writes nothing. The parental
// pane acts at once. GUI thread.
class SettingsDialog : public LayerWidget {
    Q_OBJECT
public:
    enum Pane : int {
        General = GeneralPane,
        Appearance = AppearancePane,
        Cache = CachePane,
        Playback = PlaybackPane,
        Parental = ParentalPane,
    };

    explicit SettingsDialog(QWidget *parent = nullptr);

    // Ignores rows outside the sidebar.
    void openPane(int row);
    [[nodiscard]] int currentPane() const;
    // Panes are built on their first show, so making the dialog ahead of use
    // costs only its frame. This builds one now (tests reach into a pane
    // before showing it); rows outside the sidebar are ignored.
    void ensurePane(int row);
    [[nodiscard]] bool isPaneBuilt(int row) const;

    // Read-only views for tests.
    [[nodiscard]] DialogHeader *header() const { return m_header; }
    [[nodiscard]] Button *applyButton() const { return m_applyButton; }
    [[nodiscard]] Button *cancelButton() const { return m_cancelButton; }
    [[nodiscard]] QListWidget *sidebar() const { return m_sidebar; }
    [[nodiscard]] QStackedWidget *paneStack() const { return m_stack; }
    [[nodiscard]] bool isDirty() const { return m_dirty; }

signals:
    void settingsApplied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct RowTexts {
        QLabel *label = nullptr;
        QLabel *description = nullptr;
        IconButton *info = nullptr;
        QString infoText;
        const char *labelSource = nullptr;
        const char *descriptionSource = nullptr;
        const char *infoSource = nullptr;
    };

    void addRow(QVBoxLayout *layout, const char *label, const char *description, QWidget *control, bool divider,
                const char *info);
    QWidget *makeScrollPane(QWidget *content);
    GappedComboBox *makeCombo();
    QWidget *buildGeneralPane();
    QWidget *buildAppearancePane();
    QWidget *buildCachePane();
    QWidget *buildPlaybackPane();
    QWidget *buildParentalPane();
    QWidget *makeLabeledColumn(const QString &title, QWidget *control, Text **caption);
    Text *addLabeledBlock(QVBoxLayout *layout, const QString &title, QWidget *control, bool divider);

    void loadValues();
    void loadPane(int row, QSettings &s);
    void save();
    void retranslate();
    void retranslatePane(int row);
    void markDirty();

    void populateThemes(QComboBox *combo);
    void selectThemeKey(QComboBox *combo, const QString &key);
    void populateLanguages();
    void selectLanguage(const QString &code);
    void populateLogDetail();
    void populatePlaybackLists();
    void restoreAppearanceDefaults();
    void updateEngineRows();
    void restoreEngineParameters();
    // Each says whether it needs a restart; the casting step also whether it turned casting on.
    bool saveEngine(QSettings &s);
    bool saveCasting(QSettings &s, bool *turnedOn);
    // Whether a restart is due; written false when the settings file refused the list.
    bool saveEngineParameters(bool &written);
    void loadGeneralValues(const QSettings &s);
    [[nodiscard]] bool saveGeneralValues(QSettings &s); // false: the screenshot switch was refused
    void loadAppearanceValues();
    // Written in the Apply's one write; put in force (use) only once it landed.
    void saveAppearanceValues(QSettings &s);
    void useAppearanceValues();
    void loadCacheValues(const QSettings &s);
    void saveCacheValues(QSettings &s);
    void useCacheValues();
    void loadPlaybackValues(QSettings &s);
    void savePlaybackValues(QSettings &s);
    void loadLogDetail();
    void saveLogDetail();
    void loadEngineParameters();
    void retranslatePlayback();
    void retranslateParental();
    void promptFirewall();
    void promptRestart();

    void refreshParentalPane();
    void openParentalForm();
    void saveParentalPassword();
    void removeParentalPassword();
    void removeUnreadableParentalPassword();
    // Clears the password and every lock; says so only when the file took both.
    void removeParentalProtection(const char *logLine);
    void emailParentalPassword();
    void onParentalEmailFailed(const ApiClient::Error &err);
    [[nodiscard]] SettingsHost *settingsHost() const;

    QList<RowTexts> m_rows;
    std::array<QWidget *, 5> m_paneSlots{}; // the stack's page per row; a pane goes in on its first show
    std::array<bool, 5> m_paneBuilt{};
    QListWidget *m_sidebar = nullptr;
    QStackedWidget *m_stack = nullptr;
    GappedComboBox *m_ramCombo = nullptr;
    GappedComboBox *m_diskCombo = nullptr;
    GappedComboBox *m_languageCombo = nullptr;
    Section *m_applicationSection = nullptr;
    Section *m_diagnosticsSection = nullptr;
    Section *m_appearanceSection = nullptr;
    Section *m_cacheSection = nullptr;
    Section *m_playbackSection = nullptr;
    Section *m_parentalSection = nullptr;
    Text *m_themeCaption = nullptr;
    Text *m_accentCaption = nullptr;
    Text *m_languageCaption = nullptr;
    Text *m_paramsCaption = nullptr;
    Text *m_paramsNote = nullptr;
    Text *m_rendererValue = nullptr;
    Button *m_engineDefaultsButton = nullptr;
    Button *m_appearanceDefaultsButton = nullptr;
    GappedComboBox *m_engineCombo = nullptr;
    QWidget *m_zeroCopyRow = nullptr;
    QLabel *m_zeroCopyNote = nullptr;
    GappedComboBox *m_colorSpaceCombo = nullptr;
    GappedComboBox *m_colorRangeCombo = nullptr;
    GappedComboBox *m_vlcLogCombo = nullptr;
    GappedComboBox *m_logDetailCombo = nullptr;
    Text *m_colorFormatValue = nullptr;
    KeyValueEditor *m_paramsEditor = nullptr;
    QString m_appliedEngineVersion;
    QString m_appliedColorSpace;
    QString m_appliedColorRange;
    QString m_appliedVlcLogLevel;
    QString m_appliedLogLevel;
    QList<QPair<QString, QString>> m_appliedEngineParams;
    // The stored list beyond the editor's rows, kept when the shown rows are unchanged.
    QList<QPair<QString, QString>> m_storedEngineParams;
    ToggleSwitch *m_closeToTraySwitch = nullptr;
    ToggleSwitch *m_confirmQuitSwitch = nullptr;
    ToggleSwitch *m_singleInstanceSwitch = nullptr;
    ToggleSwitch *m_screenshotSwitch = nullptr;
    ToggleSwitch *m_castSwitch = nullptr;
    QWidget *m_confirmQuitRow = nullptr;
    QWidget *m_castRow = nullptr;
    bool m_appliedCastEnabled = false;
    GappedComboBox *m_themeCombo = nullptr;
    ColorSchemePicker *m_accentPicker = nullptr;
    bool m_windowResetPending = false;
    QWidget *m_parentalRows = nullptr;
    QWidget *m_parentalExtraRows = nullptr;
    QWidget *m_parentalForm = nullptr;
    Button *m_parentalPasswordButton = nullptr;
    Button *m_parentalSendButton = nullptr;
    Button *m_parentalRemoveButton = nullptr;
    QWidget *m_parentalSendRow = nullptr;
    QLabel *m_parentalUnreadableNote = nullptr;
    TextField *m_currentPasswordField = nullptr;
    TextField *m_newPasswordField = nullptr;
    TextField *m_confirmPasswordField = nullptr;
    Button *m_parentalCancelButton = nullptr;
    Button *m_parentalSaveButton = nullptr;
    Button *m_applyButton = nullptr;
    Button *m_cancelButton = nullptr;
    DialogHeader *m_header = nullptr;
    QMetaObject::Connection m_emailSent;
    QMetaObject::Connection m_emailFailed;
    bool m_dirty = false;
    bool m_loading = false;
};

} // namespace ovui
