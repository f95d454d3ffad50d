/*
 * Offers language, theme and accent and applies each as soon as it is picked; Continue only stores
 * the onboarding mark and closes. The language is stored here before it is switched, while theme
 * and accent go through the theme module, which reports a failed save by choiceNotStored. After a
 * refusal showApplied() returns the controls to what is in force. m_populating is raised while
 * code fills or moves the controls, so that their change signals are not taken for the user's
 * choice.
 */
#include "shell/welcomedialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/text.h"
#include "ovui/kit/userwrites.h"
#include "settings/keys/app.h"
#include "settings/keys/ui.h"
#include "settings/writecheck.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QVBoxLayout>

namespace ovui {

namespace {

// Key of the extra entry that populateThemes() puts last, after the palettes.
constexpr char kSystemTheme[] = "system";

void styleCombo(GappedComboBox *combo)
{
    combo->setCursor(Qt::PointingHandCursor);
    combo->setFixedWidth(220);
    combo->setIconSize(QSize(14, 14));
    combo->setMinimumHeight(36);
    combo->popupGap = 6;
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    // The popup list is a widget with its own font, so both are set, now and again after an
    // appearance change.
    const auto applyFont = [combo] {
        combo->setFont(typography::regular13());
        combo->view()->setFont(typography::regular13());
    };
    applyFont();
    theme::onAppearanceChanged(combo, applyFont);
}

} // namespace

WelcomeDialog::WelcomeDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("WelcomeDialog"));
    setMinimumWidth(460);
    setMaximumWidth(520);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/palette.svg"));
    QVBoxLayout *root = frame.column;
    m_header = frame.header;
    // With no close button, Continue is the way out, and complete() stores the mark there.
    m_header->setCloseVisible(false);
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(24, 8, 24, 20);
    column->setSpacing(16);
    m_description = new Text(QString(), Text::Body, Text::Muted, body);
    m_description->setWordWrap(true);
    column->addWidget(m_description);
    m_languageCaption = new Text(QString(), Text::BodyStrong, body);
    m_languageCombo = new GappedComboBox(body);
    styleCombo(m_languageCombo);
    m_themeCaption = new Text(QString(), Text::BodyStrong, body);
    m_themeCombo = new GappedComboBox(body);
    styleCombo(m_themeCombo);
    m_accentCaption = new Text(QString(), Text::BodyStrong, body);
    m_accentPicker = new ColorSchemePicker(body);
    column->addWidget(m_languageCaption);
    column->addWidget(m_languageCombo, 0, Qt::AlignLeft);
    column->addWidget(m_themeCaption);
    column->addWidget(m_themeCombo, 0, Qt::AlignLeft);
    column->addWidget(m_accentCaption);
    column->addWidget(m_accentPicker, 0, Qt::AlignLeft);
    root->addWidget(body);

    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 0, 24, 20);
    row->setSpacing(8);
    m_resetButton = new Button(QString(), Button::Ghost, Button::Small, footer);
    m_continueButton = new Button(QString(), Button::Solid, Button::Small, footer);
    m_continueButton->setDefault(true);
    row->addWidget(m_resetButton);
    row->addStretch();
    row->addWidget(m_continueButton);
    root->addWidget(footer);

    // Adding the first item to an empty combo box already changes its index, so the flag covers
    // the filling as well as the selection.
    m_populating = true;
    for (const i18n::Language &lang : i18n::availableLanguages())
        addIconItem(m_languageCombo, lang.flagIcon, lang.name, lang.code);
    populateThemes();
    selectData(m_languageCombo, i18n::currentLanguage(), 0);
    // An unknown theme key falls back to the last entry, the system one: with 4 palettes the count
    // is 5 and the fallback index 4.
    selectData(m_themeCombo, theme::themeKey(), m_themeCombo->count() - 1);
    m_accentPicker->setValue(theme::accentIndex());
    m_populating = false;

    // The index is -1 when the box is cleared, which is no choice.
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_populating && index >= 0)
            applyLanguage(m_languageCombo->itemData(index).toString());
    });
    // Passing this dialog as the asker lets the choiceNotStored handler below recognise its own
    // request.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_populating && index >= 0)
            theme::switchThemeKey(m_themeCombo->itemData(index).toString(), this);
    });
    connect(m_accentPicker, &ColorSchemePicker::valueChanged, this, [this] {
        if (!m_populating)
            theme::switchAccentIndex(m_accentPicker->value(), this);
    });
    // The notifier is shared, so requests made by others are ignored here. The controls are put
    // right before the failure is reported.
    connect(theme::notifier(), &theme::ThemeNotifier::choiceNotStored, this, [this](const QObject *asker) {
        if (asker != this)
            return;
        showApplied();
        settings_write::reportNotSaved(this);
    });
    connect(m_resetButton, &QPushButton::clicked, this, &WelcomeDialog::resetToDefaults);
    connect(m_continueButton, &QPushButton::clicked, this, &WelcomeDialog::complete);
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // The labels and buttons were created with empty texts; this first call fills them, and
    // language changes take the same route.
    retranslate();
}

// A missing key reads as the default. QSettings without arguments relies on the application's
// organisation and application names having been set.
bool WelcomeDialog::isOnboardingDone()
{
    return QSettings().value(settings::app::kOnboardingDone, settings::app::kOnboardingDoneDefault).toBool();
}

// findData() returns -1 for a value that is not in the list; the fallback index is used then.
void WelcomeDialog::selectData(GappedComboBox *combo, const QString &value, int fallback)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
}

// Clearing loses the selection, so callers select again afterwards and keep m_populating raised
// throughout. The names are looked up in the SettingsDialog translation context, not in this
// class's own.
void WelcomeDialog::populateThemes()
{
    m_themeCombo->clear();
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const theme::Palette &p = theme::paletteAt(i);
        addTintedIconItem(m_themeCombo, p.icon, QCoreApplication::translate("SettingsDialog", qPrintable(p.name)),
                          p.key);
    }
    addTintedIconItem(m_themeCombo, QStringLiteral(":/icons/monitor.svg"),
                      QCoreApplication::translate("SettingsDialog", "System"), QString::fromLatin1(kSystemTheme));
}

// Stores first and switches after, so a refused write leaves the running language as it was. The
// result tells resetToDefaults() whether to go on.
bool WelcomeDialog::applyLanguage(const QString &code)
{
    if (!iptv::storeSetting(QLatin1String(settings::ui::kLanguage), code, "language")) {
        showApplied();
        settings_write::reportNotSaved(this);
        return false;
    }
    i18n::setLanguage(code);
    return true;
}

// Reads the values in force from the i18n and theme modules, not from the controls, which may
// already show the refused choice.
void WelcomeDialog::showApplied()
{
    m_populating = true;
    selectData(m_languageCombo, i18n::currentLanguage(), 0);
    selectData(m_themeCombo, theme::themeKey(), m_themeCombo->count() - 1);
    m_accentPicker->setValue(theme::accentIndex());
    m_populating = false;
}

void WelcomeDialog::resetToDefaults()
{
    const QString language = i18n::systemLanguage();
    // The controls move silently first; each value is then applied once by the direct calls below
    // instead of through the change handlers.
    m_populating = true;
    const int index = m_languageCombo->findData(language);
    // Index -1 would leave the box blank, so it keeps its entry when the system language is not
    // listed.
    if (index >= 0)
        m_languageCombo->setCurrentIndex(index);
    selectData(m_themeCombo, QString::fromLatin1(kSystemTheme), m_themeCombo->count() - 1);
    m_accentPicker->setValue(0);
    m_populating = false;
    // One refusal is enough to tell: the theme and accent would meet the same file.
    if (!applyLanguage(language))
        return;
    theme::switchThemeKey(QString::fromLatin1(kSystemTheme), this);
    theme::switchAccentIndex(0, this);
}

// Closes with result 1 even if the mark could not be stored; m_completionStored keeps that
// outcome.
void WelcomeDialog::complete()
{
    m_completionStored = iptv::storeSetting(QLatin1String(settings::app::kOnboardingDone), true, "onboarding");
    qCInfo(logger::lcSystem()).noquote() << "onboarding completed";
    done(1);
}

void WelcomeDialog::retranslate()
{
    m_header->setTitle(tr("Welcome to Orvanto"));
    m_description->setText(tr("Choose your language and appearance. You can change these anytime in Settings."));
    m_languageCaption->setText(tr("Language"));
    m_themeCaption->setText(tr("Theme"));
    m_accentCaption->setText(tr("Accent color"));
    m_resetButton->setText(tr("Reset to defaults"));
    m_continueButton->setText(tr("Continue"));
    m_populating = true;
    // Theme names are translated when the items are made, so the list has to be rebuilt. The key
    // is read first because rebuilding clears the selection, and it finds the same theme under its
    // new name.
    const QString key = m_themeCombo->currentData().toString();
    populateThemes();
    selectData(m_themeCombo, key, m_themeCombo->count() - 1);
    m_populating = false;
}

} // namespace ovui
