// The Playback pane of the settings dialog and the prompts Apply can raise.
#include "ovui/settings/settingsdialog.h"

#include "app/quit.h"
#include "app/restart.h"
#include "logger/logger.h"
#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/messagedialog.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/toggleswitch.h"
#include "platform/firewall.h"
#include "player/engines/vlcoptions.h"
#include "player/engines/vlcvideowidget.h"
#include "settings/keys/player.h"
#include "settings/keys/render.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace ovui {

namespace {

namespace keys = ::settings::player;

// The parameter editor is built with this many rows, and loadEngineParameters and
// saveEngineParameters split the stored list at the same index, so all three must agree.
constexpr int kEditorRows = 20;
// Set to true on the application object by promptRestart once the restart call has succeeded and
// before the delayed quit runs.
constexpr char kRestartingProperty[] = "orvanto/restarting";

// One combo row. text is the untranslated source string, translated each time fill() runs; data is
// the language-neutral value that is compared and stored.
struct Entry {
    const char *text;
    const char *data;
};

// data is the numeric level as decimal text: loading matches it through QString::number and saving
// turns it back with toInt. Row order equals the level, which is why the fallback row 2 in
// loadPlaybackValues is "Warnings and errors".
constexpr Entry kVlcLogLevels[] = {
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Off"), "0"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Errors only"), "1"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Warnings and errors"), "2"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Info, warnings and errors"), "3"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Everything (debug)"), "4"},
};
// Row 0 is what loadPlaybackValues selects when the stored value matches no entry, so reordering
// the rows changes that fallback.
constexpr Entry kColorSpaces[] = {
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Rec. 709"), "709"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Rec. 601"), "601"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Rec. 2020"), "2020"},
};
// As with the colour spaces, row 0 is the fallback for an unrecognised stored value.
constexpr Entry kColorRanges[] = {
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Limited"), "limited"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Full"), "full"},
};

// Rebuilds the rows in the current language and selects the old choice again by its data, since
// the visible text may have changed. A combo that was still empty has no valid current data and
// ends on row 0.
template <std::size_t N>
void fill(QComboBox *combo, const Entry (&entries)[N], const char *icon)
{
    // Has to be read before clear(), which drops the selection along with the rows.
    const QVariant current = combo->currentData();
    combo->clear();
    for (const Entry &e : entries)
        addTintedIconItem(combo, QString::fromLatin1(icon),
                          QCoreApplication::translate("ovui::SettingsDialog", e.text), QString::fromLatin1(e.data));
    const int index = current.isValid() ? combo->findData(current) : -1;
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

// Selects the entry carrying the value, else the fallback row; the data shown.
QString selectOr(QComboBox *combo, const QString &value, int fallback)
{
    // The return value is what the combo really shows, not what was asked for. A stored colour
    // space of "999" with fallback 0 selects the first row and returns "709". On an empty combo no
    // row can be selected and the result is an empty string.
    const int index = combo->findData(value);
    combo->setCurrentIndex(index >= 0 ? index : fallback);
    return combo->currentData().toString();
}

// Converts the player's parameter list to the pair type the editor takes, keeping the order;
// saveEngineParameters converts back.
QList<QPair<QString, QString>> toPairs(const player::VlcParams &params)
{
    QList<QPair<QString, QString>> out;
    out.reserve(params.size());
    for (const player::VlcParam &p : params)
        out.append({p.first, p.second});
    return out;
}

} // namespace

// Builds the widgets, fills the lists and connects the change signals last, so that the initial
// filling does not mark the dialog as changed. The stored values are not read here;
// loadPlaybackValues and loadEngineParameters put them in.
QWidget *SettingsDialog::buildPlaybackPane()
{
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(20);
    m_playbackSection = new Section(tr("Playback engine"), QStringLiteral(":/icons/monitor-play.svg"), content);
    QVBoxLayout *body = m_playbackSection->cardLayout();

    // The row text carries a "vlc-" prefix, but the item data is the bare version. The other
    // methods test the first character of that data to tell the engine generations apart.
    m_engineCombo = makeCombo();
    for (const QString &version : player::installedVlcVersions())
        addTintedIconItem(m_engineCombo, QStringLiteral(":/icons/airplay.svg"), QStringLiteral("vlc-") + version,
                          version);
    addRow(body, QT_TR_NOOP("Video engine"), QT_TR_NOOP("Which libVLC generation decodes and renders video."),
           m_engineCombo, false,
           QT_TR_NOOP("Choose the engine that decodes and renders video. The default suits most setups. Takes "
                      "effect after the app restarts."));

    // Starts hidden and without text: updateEngineRows shows the row for a 4.x engine, and
    // retranslatePlayback supplies the wording.
    m_zeroCopyRow = new QWidget(m_playbackSection);
    auto *noteLayout = new QHBoxLayout(m_zeroCopyRow);
    noteLayout->setContentsMargins(20, 0, 20, 12);
    m_zeroCopyNote = new QLabel(m_zeroCopyRow);
    m_zeroCopyNote->setWordWrap(true);
    m_zeroCopyNote->setFont(typography::font(12, typography::Regular, typography::Ui));
    // The palette is read inside the lambda, so each run uses the colours in force at that moment.
    theme::bindStyleSheet(m_zeroCopyNote, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid %3; border-radius: %4px; "
                              "padding: %5px %6px; }")
            .arg(p.successText, p.successSoft, p.successBorder, QStringLiteral("8"), QStringLiteral("12"),
                 QStringLiteral("16"));
    });
    noteLayout->addWidget(m_zeroCopyNote);
    body->addWidget(m_zeroCopyRow);
    m_zeroCopyRow->hide();

    m_castSwitch = new ToggleSwitch;
    addRow(body, QT_TR_NOOP("Chromecast"),
           QT_TR_NOOP("Discover and stream to Chromecast devices on your network. Subtitles are not supported while "
                      "casting; audio tracks are."),
           m_castSwitch, false,
           QT_TR_NOOP("Casting works only with the VLC 3.0 engine. It is not possible on VLC 2.x, and it is turned "
                      "off on VLC 4.0 because that build is not yet stable. This is a VLC limitation, not the app; "
                      "VLC 4.0 support will return with its stable release. Disabled by default and takes effect "
                      "after the app restarts."));
    // The switch is created without a parent, so this is only meaningful after addRow has placed
    // it. updateEngineRows disables this parent widget, which disables the switch inside it as
    // well.
    m_castRow = m_castSwitch->parentWidget();

    m_vlcLogCombo = makeCombo();
    m_colorSpaceCombo = makeCombo();
    m_colorRangeCombo = makeCombo();
    // All three combos must exist by now, because populatePlaybackLists checks just one of them
    // before filling all three.
    populatePlaybackLists();
    addRow(body, QT_TR_NOOP("Log level"), QT_TR_NOOP("How much detail the player writes to the diagnostics log."),
           m_vlcLogCombo, false,
           QT_TR_NOOP("Warnings and errors is the default. Everything (debug) captures the full VLC trace for "
                      "troubleshooting; Off disables player logging. Takes effect on the next channel."));
    // The backend name is read once, when the pane is built; retranslatePlayback leaves it alone
    // because it is not a translated text.
    m_rendererValue = new Text(player::rhiBackendName(), Text::BodyStrong, Text::Muted);
    addRow(body, QT_TR_NOOP("Renderer"), QT_TR_NOOP("GPU API used to present decoded video frames."), m_rendererValue,
           true, nullptr);
    m_colorFormatValue = new Text(tr("NV12 (8-bit, 4:2:0)"), Text::BodyStrong, Text::Muted);
    addRow(body, QT_TR_NOOP("Color format"), QT_TR_NOOP("Pixel format the decoder delivers frames in."),
           m_colorFormatValue, true,
           QT_TR_NOOP("Fixed at NV12 (8-bit 4:2:0). Higher bit depths need a 10-bit display and pipeline."));
    addRow(body, QT_TR_NOOP("Color space"), QT_TR_NOOP("YUV to RGB conversion matrix used by the renderer."),
           m_colorSpaceCombo, false,
           QT_TR_NOOP("Rec. 709 fits most HD content. Only the 2.2 and 3.0 engines apply this; 4.0 lets the GPU "
                      "decide. Takes effect on the next channel."));
    addRow(body, QT_TR_NOOP("Color range"), QT_TR_NOOP("How luma and chroma levels map to display values."),
           m_colorRangeCombo, false,
           QT_TR_NOOP("Limited (16-235) matches broadcast video. Only the 2.2 and 3.0 engines apply this; 4.0 lets "
                      "the GPU decide. Takes effect on the next channel."));

    auto *line = new Divider(Divider::Horizontal, m_playbackSection);
    line->setInset(20);
    body->addWidget(line);

    auto *params = new QWidget(m_playbackSection);
    auto *paramsLayout = new QVBoxLayout(params);
    paramsLayout->setContentsMargins(20, 12, 20, 12);
    paramsLayout->setSpacing(12);
    m_paramsCaption = new Text(tr("Global parameters"), Text::BodyStrong, params);
    // Created empty; retranslatePlayback sets the text.
    m_paramsNote = new Text(QString(), Text::BodySmall, Text::Muted, params);
    m_paramsNote->setWordWrap(true);
    m_paramsEditor = new KeyValueEditor(kEditorRows, params);
    m_engineDefaultsButton = new Button(tr("Restore defaults"), Button::Outlined, Button::Small);
    m_engineDefaultsButton->setCursor(Qt::PointingHandCursor);
    m_engineDefaultsButton->setFocusPolicy(Qt::NoFocus);
    m_paramsEditor->addFooterWidget(m_engineDefaultsButton);
    connect(m_engineDefaultsButton, &QPushButton::clicked, this, &SettingsDialog::restoreEngineParameters);
    paramsLayout->addWidget(m_paramsCaption);
    paramsLayout->addWidget(m_paramsNote);
    paramsLayout->addWidget(m_paramsEditor);
    body->addWidget(params);

    // The casts give the braced list a single element type. These combos need nothing beyond the
    // dirty mark, unlike the engine combo below.
    for (QComboBox *combo : {static_cast<QComboBox *>(m_colorSpaceCombo), static_cast<QComboBox *>(m_colorRangeCombo),
                             static_cast<QComboBox *>(m_vlcLogCombo)})
        connect(combo, &QComboBox::currentIndexChanged, this, &SettingsDialog::markDirty);
    // The engine choice also decides which other rows apply, so the rows are refreshed along with
    // the dirty mark.
    connect(m_engineCombo, &QComboBox::currentIndexChanged, this, [this] {
        markDirty();
        updateEngineRows();
    });
    connect(m_castSwitch, &ToggleSwitch::toggled, this, &SettingsDialog::markDirty);
    connect(m_paramsEditor, &KeyValueEditor::changed, this, &SettingsDialog::markDirty);

    layout->addWidget(m_playbackSection);
    layout->addStretch();
    return makeScrollPane(content);
}

// Fills the three fixed lists and can be run again after a language change, since fill() keeps the
// current choices. The engine list is left out because its rows hold version names that need no
// translation.
void SettingsDialog::populatePlaybackLists()
{
    // Without the combos there is nothing to fill, so a call before the pane is built does
    // nothing.
    if (!m_vlcLogCombo)
        return;
    fill(m_vlcLogCombo, kVlcLogLevels, ":/icons/bug.svg");
    fill(m_colorSpaceCombo, kColorSpaces, ":/icons/palette.svg");
    fill(m_colorRangeCombo, kColorRanges, ":/icons/palette.svg");
}

// Sets the texts that this pane holds itself rather than handing to addRow. The two notes and the
// button's tooltip get no text in buildPlaybackPane, so this must run once after building as well
// as after a language change. It has no null check: the pane must exist.
void SettingsDialog::retranslatePlayback()
{
    m_paramsCaption->setText(tr("Global parameters"));
    m_paramsNote->setText(tr("libvlc options passed when the engine starts, one --key=value per row (leave the value "
                             "empty for a flag). Applies to every playlist after an app restart."));
    m_zeroCopyNote->setText(tr("Zero-copy rendering: VLC 4.0 keeps each decoded frame on the GPU instead of copying "
                               "it through system memory, lowering latency and CPU load."));
    m_colorFormatValue->setText(tr("NV12 (8-bit, 4:2:0)"));
    m_engineDefaultsButton->setText(tr("Restore defaults"));
    m_engineDefaultsButton->setToolTip(tr("Reset the list to the stock engine parameters, then Save to apply"));
}

// Matches the rows to the engine selected in the combo, which may not be saved yet. "4.0" disables
// both colour combos and casting and shows the zero-copy note; "3.0" enables all of them and hides
// the note; "2.2" does the same but disables casting. Only the enabled and visible states change,
// so the values chosen in those rows survive switching engines back and forth.
void SettingsDialog::updateEngineRows()
{
    const QString version = m_engineCombo ? m_engineCombo->currentData().toString() : QString();
    const bool vlc4 = version.startsWith(QLatin1Char('4'));
    m_colorSpaceCombo->setEnabled(!vlc4);
    m_colorRangeCombo->setEnabled(!vlc4);
    m_zeroCopyRow->setVisible(vlc4);
    m_castRow->setEnabled(!vlc4 && !version.startsWith(QLatin1Char('2')));
}

// Puts the stock list into the editor without storing it; the write happens in
// saveEngineParameters.
void SettingsDialog::restoreEngineParameters()
{
    m_paramsEditor->setPairs(toPairs(player::defaultVlcGlobalParams()));
    // saveEngineParameters appends stored rows past the editor's limit to the shown ones. Without
    // this clear, those hidden old rows would be written back behind the stock list.
    m_storedEngineParams.clear(); // the stock list replaces every stored row
    qCInfo(logger::lcUi()).noquote() << "vlc global params reset pending save";
    // Sets the dirty state directly, so Apply becomes available whether or not setPairs makes the
    // editor emit changed. While values are being loaded the state is left alone.
    if (!m_loading && !m_dirty) {
        m_dirty = true;
        m_applyButton->setEnabled(true);
    }
}

// Copies the stored settings into the widgets and records each shown value in an m_applied member.
// The save methods compare against those members, so a value the user leaves alone is not written.
void SettingsDialog::loadPlaybackValues(QSettings &s)
{
    const bool useVlc4 = s.value(keys::kUseVlc4, false).toBool();
    // The choice is kept in two places: a flag that asks for a 4.x engine, and the version the
    // player reports. The flag wins when a 4.x engine is in the list, and the first such row is
    // taken.
    QString version = player::vlcVersion();
    if (useVlc4) {
        for (int i = 0; i < m_engineCombo->count(); ++i) {
            const QString data = m_engineCombo->itemData(i).toString();
            if (data.startsWith(QLatin1Char('4'))) {
                version = data;
                break;
            }
        }
    }
    selectOr(m_engineCombo, version, 0);
    // Read back from the combo because selectOr may have fallen back to row 0 when the wanted
    // version is not listed.
    m_appliedEngineVersion = m_engineCombo->currentData().toString();
    // Clearing the flag here makes the setting agree with the engine the combo now shows.
    if (useVlc4 && !m_appliedEngineVersion.startsWith(QLatin1Char('4')))
        s.setValue(keys::kUseVlc4, false); // no 4.x engine is installed any more

    m_appliedCastEnabled = s.value(keys::kCastEnabled, keys::kCastEnabledDefault).toBool();
    m_castSwitch->setChecked(m_appliedCastEnabled);

    // The applied value is the one shown, so an unrecognised stored value stays in the settings
    // until the user picks a different row.
    m_appliedColorSpace = selectOr(
        m_colorSpaceCombo,
        s.value(::settings::render::kColorSpace, QLatin1String(::settings::render::kColorSpaceDefault)).toString(), 0);
    m_appliedColorRange =
        selectOr(m_colorRangeCombo, s.value(::settings::render::kColorRange, QStringLiteral("limited")).toString(), 0);
    // Fallback row 2 is "Warnings and errors"; a level of 7, for example, has no entry and is
    // shown as level 2.
    m_appliedVlcLogLevel = selectOr(m_vlcLogCombo, QString::number(player::vlcLogLevel()), 2);
}

// The editor gets the first 20 rows while the complete list is kept for saving. With 25 stored
// rows, 20 are shown and the last 5 are held in m_storedEngineParams, so saving does not lose
// them.
void SettingsDialog::loadEngineParameters()
{
    const QList<QPair<QString, QString>> stored = toPairs(player::loadVlcGlobalParams());
    m_appliedEngineParams = stored.mid(0, kEditorRows);
    m_storedEngineParams = stored;
    m_paramsEditor->setPairs(m_appliedEngineParams);
}

// Returns true only when a different engine was chosen. A 4.x choice is stored as the flag alone;
// any other version clears the flag and is also passed to the player.
bool SettingsDialog::saveEngine(QSettings &s)
{
    const QString version = m_engineCombo->currentData().toString();
    if (version == m_appliedEngineVersion)
        return false;
    const bool vlc4 = version.startsWith(QLatin1Char('4'));
    s.setValue(keys::kUseVlc4, vlc4);
    if (!vlc4) {
        // setVlcVersion is not given s, so the pending flag is flushed first and is already in
        // storage when the player code runs.
        s.sync();
        player::setVlcVersion(version);
    }
    m_appliedEngineVersion = version;
    return true;
}

// Returns true when the switch changed in either direction; turnedOn tells which. Going from on to
// off returns true with *turnedOn false. It is left untouched when nothing changed, so the caller
// must initialise it, and the pointer must not be null.
bool SettingsDialog::saveCasting(QSettings &s, bool *turnedOn)
{
    const bool on = m_castSwitch->isChecked();
    if (on == m_appliedCastEnabled)
        return false;
    s.setValue(keys::kCastEnabled, on);
    m_appliedCastEnabled = on;
    *turnedOn = on;
    return true;
}

// Writes just the values that differ from those last applied and moves each snapshot along, so a
// second call without edits writes nothing.
void SettingsDialog::savePlaybackValues(QSettings &s)
{
    const QString space = m_colorSpaceCombo->currentData().toString();
    if (space != m_appliedColorSpace) {
        s.setValue(::settings::render::kColorSpace, space);
        m_appliedColorSpace = space;
    }
    const QString range = m_colorRangeCombo->currentData().toString();
    if (range != m_appliedColorRange) {
        s.setValue(::settings::render::kColorRange, range);
        m_appliedColorRange = range;
    }
    const QString level = m_vlcLogCombo->currentData().toString();
    if (level != m_appliedVlcLogLevel) {
        // As in saveEngine, pending writes are flushed before the player stores the level without
        // access to s.
        s.sync();
        player::setVlcLogLevel(level.toInt());
        m_appliedVlcLogLevel = level;
    }
}

// Returns true when a changed list was stored. False covers both "nothing changed" and "write
// failed"; written separates them. It is only ever set to false here, so the caller must pass it
// in as true.
bool SettingsDialog::saveEngineParameters(bool &written)
{
    const QList<QPair<QString, QString>> shown = m_paramsEditor->pairs();
    if (shown == m_appliedEngineParams)
        return false;
    // Rows beyond what the editor can show stay stored behind the edited ones.
    QList<QPair<QString, QString>> all = shown;
    if (m_storedEngineParams.size() > kEditorRows)
        all += m_storedEngineParams.mid(kEditorRows);
    player::VlcParams params;
    params.reserve(all.size());
    for (const auto &p : all)
        params.append(player::VlcParam(p.first, p.second));
    // On failure the snapshots keep their old values, so the list still counts as changed and the
    // next save tries again.
    if (!player::saveVlcGlobalParams(params)) {
        written = false;
        return false;
    }
    // From here on the shown rows are the baseline for detecting edits, and the full list is the
    // one that was just written.
    m_appliedEngineParams = shown;
    m_storedEngineParams = all;
    return true;
}

// Stays silent when the rules already exist. Declining the prompt or failing to get the grant does
// not switch casting off; it only leaves the firewall question to Windows.
void SettingsDialog::promptFirewall()
{
    if (platform::hasCastFirewallRules())
        return;
    if (!MessageDialog::ask(this, tr("Allow casting through Windows Firewall"),
                            tr("To let casting work without repeated prompts, Windows needs to allow Orvanto through "
                               "the firewall. You will see a permission request. Continue?"),
                            MessageDialog::Information, tr("Continue"), tr("Skip")))
        return;
    // Reached after the user chose Continue. Any result other than Granted gets a hint about the
    // prompt Windows may show later.
    if (platform::grantCastFirewallAccess() != platform::FirewallGrant::Granted)
        Toast::show(this,
                    tr("Casting is on. If Windows asks for firewall access the first time you cast, choose Allow."),
                    Toast::Info, 3000);
}

// Choosing Later just returns and leaves the app running on the old engine settings.
void SettingsDialog::promptRestart()
{
    if (!MessageDialog::ask(this, tr("Restart required"),
                            tr("VLC engine settings changed. The app needs to restart for them to take effect. "
                               "Restart now?"),
                            MessageDialog::Information, tr("Restart now"), tr("Later")))
        return;
    // The quit below is scheduled only after this succeeds; otherwise the app would close with
    // nothing to replace it. On failure it stays open and the user is told to restart by hand.
    if (!app::restartApplication()) {
        qCWarning(logger::lcSystem()).noquote() << "app restart failed";
        Toast::show(this, tr("Please close and reopen the app manually."), Toast::Warning, 3000);
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    application->setProperty(kRestartingProperty, true);
    // Quitting waits 200 ms so that this call and the dialog code above it can return to the event
    // loop first. The application is the timer's context rather than the dialog, so the quit still
    // happens if the dialog is destroyed meanwhile.
    QTimer::singleShot(200, application, [] { app::quitApplication(); });
}

} // namespace ovui
