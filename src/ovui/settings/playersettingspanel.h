/*
 * Declares a settings page that edits three separate groups of values: subtitle styling, media
 * options as key and value pairs, and a reconnect rule. Each group has its own section, its own
 * footer and its own member holding a saved copy, so one card can have unsaved edits while the
 * others have none. For each group a public method refreshes the pending state and private methods
 * save it or put its defaults back. The getters hand out the live widgets rather than copies of
 * their values.
 */
#pragma once

#include "ovui/settings/accountform.h"
#include "player/engines/livereconnect.h"
#include "player/engines/subtitlestyle.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;

namespace ovui {

// Only pointers to these widget types appear below, so declarations are enough. The footer, row
// text, style and reconnect types are held by value, which is why their headers must be included.
class ColorPickerField;
class GappedComboBox;
class KeyValueEditor;
class Section;
class StepperField;
class SubtitlePreview;
class Text;
class ToggleSwitch;

// The label is a plain pointer that this struct does not own, so the text has to outlive the
// table; a string literal does.
struct SubtitleChoice {
    int value;
    const char *label;
};
// The number of entries is part of each array's type. Adding or removing a choice means changing
// the size here and at the definition together, or the two declarations conflict.
extern const std::array<SubtitleChoice, 5> kSubtitleSizeChoices;
extern const std::array<SubtitleChoice, 4> kSubtitleOutlineChoices;
extern const std::array<SubtitleChoice, 4> kSubtitleBackgroundChoices;

// The "Player settings" tab: the application-wide subtitle style (applied at
// the next start, with a restart offered), the playlist's own libVLC media
// options and the application-wide live reconnect rule. GUI thread.
class PlayerSettingsPanel : public QWidget {
    Q_OBJECT
public:
    using Pairs = QList<QPair<QString, QString>>;
    static constexpr int kMaxMediaRows = 20;

    explicit PlayerSettingsPanel(QWidget *parent = nullptr);
    ~PlayerSettingsPanel() override;

    void setPlaylist(const QString &publicId);
    void retranslate();
    void updateVlcParamsPending();
    void updateLiveReconnectPending();
    void updateReconnectEnabled();

    void applySubtitleStyle(const player::SubtitleStyle &style);
    [[nodiscard]] player::SubtitleStyle currentSubtitleStyle() const;
    void updatePreview();
    void updateSubtitlePending();
    void ensureFontFamilies();

    // Spawns the new instance; app::restartApplication unless a test replaced it.
    std::function<bool()> relaunch;

    // From here down to the footers, the pointer getters return the members as they are. Each
    // pointer starts as null and stays null until its widget has been created, so a caller that
    // may come earlier has to check.
    [[nodiscard]] QString publicId() const { return m_publicId; }
    [[nodiscard]] bool fontListLoaded() const { return m_fontsLoaded; }
    [[nodiscard]] ToggleSwitch *customStylingSwitch() const { return m_customSwitch; }
    [[nodiscard]] QWidget *appearanceForm() const { return m_form; }
    [[nodiscard]] GappedComboBox *fontCombo() const { return m_font; }
    [[nodiscard]] GappedComboBox *sizeCombo() const { return m_size; }
    [[nodiscard]] GappedComboBox *outlineCombo() const { return m_outline; }
    [[nodiscard]] GappedComboBox *backgroundCombo() const { return m_background; }
    [[nodiscard]] ColorPickerField *textColorPicker() const { return m_textColor; }
    [[nodiscard]] SubtitlePreview *preview() const { return m_preview; }
    [[nodiscard]] KeyValueEditor *mediaEditor() const { return m_editor; }
    [[nodiscard]] Section *mediaSection() const { return m_mediaSection; }
    [[nodiscard]] ToggleSwitch *reconnectSwitch() const { return m_reconnect; }
    [[nodiscard]] StepperField *attemptsStepper() const { return m_attempts; }
    [[nodiscard]] StepperField *delayStepper() const { return m_delay; }
    // The footers are returned by reference to the panel's own members, so the reference must not
    // be kept longer than the panel lives.
    [[nodiscard]] const account::CardFooter &subtitleFooter() const { return m_subtitleFooter; }
    [[nodiscard]] const account::CardFooter &mediaFooter() const { return m_mediaFooter; }
    [[nodiscard]] const account::CardFooter &reconnectFooter() const { return m_reconnectFooter; }

    // "%1 s": whole seconds when the value is a multiple of 1000, else one decimal.
    [[nodiscard]] static QString delayText(int ms);

protected:
    // Qt calls this only for objects on which the panel was installed as an event filter.
    // Returning true stops the event before the watched object sees it.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSubtitleCard(class QVBoxLayout *layout);
    void buildAppearanceForm();
    void buildMediaCard(QVBoxLayout *layout);
    void buildReconnectCard(QVBoxLayout *layout);
    void onFormChanged();
    void fillFontChoices();
    void fillSizeChoices();
    void fillOutlineChoices();
    void fillBackgroundChoices();
    void saveSubtitleAppearance();
    void restoreSubtitleDefaults();
    void offerRestart();
    void saveVlcParams();
    void restoreVlcParamDefaults();
    void saveLiveReconnect();
    void restoreLiveReconnectDefaults();
    [[nodiscard]] bool mediaMatchesSaved() const;

    QString m_publicId;
    // A list of pairs keeps the order of the rows and can hold the same key twice, which a map
    // would not.
    Pairs m_savedMedia;
    player::LiveReconnectSettings m_savedReconnect;
    player::SubtitleStyle m_savedStyle;
    bool m_fontsLoaded = false;
    bool m_formBuilt = false;

    Section *m_subtitleSection = nullptr;
    Section *m_mediaSection = nullptr;
    Section *m_reconnectSection = nullptr;
    ToggleSwitch *m_customSwitch = nullptr;
    QWidget *m_form = nullptr;
    GappedComboBox *m_font = nullptr;
    GappedComboBox *m_size = nullptr;
    GappedComboBox *m_outline = nullptr;
    GappedComboBox *m_background = nullptr;
    ColorPickerField *m_textColor = nullptr;
    ColorPickerField *m_outlineColor = nullptr;
    ColorPickerField *m_backgroundColor = nullptr;
    Text *m_previewCaption = nullptr;
    SubtitlePreview *m_preview = nullptr;
    KeyValueEditor *m_editor = nullptr;
    ToggleSwitch *m_reconnect = nullptr;
    StepperField *m_attempts = nullptr;
    StepperField *m_delay = nullptr;
    account::CardFooter m_subtitleFooter;
    account::CardFooter m_mediaFooter;
    account::CardFooter m_reconnectFooter;
    // Subtitle switch row, seven form rows, media row, three reconnect rows.
    std::array<account::RowTexts, 12> m_rows{};
};

} // namespace ovui
