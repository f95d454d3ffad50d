// The General, Appearance and Cache panes of the settings dialog.
#include "ovui/settings/settingsdialog.h"

#include "i18n/i18n.h"
#include "imagecache/service.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/colorschemepicker.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/screenshotbutton.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/settingshost.h"
#include "settings/general.h"
#include "settings/keys/cache.h"
#include "settings/keys/general.h"
#include "settings/keys/ui.h"
#include "settings/keys/window.h"
#include "theme/palette.h"
#include "theme/theme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSettings>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace ovui {

namespace {

namespace general = ::settings::general;

// Item data of the "System" row. populateThemes() adds that row after all the palettes and
// selectThemeKey() relies on it being last, so the two must change together.
constexpr char kSystemTheme[] = "system";

// One log level choice. The text is only marked for extraction here; populateLogDetail() runs it
// through tr() on each fill, so a refill picks up the language in use at that moment.
struct LevelEntry {
    const char *text;
    const char *data;
};

// The data are digit strings, not ints: loadLogDetail() searches for
// QString::number(logger::level()) and saveLogDetail() turns the choice back with toInt(). Row 0,
// "1", is what selectData() falls back to for this combo.
constexpr LevelEntry kLogDetail[] = {
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Errors only"), "1"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Warnings and errors"), "2"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Info, warnings and errors"), "3"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Everything (debug)"), "4"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Verbose (full diagnostics)"), "5"},
};

// One cache size choice. The label is shown as it stands, without tr(), and mb is what gets stored
// and handed to the cache service.
struct SizeEntry {
    const char *text;
    int mb;
};

// Keep each label in step with its number, counted in steps of 1024: "1 GB" is 1024 and "5 GB" is
// 5120. The first entry of each list doubles as the fallback for a stored size that is not listed,
// so a saved 300 shows as 128 MB.
constexpr SizeEntry kRamSizes[] = {{"128 MB", 128}, {"256 MB", 256}, {"512 MB", 512}, {"1 GB", 1024}};
constexpr SizeEntry kDiskSizes[] = {{"512 MB", 512}, {"1 GB", 1024}, {"2 GB", 2048}, {"5 GB", 5120}, {"10 GB", 10240}};

// Gives back two things: the content widget as the result and its layout through the pointer,
// which must not be null. The widget has no parent yet; each builder ends by passing it to
// makeScrollPane().
QWidget *paneContent(QVBoxLayout **layout)
{
    auto *content = new QWidget;
    auto *l = new QVBoxLayout(content);
    l->setContentsMargins(24, 24, 24, 24);
    l->setSpacing(20);
    *layout = l;
    return content;
}

// The fallback is a row number, not a value. findData() gives -1 for an unknown value, and passing
// that on would leave the combo blank. A change of row emits currentIndexChanged, so a combo
// already wired to markDirty() reports this like a choice by the user.
void selectData(QComboBox *combo, const QVariant &value, int fallback)
{
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
}

} // namespace

// Creates the controls without reading any setting: loadGeneralValues() and loadLogDetail() set
// the states later, and saveGeneralValues() and saveLogDetail() read them back. Those methods use
// the member pointers unchecked, so the pane must be built before they run.
QWidget *SettingsDialog::buildGeneralPane()
{
    QVBoxLayout *layout = nullptr;
    QWidget *content = paneContent(&layout);

    m_applicationSection = new Section(tr("Application"), QStringLiteral(":/icons/app-window.svg"), content);
    QVBoxLayout *app = m_applicationSection->cardLayout();
    m_singleInstanceSwitch = new ToggleSwitch;
    // Row texts are passed as marked source strings, while the section title is translated on the
    // spot with tr().
    addRow(app, QT_TR_NOOP("Single instance"), QT_TR_NOOP("Only allow one Orvanto window at a time."),
           m_singleInstanceSwitch, false,
           QT_TR_NOOP("When enabled, launching the app again brings the existing window to the front instead of "
                      "opening a second copy."));
    m_closeToTraySwitch = new ToggleSwitch;
    addRow(app, QT_TR_NOOP("Close to tray"), QT_TR_NOOP("Hide to the notification area instead of quitting."),
           m_closeToTraySwitch, true,
           QT_TR_NOOP("When enabled, pressing the X button minimises Orvanto to the system tray. Use the tray icon "
                      "menu to quit fully."));
    m_confirmQuitSwitch = new ToggleSwitch;
    addRow(app, QT_TR_NOOP("Confirm before quit"),
           QT_TR_NOOP("Ask before closing the app from the dashboard or playlist."), m_confirmQuitSwitch, true,
           QT_TR_NOOP("Disabled automatically when 'Close to tray' is on, since the X button won't actually quit "
                      "and confirmation is unnecessary."));
    // The switch is created without a parent, so its row can only be found this way after addRow()
    // has placed it. Disabling the row widget also disables everything in it.
    m_confirmQuitRow = m_confirmQuitSwitch->parentWidget();
    m_screenshotSwitch = new ToggleSwitch;
    addRow(app, QT_TR_NOOP("Screenshot button"), QT_TR_NOOP("Show a small capture button in the bottom-right corner."),
           m_screenshotSwitch, true,
           QT_TR_NOOP("Clicking it hides the button, saves a PNG of the window to Pictures/Orvanto, then restores "
                      "the button."));
    // With "Close to tray" on, the confirmation row is greyed out but its switch keeps its state.
    // saveGeneralValues() still writes that state, so the earlier choice is back when the tray
    // option is turned off again.
    connect(m_closeToTraySwitch, &ToggleSwitch::toggled, this,
            [this](bool on) { m_confirmQuitRow->setEnabled(!on); });
    for (ToggleSwitch *sw : {m_closeToTraySwitch, m_confirmQuitSwitch, m_singleInstanceSwitch, m_screenshotSwitch})
        connect(sw, &ToggleSwitch::toggled, this, &SettingsDialog::markDirty);
    layout->addWidget(m_applicationSection);

    m_diagnosticsSection = new Section(tr("Diagnostics"), QStringLiteral(":/icons/bug.svg"), content);
    m_logDetailCombo = makeCombo();
    // Filled before the connection to markDirty() below, because adding the first item to an empty
    // combo already changes its current index.
    populateLogDetail();
    addRow(m_diagnosticsSection->cardLayout(), QT_TR_NOOP("Log detail"),
           QT_TR_NOOP("How much the app records in its own diagnostics log."), m_logDetailCombo, false,
           QT_TR_NOOP("Info, warnings and errors is the default. Everything adds debug tracing for "
                      "troubleshooting; Verbose also captures the deepest backend diagnostics and makes the log "
                      "largest. Applies immediately."));
    connect(m_logDetailCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    layout->addWidget(m_diagnosticsSection);
    layout->addStretch();
    return makeScrollPane(content);
}

// Rebuilds the list with freshly translated labels and keeps the selected level. On the first fill
// there is no current data, so nothing is restored and loadLogDetail() makes the real selection.
void SettingsDialog::populateLogDetail()
{
    if (!m_logDetailCombo)
        return;
    // Must be read before clear(), which drops the items along with their data. If "4" was
    // selected, it is found again at row 3 after the refill, whatever its label now says.
    const QVariant current = m_logDetailCombo->currentData();
    m_logDetailCombo->clear();
    for (const LevelEntry &e : kLogDetail)
        addTintedIconItem(m_logDetailCombo, QStringLiteral(":/icons/bug.svg"), tr(e.text), QString::fromLatin1(e.data));
    if (current.isValid())
        selectData(m_logDetailCombo, current, 0);
}

// The column is returned without a parent and is adopted when the caller adds it to a layout. The
// title arrives already translated; pass a caption pointer to keep hold of the label, or null if
// it is not needed.
QWidget *SettingsDialog::makeLabeledColumn(const QString &title, QWidget *control, Text **caption)
{
    auto *column = new QWidget;
    auto *l = new QVBoxLayout(column);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto *text = new Text(title, Text::BodyStrong, column);
    l->addWidget(text);
    control->setParent(column);
    l->addWidget(control);
    if (caption)
        *caption = text;
    return column;
}

// Appends a captioned control to an existing card. The layout must already belong to a widget,
// since that widget becomes the parent of the divider and the block.
Text *SettingsDialog::addLabeledBlock(QVBoxLayout *layout, const QString &title, QWidget *control, bool divider)
{
    QWidget *parent = layout->parentWidget();
    if (divider) {
        auto *line = new Divider(Divider::Horizontal, parent);
        // The same 20 pixels as the side margins of the block below.
        line->setInset(20);
        layout->addWidget(line);
    }
    auto *block = new QWidget(parent);
    auto *l = new QVBoxLayout(block);
    l->setContentsMargins(20, 12, 20, 12);
    l->setSpacing(12);
    auto *caption = new Text(title, Text::BodyStrong, block);
    l->addWidget(caption);
    control->setParent(block);
    // Left alignment keeps the control at its own width instead of stretching it across the card.
    l->addWidget(control, 0, Qt::AlignLeft);
    layout->addWidget(block);
    return caption;
}

// Unlike the other panes in this group, this one already selects the running theme and language
// while it is built. loadAppearanceValues() makes the same selections again and adds the accent.
QWidget *SettingsDialog::buildAppearancePane()
{
    QVBoxLayout *layout = nullptr;
    QWidget *content = paneContent(&layout);
    m_appearanceSection = new Section(tr("Appearance"), QStringLiteral(":/icons/palette.svg"), content);
    QVBoxLayout *body = m_appearanceSection->cardLayout();

    m_themeCombo = makeCombo();
    populateThemes(m_themeCombo);
    selectThemeKey(m_themeCombo, theme::themeKey());
    m_languageCombo = makeCombo();
    populateLanguages();
    // Side by side they share the row rather than each taking the usual width.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_themeCombo), static_cast<QComboBox *>(m_languageCombo)}) {
        combo->setMinimumWidth(0);
        // QWIDGETSIZE_MAX is Qt's value for "no maximum", so this lifts any upper limit set
        // earlier.
        combo->setMaximumWidth(QWIDGETSIZE_MAX);
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    auto *line = new QWidget(m_appearanceSection);
    auto *lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(20, 12, 20, 12);
    lineLayout->setSpacing(24);
    // Equal stretch factors give both columns the same share of the row.
    lineLayout->addWidget(makeLabeledColumn(tr("Theme"), m_themeCombo, &m_themeCaption), 1);
    lineLayout->addWidget(makeLabeledColumn(tr("Language"), m_languageCombo, &m_languageCaption), 1);
    body->addWidget(line);

    m_accentPicker = new ColorSchemePicker;
    m_accentCaption = addLabeledBlock(body, tr("Accent color"), m_accentPicker, true);

    // Connected only after the combos are filled and selected, so building the pane does not count
    // as an edit.
    connect(m_themeCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    connect(m_accentPicker, &ColorSchemePicker::valueChanged, this, &SettingsDialog::markDirty);
    connect(m_languageCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);

    m_appearanceDefaultsButton = new Button(tr("Restore defaults"), Button::Outlined, Button::Small);
    connect(m_appearanceDefaultsButton, &QPushButton::clicked, this, &SettingsDialog::restoreAppearanceDefaults);
    addRow(body, QT_TR_NOOP("Customization"), QT_TR_NOOP("System theme, recommended window size, and Coral accent color."),
           m_appearanceDefaultsButton, true,
           QT_TR_NOOP("Sets theme to System, accent to Coral, and clears saved window size. Changes apply when you "
                      "press Apply."));
    layout->addWidget(m_appearanceSection);
    layout->addStretch();
    return makeScrollPane(content);
}

// The item data are ints in megabytes. No size is selected from the settings here; that is left to
// loadCacheValues().
QWidget *SettingsDialog::buildCachePane()
{
    QVBoxLayout *layout = nullptr;
    QWidget *content = paneContent(&layout);
    m_cacheSection = new Section(tr("Image Cache"), QStringLiteral(":/icons/database.svg"), content);
    m_ramCombo = makeCombo();
    for (const SizeEntry &e : kRamSizes)
        addTintedIconItem(m_ramCombo, QStringLiteral(":/icons/memory-stick.svg"), QString::fromLatin1(e.text), e.mb);
    m_diskCombo = makeCombo();
    for (const SizeEntry &e : kDiskSizes)
        addTintedIconItem(m_diskCombo, QStringLiteral(":/icons/hard-drive.svg"), QString::fromLatin1(e.text), e.mb);
    addRow(m_cacheSection->cardLayout(), QT_TR_NOOP("Image cache size"), QT_TR_NOOP("RAM for images."), m_ramCombo,
           false,
           QT_TR_NOOP("How much RAM to keep images in memory for instant display. Higher = fewer disk reads when "
                      "revisiting categories."));
    addRow(m_cacheSection->cardLayout(), QT_TR_NOOP("Disk cache limit"), QT_TR_NOOP("Max disk space for images."),
           m_diskCombo, true,
           QT_TR_NOOP("Maximum disk space for downloaded images. Oldest files are removed when the limit is "
                      "reached."));
    connect(m_ramCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    connect(m_diskCombo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    layout->addWidget(m_cacheSection);
    layout->addStretch();
    return makeScrollPane(content);
}

// Refilling loses the selection, so callers follow up with selectThemeKey(). Palette names are
// only known at run time and are looked up in the "SettingsDialog" context, so their translations
// have to be filed under exactly that name.
void SettingsDialog::populateThemes(QComboBox *combo)
{
    if (!combo)
        return;
    combo->clear();
    for (int i = 0; i < theme::paletteCount(); ++i) {
        const theme::Palette &p = theme::paletteAt(i);
        addTintedIconItem(combo, p.icon, QCoreApplication::translate("SettingsDialog", qPrintable(p.name)), p.key);
    }
    addTintedIconItem(combo, QStringLiteral(":/icons/monitor.svg"),
                      QCoreApplication::translate("SettingsDialog", "System"), QString::fromLatin1(kSystemTheme));
}

// An unknown key ends up on the last row, which is System. With six palettes the combo has seven
// rows and the fallback is row 6.
void SettingsDialog::selectThemeKey(QComboBox *combo, const QString &key)
{
    if (!combo)
        return;
    selectData(combo, key, combo->count() - 1);
}

// Selects the language the application is running in, not the one last picked in the combo, so a
// choice not yet applied is replaced by a refill.
void SettingsDialog::populateLanguages()
{
    if (!m_languageCombo)
        return;
    const QString current = i18n::currentLanguage();
    // The old value is put back at the end instead of plain false; otherwise a refill in the
    // middle of a larger load would end the loading state too early.
    const bool wasLoading = m_loading;
    m_loading = true;
    m_languageCombo->clear();
    auto *model = qobject_cast<QStandardItemModel *>(m_languageCombo->model());
    for (const i18n::Language &lang : i18n::availableLanguages()) {
        addIconItem(m_languageCombo, lang.flagIcon, lang.name, lang.code);
        // The item just added is the last one. Disabling it leaves the language visible but not
        // selectable by the user. If the combo's model is of another kind, the cast gives null and
        // this is skipped.
        if (!lang.available && model)
            model->item(m_languageCombo->count() - 1)->setEnabled(false);
    }
    selectData(m_languageCombo, current, 0);
    m_loading = wasLoading;
}

// A code that is not in the list selects the first language.
void SettingsDialog::selectLanguage(const QString &code)
{
    if (m_languageCombo)
        selectData(m_languageCombo, code, 0);
}

// Only stages the defaults in the controls; the theme, accent and stored window size stay as they
// are until saveAppearanceValues() runs. The language is not touched.
void SettingsDialog::restoreAppearanceDefaults()
{
    m_loading = true;
    selectThemeKey(m_themeCombo, QString::fromLatin1(kSystemTheme));
    m_accentPicker->setValue(0);
    m_windowResetPending = true;
    m_loading = false;
    // Marked by hand, because the window reset has no control of its own to emit a change. Apply
    // thus becomes available even if theme and accent were already at their defaults.
    if (!m_dirty) {
        m_dirty = true;
        m_applyButton->setEnabled(true);
    }
}

// The screenshot switch does not read from the passed settings: ScreenshotButton looks up its own
// value, matching the way saveGeneralValues() stores it.
void SettingsDialog::loadGeneralValues(const QSettings &s)
{
    m_closeToTraySwitch->setChecked(
        ::settings::readGeneral(s, general::kCloseToTray, general::kCloseToTrayDefault).toBool());
    m_confirmQuitSwitch->setChecked(
        ::settings::readGeneral(s, general::kConfirmBeforeQuit, general::kConfirmBeforeQuitDefault).toBool());
    m_singleInstanceSwitch->setChecked(
        ::settings::readGeneral(s, general::kSingleInstance, general::kSingleInstanceDefault).toBool());
    m_screenshotSwitch->setChecked(ScreenshotButton::isEnabledSetting());
    // Set directly, since toggled is not emitted when setChecked() leaves the switch as it was.
    m_confirmQuitRow->setEnabled(!m_closeToTraySwitch->isChecked());
}

// Reads the live theme and language state, not a settings object. It also drops a window reset
// that was staged but never applied.
void SettingsDialog::loadAppearanceValues()
{
    selectThemeKey(m_themeCombo, theme::themeKey());
    m_accentPicker->setValue(theme::accentIndex());
    m_windowResetPending = false;
    selectLanguage(i18n::currentLanguage());
}

// toInt() matters because some QSettings formats return numbers as strings, while the items hold
// ints. A stored "1024" becomes 1024 and selects row 3 of the memory list; a missing key uses the
// default.
void SettingsDialog::loadCacheValues(const QSettings &s)
{
    selectData(m_ramCombo, s.value(::settings::cache::kImageRamMb, ::settings::cache::kImageRamMbDefault).toInt(), 0);
    selectData(m_diskCombo, s.value(::settings::cache::kImageDiskMb, ::settings::cache::kImageDiskMbDefault).toInt(),
               0);
}

// Only stores the sizes. The running cache keeps its old limits until useCacheValues() is called.
void SettingsDialog::saveCacheValues(QSettings &s)
{
    s.setValue(::settings::cache::kImageRamMb, m_ramCombo->currentData().toInt());
    s.setValue(::settings::cache::kImageDiskMb, m_diskCombo->currentData().toInt());
}

// Both limits are set before prune(), so the clean-up already works with the new sizes.
void SettingsDialog::useCacheValues()
{
    imagecache::Service *cache = imagecache::Service::instance();
    cache->setRamLimitMb(m_ramCombo->currentData().toInt());
    cache->setDiskLimitMb(m_diskCombo->currentData().toInt());
    cache->prune();
}

// The result is that of the screenshot setting alone; it says nothing about the three values
// written through s.
bool SettingsDialog::saveGeneralValues(QSettings &s)
{
    ::settings::writeGeneral(s, general::kCloseToTray, m_closeToTraySwitch->isChecked());
    ::settings::writeGeneral(s, general::kConfirmBeforeQuit, m_confirmQuitSwitch->isChecked());
    ::settings::writeGeneral(s, general::kSingleInstance, m_singleInstanceSwitch->isChecked());
    s.sync(); // the kit's setters below open their own settings objects
    return ScreenshotButton::setEnabledSetting(m_screenshotSwitch->isChecked());
}

// Theme and accent take effect right here, while the language is merely stored and switched in
// useAppearanceValues(). The pending window reset is left set for that method, so saving has to
// come first.
void SettingsDialog::saveAppearanceValues(QSettings &s)
{
    // Each of these restyles the whole application: only for a real change.
    const QString themeKey = m_themeCombo->currentData().toString();
    if (themeKey != theme::themeKey())
        theme::switchThemeKey(themeKey);
    if (m_accentPicker->value() != theme::accentIndex())
        theme::switchAccentIndex(m_accentPicker->value());

    // Empty when no row is selected; the stored language is then kept.
    const QString language = m_languageCombo->currentData().toString();
    if (!language.isEmpty())
        s.setValue(::settings::ui::kLanguage, language);
    if (m_windowResetPending) {
        // Both keys go together, so that neither a saved size nor a maximized state is left
        // behind.
        s.remove(::settings::window::kGeometry);
        s.remove(::settings::window::kMaximized);
    }
}

// Second half of applying: switches the language if it differs from the running one, then resets
// the open window. The flag is cleared even without a host, as the stored geometry has been
// removed by saveAppearanceValues().
void SettingsDialog::useAppearanceValues()
{
    const QString language = m_languageCombo->currentData().toString();
    if (!language.isEmpty() && language != i18n::currentLanguage())
        i18n::setLanguage(language);
    if (m_windowResetPending) {
        if (SettingsHost *host = settingsHost())
            host->resetWindowGeometry();
        m_windowResetPending = false;
    }
}

// Shows the level the logger is using now. A level outside the list shows as "3": for 0,
// findData("0") gives -1 and the info row is selected instead.
void SettingsDialog::loadLogDetail()
{
    const int index = m_logDetailCombo->findData(QString::number(logger::level()));
    if (index >= 0)
        m_logDetailCombo->setCurrentIndex(index);
    else
        selectData(m_logDetailCombo, QStringLiteral("3"), 0);
    // Taken from the combo, not from the logger. After such a fallback both sides are "3", so
    // saveLogDetail() leaves the logger's level alone until the user picks another row.
    m_appliedLogLevel = m_logDetailCombo->currentData().toString();
}

// Compares with the level last loaded or applied, so applying an unrelated change does not set the
// log level again.
void SettingsDialog::saveLogDetail()
{
    const QString level = m_logDetailCombo->currentData().toString();
    if (level == m_appliedLogLevel)
        return;
    logger::setLevel(level.toInt());
    m_appliedLogLevel = level;
}

} // namespace ovui
