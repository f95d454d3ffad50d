/*
 * Builds the application settings dialog: a sidebar, a stack with one slot per row, and a footer
 * with Cancel and Apply. Selecting a row leads to ensurePane, which builds the pane once, sets its
 * texts and, if the dialog is visible, loads its values. Showing the dialog reads the built panes
 * again through loadValues. markDirty then offers Apply, and save writes the built panes together
 * or puts the remembered applied state back. While code fills the controls, m_loading is raised so
 * that this does not count as an edit. retranslatePane and loadPane use a pane's widgets, so the
 * pane must be built first.
 */
#include "ovui/settings/settingsdialog.h"

#include "ovui/kit/button.h"
#include "ovui/kit/card.h"
#include "ovui/kit/combowheelguard.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/gappedcombobox.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/infopopover.h"
#include "ovui/kit/keyvalueeditor.h"
#include "ovui/kit/metrics.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toggleswitch.h"
#include "ovui/settings/private/panelparts.h"
#include "ovui/settings/private/settingsdialog_p.h"
#include "ovui/settings/settingshost.h"
#include "logger/logger.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "i18n/i18n.h"
#include "settings/keys/cache.h"
#include "settings/keys/general.h"
#include "settings/keys/logging.h"
#include "settings/keys/player.h"
#include "settings/keys/render.h"
#include "settings/keys/ui.h"
#include "settings/keys/window.h"
#include "settings/writecheck.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <tuple>

namespace ovui {

namespace {

// Both members point at string literals. The constructor copies them into the list item's data,
// and retranslate looks the label up again from there.
struct SidebarEntry {
    const char *label;
    const char *icon;
};

// The position in this table is the pane number: the row goes straight into ensurePane's switch
// over Pane and indexes m_paneSlots and m_paneBuilt, which hold five entries. Moving or adding an
// entry means changing the enum, the switches and both arrays with it. The labels stay
// untranslated here and are only marked for the translation tools.
constexpr SidebarEntry kSidebar[] = {
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "General"), ":/icons/settings.svg"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Appearance"), ":/icons/palette.svg"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Cache"), ":/icons/database.svg"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Playback"), ":/icons/monitor-play.svg"},
    {QT_TRANSLATE_NOOP("ovui::SettingsDialog", "Parental control"), ":/icons/lock.svg"},
};

// The sidebar column and what its rows leave for a label: the layout's side
// margins, the row's padding and the icon.
constexpr int kSidebarWidth = 200;
// That is 200 - 24 - 24 - 16 - 6 = 130 px. The first 12 repeats the sidebar layout's side margin,
// the second the item padding in the list's style sheet, and 16 its icon size, so a change there
// belongs here too.
constexpr int kSidebarLabelWidth = kSidebarWidth - 2 * 12 - 2 * 12 - 16 - 6;

// A label too long for the column ("Kontrola rodzicielska") goes on two lines
// instead of ending in an ellipsis. Each line carries the leading space that
// parts it from the icon.
QString sidebarLabel(const QString &text, const QFontMetrics &metrics)
{
    // The pad is both the gap before each line and the gap between words. Words are added
    // greedily: "Parental control" stays " Parental control" while that measures at most 130 px,
    // and otherwise becomes " Parental" and " control" on two lines.
    const QString pad = QStringLiteral(" ");
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? pad + word : line + pad + word;
        // A line is broken only when it already holds a word, so a single word wider than the
        // column stays whole on its own line and no blank line comes before it.
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > kSidebarLabelWidth) {
            lines << line;
            line = pad + word;
        } else {
            line = longer;
        }
    }
    // The last line is still open when the loop ends. For an empty text this adds one empty line,
    // and the result is an empty string.
    lines << line;
    return lines.join(QLatin1Char('\n'));
}

constexpr int kComboWidth = 256; // the longest English choice ("Info, warnings and errors") whole

// Painted rather than styled: a style sheet changed while the dialog was
// hidden (a theme switch before its first show) kept drawing the old colour.
class SettingsFooter : public QWidget {
public:
    explicit SettingsFooter(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("SettingsFooter"));
        // The colours are read from the palette inside paintEvent, so a repaint is enough to
        // follow a theme change.
        theme::onAppearanceChanged(this, [this] { update(); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const theme::Palette &pal = theme::palette();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setClipRect(rect());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(pal.surface));
        // Only the bottom corners round, as the dialog's own.
        const int radius = metrics().radius.card;
        // The rectangle starts one radius above the widget, so its rounded top corners fall
        // outside the clip and the visible top edge is straight. The bottom corners keep their
        // curve.
        p.drawRoundedRect(QRectF(rect()).adjusted(0, -radius, 0, 0), radius, radius);
        // Antialiasing goes off for the border, so that the one-pixel line fills the top row
        // instead of blurring across two.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QColor(pal.border));
        p.drawLine(0, 0, width(), 0);
    }
};

// Both colours go in with one arg call, which fills %1 and %2 in a single pass. The disabled rule
// lets a row's texts dim by themselves when the row is disabled.
QString labelStyle(const QString &color, const QString &disabled)
{
    return QStringLiteral("QLabel { color: %1; background: transparent; }QLabel:disabled { color: %2; }")
        .arg(color, disabled);
}

} // namespace

void applyComboFont(QComboBox *combo)
{
    if (!combo)
        return;
    // The popup list is a widget of its own, so it gets the font separately from the box. The
    // lambda runs once now and again on appearance changes, which is why one call per combo is
    // enough.
    auto apply = [combo] {
        const QFont f = typography::font(13, typography::Regular, typography::Ui);
        combo->setFont(f);
        if (combo->view())
            combo->view()->setFont(f);
    };
    apply();
    theme::onAppearanceChanged(combo, apply);
    combo->setMinimumHeight(36);
    // A plain QComboBox has no popupGap; the cast gives null for it and the gap is skipped.
    if (auto *gapped = qobject_cast<GappedComboBox *>(combo))
        gapped->popupGap = 6;
}

SettingsDialog::SettingsDialog(QWidget *parent)
    : LayerWidget(parent)
{
    setObjectName(QStringLiteral("SettingsDialog"));
    setWindowTitle(tr("Settings"));
    setFixedWidth(760);
    setMinimumHeight(560);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new DialogHeader(this);
    m_header->setIcon(QStringLiteral(":/icons/settings.svg"));
    m_header->setTitle(tr("Settings"));
    // The header's close button ends in the same reject as Cancel, so neither writes anything.
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    m_dragHandle = m_header;
    root->addWidget(m_header);

    auto *body = new QWidget(this);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);

    auto *sidebarBox = new QWidget(body);
    sidebarBox->setObjectName(QStringLiteral("SettingsSidebar"));
    // Style sheets cascade: each is set on the widget it draws, never on the
    // dialog, so a theme change re-polishes only those widgets, not all rows.
    theme::bindStyleSheet(sidebarBox, [] {
        const theme::Palette &p = theme::palette();
        return QStringLiteral("QWidget#SettingsSidebar {  background: %1;  border-right: 1px solid %2;}")
            .arg(p.backgroundAlt, p.border);
    });
    sidebarBox->setAttribute(Qt::WA_StyledBackground);
    sidebarBox->setFixedWidth(kSidebarWidth);
    auto *sidebarLayout = new QVBoxLayout(sidebarBox);
    sidebarLayout->setContentsMargins(12, 16, 12, 16);
    sidebarLayout->setSpacing(0);

    m_sidebar = new QListWidget(sidebarBox);
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setSelectionMode(QAbstractItemView::SingleSelection);
    m_sidebar->setFocusPolicy(Qt::NoFocus);
    m_sidebar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sidebar->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_sidebar->setIconSize(QSize(16, 16));
    m_sidebar->setFont(typography::font(13, typography::Semibold, typography::Ui));
    theme::bindStyleSheet(m_sidebar, [] {
        const theme::Palette &p = theme::palette();
        const theme::Accent &a = theme::accent();
        return QStringLiteral("QListWidget { background: transparent; border: none; outline: 0; }"
                              "QListWidget::item {  padding: %1px %2px;  color: %3;  border-radius: %4px;"
                              "  margin: %5px 0;}"
                              "QListWidget::item:hover {  background: %6;  color: %7;}"
                              "QListWidget::item:selected {  background: %8;  color: %9;}")
            .arg(QStringLiteral("8"), QStringLiteral("12"), p.textSecondary, QStringLiteral("8"),
                 QStringLiteral("2"), p.fillHover, p.textPrimary, a.soft, a.base);
    });
    // The items get no text here. The icon path and the English label are kept as item data, and
    // the retranslate call at the end of the constructor sets the first visible text.
    for (const SidebarEntry &entry : kSidebar) {
        auto *item = new QListWidgetItem(m_sidebar);
        item->setData(Qt::UserRole, QString::fromLatin1(entry.icon));
        item->setData(Qt::UserRole + 1, QString::fromLatin1(entry.label));
    }
    // The tint is baked into the icon's pixels, so a theme change has to make the icons again from
    // the stored paths.
    auto tintSidebar = [this] {
        for (int i = 0; i < m_sidebar->count(); ++i) {
            QListWidgetItem *item = m_sidebar->item(i);
            const QString path = item->data(Qt::UserRole).toString();
            if (!path.isEmpty())
                item->setIcon(tintedComboIcon(path, theme::parseColor(theme::palette().textSecondary),
                                              QSize(16, 16)));
        }
    };
    tintSidebar();
    theme::onAppearanceChanged(m_sidebar, tintSidebar);
    sidebarLayout->addWidget(m_sidebar, 1);
    bodyLayout->addWidget(sidebarBox);

    m_stack = new QStackedWidget(body);
    // Looping by reference stores the new page in m_paneSlots. All pages exist empty from the
    // start, so stack index and row agree whatever order the panes are later built in.
    for (QWidget *&slot : m_paneSlots) {
        slot = new QWidget(m_stack);
        auto *slotLayout = new QVBoxLayout(slot);
        slotLayout->setContentsMargins(0, 0, 0, 0);
        slotLayout->setSpacing(0);
        m_stack->addWidget(slot);
    }
    bodyLayout->addWidget(m_stack, 1);
    // While the dialog is hidden, a row change only turns the stack's page; showEvent builds the
    // pane that is current by then. The setCurrentRow(0) below therefore selects the first row
    // without building its pane.
    connect(m_sidebar, &QListWidget::currentRowChanged, this, [this](int row) {
        if (isVisible())
            ensurePane(row);
        m_stack->setCurrentIndex(row);
    });
    m_sidebar->setCurrentRow(0);
    root->addWidget(body, 1);

    auto *footer = new SettingsFooter(this);
    const Metrics::Dialog &frame = metrics().dialog;
    footer->setFixedHeight(frame.footerHeight);
    auto *footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(frame.footerMargins);
    footerLayout->setSpacing(frame.footerSpacing);
    footerLayout->addStretch();
    m_cancelButton = new Button(tr("Cancel"), Button::Outlined, Button::Small, footer);
    m_applyButton = new Button(tr("Apply"), Button::Solid, Button::Small, footer);
    m_applyButton->setDefault(true);
    footerLayout->addWidget(m_cancelButton);
    footerLayout->addWidget(m_applyButton);
    connect(m_cancelButton, &QPushButton::clicked, this, &LayerWidget::reject);
    connect(m_applyButton, &QPushButton::clicked, this, &SettingsDialog::save);
    root->addWidget(footer);

    // Nothing is edited yet. From here on markDirty enables the button, and loadValues or a
    // successful save disables it.
    m_applyButton->setEnabled(false);
    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

// Works before the dialog is shown as well: the row is selected now and showEvent builds its pane.
// When visible, the row change builds it at once, unless the row is current already.
void SettingsDialog::openPane(int row)
{
    if (!m_sidebar || row < 0 || row >= m_sidebar->count())
        return;
    qCDebug(logger::lcUi()).noquote() << QStringLiteral("open pane row=%1").arg(row);
    m_sidebar->setCurrentRow(row);
}

int SettingsDialog::currentPane() const
{
    return m_sidebar ? m_sidebar->currentRow() : 0;
}

bool SettingsDialog::isPaneBuilt(int row) const
{
    // The range is tested before at(), which would throw on a bad index, so a row of -1 gives
    // false.
    return row >= 0 && row < int(m_paneBuilt.size()) && m_paneBuilt.at(std::size_t(row));
}

void SettingsDialog::ensurePane(int row)
{
    // A second call for a built pane ends here, so callers need not ask first and loaded values or
    // edits are not disturbed.
    if (row < 0 || row >= int(m_paneBuilt.size()) || m_paneBuilt.at(std::size_t(row)))
        return;
    QWidget *pane = nullptr;
    switch (row) {
    case General: pane = buildGeneralPane(); break;
    case Appearance: pane = buildAppearancePane(); break;
    case Cache: pane = buildCachePane(); break;
    case Playback: pane = buildPlaybackPane(); break;
    case Parental: pane = buildParentalPane(); break;
    default: return;
    }
    m_paneBuilt.at(std::size_t(row)) = true;
    QWidget *slot = m_paneSlots.at(std::size_t(row));
    // The pane must be in its slot before retranslatePane runs, because that call finds the pane's
    // combos by searching the slot.
    slot->layout()->addWidget(pane);
    if (slot->isVisible())
        pane->show(); // at once, not on the layout's queued show: the first paint has it
    // Comes before loadPane below: it may refill lists, and the stored values are put in
    // afterwards.
    retranslatePane(row);
    // Shown already: the new pane reads its values now, leaving the others' edits alone.
    if (isVisible()) {
        // The old flag is restored rather than cleared, so a call made during another load does
        // not end that load's protection early. m_dirty is not touched, so edits waiting in other
        // panes still keep Apply enabled.
        const bool wasLoading = m_loading;
        m_loading = true;
        QSettings s;
        loadPane(row, s);
        m_loading = wasLoading;
    }
}

bool SettingsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // makeCombo installs the dialog as the filter of its combos. Returning true ends the event
    // here, before the combo sees it.
    if (guardComboWheel(watched, event))
        return true;
    return LayerWidget::eventFilter(watched, event);
}

void SettingsDialog::showEvent(QShowEvent *event)
{
    // Comes before loadValues, which reads built panes only; on the first show the current pane
    // would otherwise be left out.
    ensurePane(currentPane());
    loadValues();
    LayerWidget::showEvent(event);
}

void SettingsDialog::hideEvent(QHideEvent *event)
{
    LayerWidget::hideEvent(event);
}

// Builds one row and records it in m_rows. The source pointers are kept for later translation, so
// callers must pass texts that outlive the dialog, such as literals. A null description or info
// leaves that part out, and a null control gives a row of text alone. The divider is placed above
// the row, so it suits rows that follow another.
void SettingsDialog::addRow(QVBoxLayout *layout, const char *label, const char *description, QWidget *control,
                            bool divider, const char *info)
{
    const QString labelText = label ? tr(label) : QString();
    const QString descriptionText = description ? tr(description) : QString();
    const QString infoText = info ? tr(info) : QString();
    // New widgets get the layout's own widget as parent, so the layout should already be set on
    // one.
    QWidget *parent = layout->parentWidget();
    if (divider) {
        auto *line = new Divider(Divider::Horizontal, parent);
        line->setInset(20);
        layout->addWidget(line);
    }
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("SettingsRow"));
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("QWidget#SettingsRow { background: transparent; }"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(20, 12, 20, 12);
    rowLayout->setSpacing(16);

    auto *column = new QWidget(row);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(2);

    RowTexts texts;
    texts.labelSource = label;
    texts.descriptionSource = description;
    texts.infoSource = info;
    texts.infoText = infoText;

    auto *labelWidget = new QLabel(labelText, column);
    labelWidget->setFont(typography::font(13, typography::Semibold, typography::Ui));
    theme::bindStyleSheet(labelWidget, [] {
        const theme::Palette &p = theme::palette();
        return labelStyle(p.textPrimary, p.textDisabled);
    });
    texts.label = labelWidget;
    // Without an info text the label goes straight into the column and texts.info stays null,
    // which retranslate takes as no button. With one, label and button share a line whose trailing
    // stretch keeps the button next to the label.
    if (infoText.isEmpty()) {
        columnLayout->addWidget(labelWidget);
    } else {
        auto *line = new QWidget(column);
        auto *lineLayout = new QHBoxLayout(line);
        lineLayout->setContentsMargins(0, 0, 0, 0);
        lineLayout->setSpacing(4);
        labelWidget->setParent(line);
        lineLayout->addWidget(labelWidget);
        auto *infoButton = new IconButton(line);
        infoButton->setButtonSize(14);
        infoButton->setVariant(IconButton::Bare);
        infoButton->setSvgIcon(QStringLiteral(":/icons/info.svg"), 12,
                               [] { return theme::parseColor(theme::palette().textSubtle); });
        infoButton->setToolTip(tr("Show info"));
        InfoPopover::attach(infoButton, infoText);
        lineLayout->addWidget(infoButton);
        lineLayout->addStretch();
        columnLayout->addWidget(line);
        texts.info = infoButton;
    }
    if (!descriptionText.isEmpty()) {
        auto *descriptionWidget = new QLabel(descriptionText, column);
        descriptionWidget->setWordWrap(true);
        descriptionWidget->setFont(typography::font(12, typography::Regular, typography::Ui));
        theme::bindStyleSheet(descriptionWidget, [] {
            const theme::Palette &p = theme::palette();
            return labelStyle(p.textMuted, p.textDisabled);
        });
        columnLayout->addWidget(descriptionWidget);
        texts.description = descriptionWidget;
    }
    // The text column takes all spare width and the control keeps its own, so controls line up at
    // the right edge.
    rowLayout->addWidget(column, 1);
    if (control) {
        control->setParent(row);
        rowLayout->addWidget(control, 0, Qt::AlignVCenter);
    }
    layout->addWidget(row);
    // The copy holds plain pointers that retranslate follows on a language change, so a row's
    // labels and button must not be deleted while the dialog lives.
    m_rows.append(texts);
}

QWidget *SettingsDialog::makeScrollPane(QWidget *content)
{
    auto *area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // On the scroll bar and through the palette, not on the area or the pane:
    // a sheet there would cascade into every row of the pane.
    theme::bindStyleSheet(area->verticalScrollBar(), [] { return theme::scrollBarStyleSheet(); });
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    content->setObjectName(QStringLiteral("SettingsPane"));
    content->setAutoFillBackground(true);
    // The palette is copied and just its Window colour replaced, the role that the automatic
    // background fill paints with. The other roles stay as they were.
    const auto paintPane = [content] {
        QPalette pal = content->palette();
        pal.setColor(QPalette::Window, QColor(theme::palette().surface));
        content->setPalette(pal);
    };
    paintPane();
    theme::onAppearanceChanged(content, paintPane);
    // The scroll area takes ownership of the content. The area itself is returned without a parent
    // and needs a layout or parent from the caller.
    area->setWidget(content);
    return area;
}

GappedComboBox *SettingsDialog::makeCombo()
{
    auto *combo = new GappedComboBox;
    combo->setCursor(Qt::PointingHandCursor);
    // Equal minimum and maximum width is also how fitComboWidth recognises a combo it may widen.
    combo->setFixedWidth(kComboWidth);
    combo->setIconSize(QSize(14, 14));
    theme::bindStyleSheet(combo, [] { return theme::comboBoxStyleSheet(); });
    applyComboFont(combo);
    // Strong focus covers click and tab but not the wheel, so scrolling the pane across a combo
    // does not give it focus.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(this);
    return combo;
}

void SettingsDialog::markDirty()
{
    // Ignores changes made by loading or refilling code. Once dirty there is nothing more to do
    // until a load or a successful save resets the flag.
    if (m_loading || m_dirty)
        return;
    m_dirty = true;
    m_applyButton->setEnabled(true);
}

void SettingsDialog::loadValues()
{
    // Stays raised over all panes, and the dirty flag is cleared before it drops. Edits left from
    // an earlier show are replaced by the stored values, so Apply goes back to disabled.
    m_loading = true;
    QSettings s;
    for (int row = 0; row < int(m_paneBuilt.size()); ++row)
        if (isPaneBuilt(row))
            loadPane(row, s);
    m_dirty = false;
    m_loading = false;
    m_applyButton->setEnabled(false);
}

// Callers raise m_loading first; otherwise filling the controls could mark the dialog dirty.
void SettingsDialog::loadPane(int row, QSettings &s)
{
    switch (row) {
    case General:
        loadGeneralValues(s);
        loadLogDetail();
        break;
    case Appearance: loadAppearanceValues(); break;
    case Cache: loadCacheValues(s); break;
    case Playback:
        loadPlaybackValues(s);
        updateEngineRows();
        loadEngineParameters();
        break;
    case Parental: refreshParentalPane(); break;
    default: break;
    }
}

// A pane never built has shown nothing and so changed nothing: only the built
// ones are written.
void SettingsDialog::save()
{
    qCInfo(logger::lcUi()).noquote() << "saving";
    // The steps only note what should follow. Both prompts wait until the write is known to have
    // succeeded.
    bool restart = false;
    bool castTurnedOn = false;
    bool written = true;
    // What counts as written already, so a refused save is written in full at the next Apply.
    const auto applied = std::tuple(m_appliedEngineVersion, m_appliedCastEnabled, m_appliedColorSpace,
                                    m_appliedColorRange, m_appliedVlcLogLevel, m_appliedLogLevel,
                                    m_appliedEngineParams, m_storedEngineParams);
    {
        // The block ends before anything is put in force. The rollback is declared after the
        // settings object it works on, so it is destroyed first, while that object still exists.
        QSettings s;
        // Every key an Apply writes, itself or through the setters it calls,
        // sits in these groups; the playlists' own, which grow with the
        // library, are not read.
        const iptv::SettingsRollback rollback(
            s, {QLatin1String(::settings::general::kGroup), QLatin1String(::settings::general::kQtGroup),
                QLatin1String(::settings::ui::kGroup), QLatin1String(::settings::window::kGroup),
                QLatin1String(::settings::cache::kGroup), QLatin1String(::settings::logging::kGroup),
                QLatin1String(::settings::player::kGroup), QLatin1String(::settings::render::kGroup)});
        if (isPaneBuilt(Cache))
            saveCacheValues(s);
        if (isPaneBuilt(General))
            written = saveGeneralValues(s) && written;
        if (isPaneBuilt(Appearance))
            saveAppearanceValues(s);
        if (isPaneBuilt(Playback)) {
            // The |= operator always evaluates its right side, so a later step still writes after
            // an earlier one has asked for a restart. With a logical || it would be skipped.
            restart |= saveEngine(s);
            restart |= saveCasting(s, &castTurnedOn);
            savePlaybackValues(s);
        }
        if (isPaneBuilt(General))
            saveLogDetail();
        // Reports two things: the return value adds to restart, while a refusal turns written
        // false through the reference.
        if (isPaneBuilt(Playback))
            restart |= saveEngineParameters(written);
        // The call stands left of &&, so it runs even when an earlier step has already set written
        // to false.
        written = rollback.written(s, "settings_dialog") && written;
    }
    if (!written) {
        // Apply stays offered, and no restart is asked for what the next start
        // would not find. What is stored stays in force: the log level read
        // back, the language, window and cache budgets never switched.
        const bool logLevelSwitched = m_appliedLogLevel != std::get<5>(applied);
        // The order must match the tuple above, where index 5 is the log level. Several members
        // share a type, so a swapped pair would compile and restore the wrong values. The log
        // level is compared before this line because afterwards both sides would be equal.
        std::tie(m_appliedEngineVersion, m_appliedCastEnabled, m_appliedColorSpace, m_appliedColorRange,
                 m_appliedVlcLogLevel, m_appliedLogLevel, m_appliedEngineParams, m_storedEngineParams) = applied;
        if (logLevelSwitched)
            logger::useLevel(logger::level());
        // Returning here leaves m_dirty set and Apply enabled, and settingsApplied is not emitted.
        settings_panel::reportNotSaved(this);
        return;
    }
    if (isPaneBuilt(Cache))
        useCacheValues();
    if (isPaneBuilt(Appearance))
        useAppearanceValues();
    // The state is settled before the signal goes out, so a listener that asks isDirty gets false.
    // The prompts come last, and one Apply can lead to both.
    m_dirty = false;
    m_applyButton->setEnabled(false);
    emit settingsApplied();
    if (castTurnedOn)
        promptFirewall();
    if (restart)
        promptRestart();
}

void SettingsDialog::retranslate()
{
    setWindowTitle(tr("Settings"));
    m_header->setTitle(tr("Settings"));
    for (int i = 0; i < m_sidebar->count(); ++i) {
        QListWidgetItem *item = m_sidebar->item(i);
        const QString key = item->data(Qt::UserRole + 1).toString();
        // Measured with the list's own font, since the wrapping depends on the drawn width. A
        // language change can thus move a label from one line to two or back.
        if (!key.isEmpty())
            item->setText(sidebarLabel(tr(qPrintable(key)), QFontMetrics(m_sidebar->font())));
    }
    m_cancelButton->setText(tr("Cancel"));
    m_applyButton->setText(tr("Apply"));
    for (int row = 0; row < int(m_paneBuilt.size()); ++row)
        if (isPaneBuilt(row))
            retranslatePane(row);

    // Holds rows from addRow, so panes not built yet add nothing here; they are translated when
    // they are built. Null pointers mark the parts a row was made without.
    for (RowTexts &row : m_rows) {
        if (row.label && row.labelSource)
            row.label->setText(tr(row.labelSource));
        if (row.description && row.descriptionSource)
            row.description->setText(tr(row.descriptionSource));
        if (row.info) {
            row.info->setToolTip(tr("Show info"));
            if (row.infoSource && *row.infoSource) {
                row.infoText = tr(row.infoSource);
                InfoPopover::attach(row.info, row.infoText);
            }
        }
    }
}

// The texts a pane sets outside its rows; its lists are refilled, each keeping its value.
void SettingsDialog::retranslatePane(int row)
{
    // Refilling a list changes its current item, which must not pass for a user's edit. The
    // previous value is kept because ensurePane and language changes may call this in different
    // states.
    const bool wasLoading = m_loading;
    m_loading = true;
    switch (row) {
    case General:
        m_applicationSection->setTitle(tr("Application"));
        m_diagnosticsSection->setTitle(tr("Diagnostics"));
        populateLogDetail();
        break;
    case Appearance: {
        m_appearanceSection->setTitle(tr("Appearance"));
        m_themeCaption->setText(tr("Theme"));
        m_accentCaption->setText(tr("Accent color"));
        m_languageCaption->setText(tr("Language"));
        // Read before populateThemes rebuilds the list, then selected again, so a theme chosen but
        // not yet applied survives a language change.
        const QString themeKey = m_themeCombo->currentData().toString();
        populateThemes(m_themeCombo);
        selectThemeKey(m_themeCombo, themeKey);
        m_appearanceDefaultsButton->setText(tr("Restore defaults"));
        populateLanguages();
        break;
    }
    case Cache: m_cacheSection->setTitle(tr("Image Cache")); break;
    case Playback:
        m_playbackSection->setTitle(tr("Playback engine"));
        populatePlaybackLists();
        retranslatePlayback();
        break;
    case Parental:
        m_parentalSection->setTitle(tr("Parental control"));
        retranslateParental();
        refreshParentalPane();
        break;
    default: break;
    }
    m_loading = wasLoading;
    // Runs after the lists have their new texts, as the width follows the longest entry.
    for (GappedComboBox *combo : m_paneSlots.at(std::size_t(row))->findChildren<GappedComboBox *>())
        fitComboWidth(combo);
}

void fitComboWidth(QComboBox *combo)
{
    // Also returns on null. A combo whose minimum and maximum widths differ was not given a fixed
    // width and is left to its layout.
    if (!combo || combo->minimumWidth() != combo->maximumWidth())
        return; // a combo that shares its row keeps the row's width
    // Text, icon, the gaps around them and the arrow, as the combo style draws them.
    constexpr int kChrome = 14 + 8 + 12 + 12 + 28;
    const QFontMetrics metrics(combo->font());
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    // The extras add up to 74 px. A longest text of 150 px needs 224, so the usual 256 stays; one
    // of 200 px gives 274. The current width plays no part, so a combo shrinks again after a
    // switch to a shorter language, and an empty list gets 256.
    combo->setFixedWidth(std::max(kComboWidth, widest + kChrome));
}

SettingsHost *SettingsDialog::settingsHost() const
{
    // Looked up on each call rather than stored, so it follows a change of parent. Null when no
    // ancestor is a host.
    return findSettingsHost(parentWidget());
}

SettingsHost *findSettingsHost(const QWidget *widget)
{
    // Walks from the widget itself towards the top and returns the nearest host. SettingsHost is
    // reached by dynamic_cast, across from QWidget to the interface the same object also
    // implements. A null widget skips the loop and gives null, so callers must check the result.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (auto *host = dynamic_cast<SettingsHost *>(const_cast<QWidget *>(w)))
            return host;
    }
    return nullptr;
}

} // namespace ovui
