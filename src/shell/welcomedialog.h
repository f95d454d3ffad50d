#pragma once

#include "ovui/kit/layer.h"

namespace ovui {

class Button;
class ColorSchemePicker;
class DialogHeader;
class GappedComboBox;
class Text;

// The first-run dialog: language, theme and accent, each applied and saved
// the moment it is chosen. Continue records that the first run is over;
// Escape keeps the choices but brings the dialog back at the next start.
// A choice the settings file refuses is not applied (a theme goes back once
// its write fails): the controls show what is in force, with a warning toast.
class WelcomeDialog : public LayerWidget {
    Q_OBJECT
public:
    explicit WelcomeDialog(QWidget *parent = nullptr);

    [[nodiscard]] static bool isOnboardingDone();
    // After Continue: false when the settings file refused the mark, so the
    // dialog comes back at the next start; the window says why.
    [[nodiscard]] bool isCompletionStored() const { return m_completionStored; }

    [[nodiscard]] GappedComboBox *languageCombo() const { return m_languageCombo; }
    [[nodiscard]] GappedComboBox *themeCombo() const { return m_themeCombo; }
    [[nodiscard]] ColorSchemePicker *accentPicker() const { return m_accentPicker; }
    [[nodiscard]] Button *resetButton() const { return m_resetButton; }
    [[nodiscard]] Button *continueButton() const { return m_continueButton; }
    [[nodiscard]] DialogHeader *header() const { return m_header; }

public slots:
    void resetToDefaults();
    void complete();
    void retranslate();

private:
    void populateThemes();
    bool applyLanguage(const QString &code); // false: refused, and told
    void showApplied();
    void selectData(GappedComboBox *combo, const QString &value, int fallback);

    bool m_populating = false;
    bool m_completionStored = false;
    DialogHeader *m_header = nullptr;
    Text *m_description = nullptr;
    Text *m_languageCaption = nullptr;
    Text *m_themeCaption = nullptr;
    Text *m_accentCaption = nullptr;
    GappedComboBox *m_languageCombo = nullptr;
    GappedComboBox *m_themeCombo = nullptr;
    ColorSchemePicker *m_accentPicker = nullptr;
    Button *m_resetButton = nullptr;
    Button *m_continueButton = nullptr;
};

} // namespace ovui
