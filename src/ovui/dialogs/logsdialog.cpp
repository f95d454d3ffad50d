/*
 * Shows the live log in one window at a time, with level pills, a search field, the list and a
 * footer to clear, copy and save. Entries announced by the logger collect in m_pending, and a
 * timer hands them to the model in batches; the proxy picks the rows to list. m_followTail decides
 * whether a batch scrolls the list to its end or raises the new-logs button with a count. The
 * model is filled on the first show, not at construction. Clearing goes through the logger, whose
 * signal then empties the window.
 */
#include "ovui/dialogs/logsdialog.h"

#include "i18n/i18n.h"
#include "ovui/dialogs/logdelegate.h"
#include "ovui/dialogs/logfilterproxy.h"
#include "ovui/dialogs/logmodel.h"
#include "ovui/dialogs/private/logcolors.h"
#include "ovui/kit/toast.h"
#include "ovui/kit/windowchrome.h"
#include "theme/icons.h"
#include "theme/typography.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSaveFile>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ovui {

namespace {

const QString kObjectName = QStringLiteral("LogsDialog");
constexpr QSize kInitialSize(960, 640);
constexpr QSize kMinimumSize(960, 460);
constexpr QSize kIconSize(16, 16);
constexpr int kHeaderHeight = 58;
constexpr int kFooterHeight = 54;
constexpr int kSearchWidth = 240;
constexpr int kSearchMinWidth = 160;
constexpr int kPillHeight = 26; // twice the corner radius: round ends whatever the font's height
constexpr int kPillPadding = 28; // the pill's horizontal padding and border
// Level pills left to right: Error, Warning, Info, Debug, Verbose.
constexpr int kPillOrder[] = {3, 2, 1, 0, 4};
constexpr qint64 kCopyChunk = 1 << 20;
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// The QPointer turns null by itself when the window is destroyed, so the next request creates a
// new one instead of touching a deleted window.
QPointer<LogsDialog> &current()
{
    static QPointer<LogsDialog> window;
    return window;
}

LogSavePathPrompt &savePathPrompt()
{
    static LogSavePathPrompt prompt;
    return prompt;
}

// A prompt set through setSavePathPrompt takes the place of the file dialog for later exports;
// while the stored prompt tests false, the dialog is used. An empty result means that no path was
// chosen.
QString askSavePath(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    if (const LogSavePathPrompt &prompt = savePathPrompt())
        return prompt(parent, title, suggested, filter);
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

// Translated at each call, so a label rebuilt after a language change gets the new wording. A
// level outside 0 to 4 gives an empty string.
QString levelName(int level)
{
    switch (level) {
    case 0:
        return LogsDialog::tr("Debug");
    case 1:
        return LogsDialog::tr("Info");
    case 2:
        return LogsDialog::tr("Warning");
    case 3:
        return LogsDialog::tr("Error");
    case 4:
        return LogsDialog::tr("Verbose");
    default:
        return {};
    }
}

// The fixed sheet of the window; {name} stands for a colour of the table.
QString fillColours(QString sheet)
{
    using namespace logcolors;
    const std::pair<const char *, QRgb> colours[] = {
        {"{bg}", kBackground},          {"{divider}", kDivider},         {"{field}", kFieldBackground},
        {"{text}", kText},              {"{fieldBorder}", kFieldBorder}, {"{focus}", kFocusBorder},
        {"{selection}", kSelection},    {"{selectionText}", kSelectionText},
        {"{footerText}", kFooterText},  {"{footerHover}", kFooterHover}, {"{footerPressed}", kFooterPressed},
        {"{newLogs}", kNewLogs},        {"{newLogsHover}", kNewLogsHover},
        {"{handle}", kScrollHandle},    {"{handleHover}", kScrollHandleHover},
        {"{muted}", kMuted},            {"{pillHover}", kPillHover},
    };
    // The braces are part of each token, so {selection} cannot match inside {selectionText} and
    // the order of the table does not matter. The sheet's own braces are followed by a space or a
    // property and stay as they are.
    for (const auto &[token, rgb] : colours)
        sheet.replace(QLatin1String(token), css(rgb));
    return sheet;
}

QString windowStyleSheet()
{
    // The rules find their widgets by object name. The names set in the constructor, buildHeader
    // and buildFooter must stay equal to these selectors, or the widget silently loses its style.
    return fillColours(QStringLiteral(
        "QWidget#LogsDialog { background:{bg}; }"
        "#LogsHeader { background:{bg}; border-bottom:1px solid {divider}; }"
        "#LogsFooter { background:{bg}; border-top:1px solid {divider}; }"
        "QListView#LogList { background:{bg}; border:none; outline:0; }"
        "QLineEdit#LogSearch {  background:{field}; color:{text}; border:1px solid {fieldBorder};  border-radius:8px;"
        " padding:5px 8px;  selection-background-color:{selection}; selection-color:{selectionText};}"
        "QLineEdit#LogSearch:focus { border:1px solid {focus}; }"
        "#LogsFooter QPushButton {  background:transparent; color:{footerText};  border:1px solid transparent;"
        " border-radius:8px; padding:6px 14px;}"
        "#LogsFooter QPushButton:hover { background:{footerHover}; color:{text}; }"
        "#LogsFooter QPushButton:pressed { background:{footerPressed}; }"
        "#LogPill {  background:{newLogs}; color:{text};  border:1px solid {focus}; border-radius:15px;"
        " padding:6px 16px;}"
        "#LogPill:hover { background:{newLogsHover}; }"
        "QScrollBar:vertical {  background:{bg}; width:12px; margin:0; border:none;}"
        "QScrollBar::handle:vertical {  background:{handle}; min-height:36px; border-radius:5px; margin:3px;}"
        "QScrollBar::handle:vertical:hover { background:{handleHover}; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical {  height:0; width:0; background:none;"
        " border:none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background:{bg}; }"));
}

QString pillStyleSheet(int level)
{
    const QColor c = logcolors::levelColor(level, logcolors::kOtherLevelPill);
    // Works on a copy of the level colour, so the alpha for the fill does not carry over to the
    // border or to the opaque text colour.
    const auto tinted = [&c](double alpha) {
        QColor t = c;
        t.setAlphaF(alpha);
        return logcolors::css(t.rgba());
    };
    // The colour tokens are filled in first and %1 to %3 afterwards. Only the checked state
    // carries the level's own colour; unchecked pills all look alike.
    return fillColours(QStringLiteral("QPushButton {  background: transparent;  color: {muted};"
                                      "  border: 1px solid {fieldBorder};  border-radius: 13px;  padding: 4px 11px;}"
                                      "QPushButton:hover { background: {pillHover}; }"
                                      "QPushButton:checked {  background: %1;  color: %2;  border: 1px solid %3;}"))
        .arg(tinted(logcolors::kCheckedPillFill), c.name(), tinted(logcolors::kCheckedPillBorder));
}

// The window becomes visible only once it has laid itself out and painted in
// its final colours, without the system's opening animation.
void finishCloakedShow(QWidget *window)
{
    // The guard watches the window across flushRepaint, the one step here during which it can be
    // deleted. After that call the raw pointer may be used only once the guard has been tested.
    const QPointer<QWidget> guard(window);
    platform::setTitleBarColor(window, QColor(logcolors::kCaption));
    // Runs pending events: a close that came first may delete the window here.
    platform::flushRepaint(window);
    if (!guard)
        return;
    // Transitions come back on after the window is uncloaked, so the reveal itself still happens
    // with them off.
    platform::setCloaked(window, false);
    platform::enableTransitions(window);
}

// The window to open over: the active one unless it is a log window, else the
// first visible top-level window that is not; null when there is none.
QWidget *anchorWindow()
{
    QWidget *active = QApplication::activeWindow();
    if (active && active->objectName() != kObjectName)
        return active;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        if (w->isWindow() && w->isVisible() && w->objectName() != kObjectName)
            return w;
    }
    return nullptr;
}

QPushButton *footerButton(QWidget *parent, const char *objectName)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    // Without a focus policy a click leaves the keyboard focus where it was, in the list or the
    // search field.
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(typography::semibold12());
    return button;
}

QString defaultSaveFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return desktop.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : desktop;
}

// Copies the log file to target in one step: the copy is written beside the
// target and renamed over it, so a failed copy leaves what was there.
bool copyLogFile(const QString &source, const QString &target)
{
    // Saving onto the log itself: the log already holds it, and renaming over
    // the open file would send every later line to a deleted file.
    const QString canonicalSource = QFileInfo(source).canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, so the first test keeps a
    // missing source and a new target from counting as the same file. Resolved paths also catch a
    // target that reaches the log through a symbolic link.
    if (!canonicalSource.isEmpty() && canonicalSource == QFileInfo(target).canonicalFilePath())
        return true;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    // The log holds playlist addresses: the copy is for the user's eyes only, like the log.
    if (!out.setPermissions(kOwnerOnly)) {
        out.cancelWriting();
        return false;
    }
    // Copies in pieces of 1 MiB, so a log of 2.5 MiB takes three reads and is never held in memory
    // whole. Both breaks leave the loop early; the checks below decide whether what was written
    // may be kept.
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kCopyChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            break;
        if (out.write(chunk) != chunk.size())
            break;
    }
    // A read error or an unread rest means the copy is incomplete, and it is thrown away. A write
    // that fails on the very last chunk passes this test, but commit() returns false after a write
    // error and leaves the target alone.
    if (in.error() != QFileDevice::NoError || !in.atEnd()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

LogsDialog *LogsDialog::openWindow() { return current(); }

void LogsDialog::setSavePathPrompt(LogSavePathPrompt prompt) { savePathPrompt() = std::move(prompt); }

// Brings the existing window to the front, or creates one over the anchor window. The new window
// has no parent and deletes itself on close, so nobody else may own it.
void LogsDialog::showLogsWindow()
{
    QWidget *anchor = anchorWindow();
    if (LogsDialog *open = current()) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new LogsDialog;
    window->setAttribute(Qt::WA_DeleteOnClose);
    current() = window;
    if (anchor) {
        const QRect frame = anchor->frameGeometry();
        // Takes nine tenths of the anchor's frame, but no less than the minimum size, and centres
        // on it. An anchor of 1600 x 900 at (100, 50) gives 1440 x 810 at (180, 95). If the
        // minimum is wider than the anchor, the offset turns negative and the window sticks out
        // evenly on both sides.
        const int width = std::max(qRound(frame.width() * 0.9), window->minimumWidth());
        const int height = std::max(qRound(frame.height() * 0.9), window->minimumHeight());
        window->resize(width, height);
        window->move(frame.x() + (frame.width() - width) / 2, frame.y() + (frame.height() - height) / 2);
    }
    // Both calls have to come before show(); afterwards the window would already be on screen with
    // its opening animation.
    platform::disableTransitions(window);
    platform::setCloaked(window, true);
    window->show();
    window->raise();
    window->activateWindow();
    platform::setTitleBarColor(window, QColor(logcolors::kCaption));
    // With the window as context object, the timer's call is dropped if the window is destroyed
    // before the delay is over.
    QTimer::singleShot(kRevealDelayMs, window, [window] { finishCloakedShow(window); });
}

// Builds all widgets first, then connects them, and sets the texts last, because retranslate()
// touches the labels, pills and footer buttons made before it. No log entries are loaded here; the
// first showEvent does that.
LogsDialog::LogsDialog(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(kObjectName);
    setAttribute(Qt::WA_StyledBackground);
    QPalette pal = palette();
    // Set for all three colour groups, so the background does not change when the window loses
    // focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Window, QColor(logcolors::kBackground));
        pal.setColor(group, QPalette::Base, QColor(logcolors::kBackground));
    }
    setPalette(pal);
    setAutoFillBackground(true);
    platform::setTitleBarColor(this, QColor(logcolors::kCaption));
    setStyleSheet(windowStyleSheet());
    setMinimumSize(kMinimumSize);
    resize(kInitialSize);

    m_model = new LogModel(this);
    m_proxy = new LogFilterProxy(this);
    m_proxy->setSourceModel(m_model);
    m_delegate = new LogDelegate(this);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_header = new QWidget(this);
    buildHeader(m_header);
    root->addWidget(m_header);

    m_listView = new QListView(this);
    m_listView->setObjectName(QStringLiteral("LogList"));
    m_listView->setModel(m_proxy);
    m_listView->setItemDelegate(m_delegate);
    // Lets the view measure one row and use its height for all. This holds only while the delegate
    // gives every row the same height.
    m_listView->setUniformItemSizes(true);
    m_listView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_listView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listView->setFocusPolicy(Qt::StrongFocus);
    m_listView->setMouseTracking(true);
    m_listView->viewport()->setMouseTracking(true);
    // The viewport can change size without the window doing so; the filter moves the new-logs
    // button along in that case.
    m_listView->viewport()->installEventFilter(this);
    root->addWidget(m_listView, 1);

    auto *footer = new QWidget(this);
    buildFooter(footer);
    root->addWidget(footer);

    // A child of the window outside any layout, so it floats over the list. positionNewLogsPill()
    // has to place it and raise() has to keep it on top.
    m_newLogsPill = new QPushButton(this);
    m_newLogsPill->setObjectName(QStringLiteral("LogPill"));
    m_newLogsPill->setCursor(Qt::PointingHandCursor);
    m_newLogsPill->setFocusPolicy(Qt::NoFocus);
    m_newLogsPill->setFont(typography::semibold12());
    m_newLogsPill->setIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/chevron-down.svg"),
                                                QColor(logcolors::kText), kIconSize));
    m_newLogsPill->setIconSize(kIconSize);
    m_newLogsPill->hide();
    connect(m_newLogsPill, &QPushButton::clicked, this, &LogsDialog::onNewLogsPillClicked);

    m_flushTimer = new QTimer(this);
    m_flushTimer->setObjectName(QStringLiteral("LogsFlushTimer"));
    m_flushTimer->setInterval(kFlushIntervalMs);
    connect(m_flushTimer, &QTimer::timeout, this, &LogsDialog::flushPending);
    m_searchTimer = new QTimer(this);
    m_searchTimer->setObjectName(QStringLiteral("LogsSearchTimer"));
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDebounceMs);
    connect(m_searchTimer, &QTimer::timeout, this, &LogsDialog::applySearch);

    // Starting a running timer restarts it, so the search is applied once typing has paused for
    // kSearchDebounceMs rather than at each key. The clear action changes the text too and takes
    // the same path.
    connect(m_searchField, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_clearSearchAction->setVisible(!text.isEmpty());
        m_searchTimer->start();
    });
    connect(m_clearSearchAction, &QAction::triggered, m_searchField, &QLineEdit::clear);
    connect(m_listView->verticalScrollBar(), &QScrollBar::valueChanged, this, &LogsDialog::onScrolled);
    connect(m_model, &LogModel::countsChanged, this, &LogsDialog::updatePillLabels);
    // Only the logger is cleared here. The list empties when the logger's cleared signal arrives
    // in onLoggerCleared(), which also covers a clear started elsewhere.
    connect(m_clearButton, &QPushButton::clicked, this, [] { logger::clear(); });
    connect(m_copyButton, &QPushButton::clicked, this, &LogsDialog::copySelection);
    connect(m_copyAllButton, &QPushButton::clicked, this, [this] { copyToClipboard(visibleText()); });
    connect(m_saveButton, &QPushButton::clicked, this, &LogsDialog::exportLogs);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Queued like entriesAdded, so both are handled from the event loop in the order they were
    // posted. Entries announced before a clear are therefore already in m_pending when it is
    // emptied.
    connect(logger::notifier(), &logger::Notifier::cleared, this, &LogsDialog::onLoggerCleared,
            Qt::QueuedConnection);

    retranslate();
    i18n::onLanguageChanged(this, [this] { retranslate(); });
}

void LogsDialog::buildHeader(QWidget *header)
{
    header->setObjectName(QStringLiteral("LogsHeader"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setFixedHeight(kHeaderHeight);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(18, 0, 16, 0);
    row->setSpacing(10);

    m_titleLabel = new QLabel(header);
    m_titleLabel->setObjectName(QStringLiteral("LogsTitle"));
    m_titleLabel->setFont(typography::bold16());
    m_titleLabel->setStyleSheet(QStringLiteral("color:%1;").arg(logcolors::hex(logcolors::kTitle)));
    row->addWidget(m_titleLabel);
    row->addStretch(1);

    m_searchField = new QLineEdit(header);
    m_searchField->setObjectName(QStringLiteral("LogSearch"));
    m_searchField->setFont(typography::regular13());
    m_searchField->setFixedWidth(kSearchWidth);
    // The built-in clear button stays off because the trailing action added below does that job
    // with its own icon.
    m_searchField->setClearButtonEnabled(false);
    const QColor iconColor(logcolors::kMuted);
    m_searchField->addAction(QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/search.svg"), iconColor, kIconSize)),
                             QLineEdit::LeadingPosition);
    m_clearSearchAction = m_searchField->addAction(
        QIcon(gfx::tintedSvgPixmap(QStringLiteral(":/icons/search-x.svg"), iconColor, kIconSize)),
        QLineEdit::TrailingPosition);
    m_clearSearchAction->setObjectName(QStringLiteral("LogSearchClear"));
    m_clearSearchAction->setVisible(false);
    row->addWidget(m_searchField);
    row->addSpacing(4);

    auto *pills = new QHBoxLayout;
    pills->setSpacing(6);
    // m_levelPills and m_pillLevels are parallel lists: the same index means the same pill in
    // both. They must be appended to together, since the mask, the labels and levelPill() all rely
    // on it.
    for (const int level : kPillOrder) {
        QPushButton *pill = makePill(level);
        m_levelPills.append(pill);
        m_pillLevels.append(level);
        pills->addWidget(pill);
    }
    row->addLayout(pills);
}

void LogsDialog::buildFooter(QWidget *footer)
{
    footer->setObjectName(QStringLiteral("LogsFooter"));
    footer->setAttribute(Qt::WA_StyledBackground);
    footer->setFixedHeight(kFooterHeight);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(8);
    m_clearButton = footerButton(footer, "LogsDialogClear");
    m_copyButton = footerButton(footer, "LogsDialogCopy");
    m_copyAllButton = footerButton(footer, "LogsDialogCopyAll");
    m_saveButton = footerButton(footer, "LogsDialogSave");
    m_closeButton = footerButton(footer, "LogsDialogClose");
    for (QPushButton *button : {m_clearButton, m_copyButton, m_copyAllButton, m_saveButton})
        row->addWidget(button);
    row->addStretch(1);
    row->addWidget(m_closeButton);
}

QPushButton *LogsDialog::makePill(int level)
{
    auto *pill = new QPushButton(this);
    pill->setObjectName(QStringLiteral("LogsLevelPill%1").arg(level));
    pill->setCheckable(true);
    // Checked before toggled is connected, so building the header does not call onLevelToggled()
    // while the pills are still incomplete. All pills start checked, which matches the proxy's
    // initial mask.
    pill->setChecked(true);
    pill->setCursor(Qt::PointingHandCursor);
    pill->setFocusPolicy(Qt::NoFocus);
    pill->setFont(typography::semibold12());
    pill->setMinimumHeight(kPillHeight);
    pill->setStyleSheet(pillStyleSheet(level));
    connect(pill, &QPushButton::toggled, this, &LogsDialog::onLevelToggled);
    return pill;
}

QPushButton *LogsDialog::levelPill(int level) const
{
    const qsizetype at = m_pillLevels.indexOf(level);
    return at < 0 ? nullptr : m_levelPills.at(at);
}

// Sets every text again, at construction and after each language change. The header is fitted
// last, because the space it needs depends on the new title and pill widths.
void LogsDialog::retranslate()
{
    setWindowTitle(tr("Application Logs"));
    m_titleLabel->setText(tr("Application Logs"));
    m_searchField->setPlaceholderText(tr("Search logs"));
    m_clearButton->setText(tr("Clear"));
    m_copyButton->setText(tr("Copy"));
    m_copyAllButton->setText(tr("Copy all"));
    m_saveButton->setText(tr("Save"));
    m_closeButton->setText(tr("Close"));
    // Room for three-digit counts, so growing counts do not relayout the header.
    const QFontMetrics metrics(typography::semibold12());
    for (qsizetype i = 0; i < m_levelPills.size(); ++i)
        m_levelPills.at(i)->setMinimumWidth(
            metrics.horizontalAdvance(levelName(m_pillLevels.at(i)) + QStringLiteral("  888")) + kPillPadding);
    updatePillLabels();
    fitHeader();
}

void LogsDialog::fitHeader()
{
    // An interface font wider than the one the header was drawn for, or a
    // longer translation: the search field gives way before anything overlaps.
    m_searchField->setFixedWidth(kSearchWidth);
    // If the header needs 1000 px in a window of 960, the overflow is 40 and the field shrinks
    // from 240 to 200. An overflow of 100 would give 140, so the lower limit of 160 applies.
    const int overflow = m_header->layout()->minimumSize().width() - width();
    if (overflow > 0)
        m_searchField->setFixedWidth(std::max(kSearchMinWidth, kSearchWidth - overflow));
}

// The numbers come from the model, not the proxy: a pill shows how many entries of its level are
// held, even while that level or the search hides them.
void LogsDialog::updatePillLabels()
{
    for (qsizetype i = 0; i < m_levelPills.size(); ++i) {
        const int level = m_pillLevels.at(i);
        m_levelPills.at(i)->setText(
            QStringLiteral("%1  %2").arg(levelName(level), QString::number(m_model->countForLevel(level))));
    }
}

void LogsDialog::onLevelToggled()
{
    // The mask is rebuilt from all pills at each toggle. Error and Warning alone give 8 + 4 = 12,
    // all five give 31, and none gives 0, which hides every row.
    int mask = 0;
    for (qsizetype i = 0; i < m_levelPills.size(); ++i) {
        if (m_levelPills.at(i)->isChecked())
            mask |= 1 << m_pillLevels.at(i);
    }
    m_proxy->setLevelMask(mask);
    scrollToBottomIfFollowing();
}

void LogsDialog::applySearch()
{
    m_proxy->setSearchText(m_searchField->text());
    scrollToBottomIfFollowing();
}

void LogsDialog::scrollToBottomIfFollowing()
{
    // Waits for the next event loop turn, when the view knows its new rows. m_followTail is read
    // then and not now, so a scroll away from the end in between is respected.
    QTimer::singleShot(0, this, [this] {
        if (m_followTail)
            m_listView->scrollToBottom();
    });
}

void LogsDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    platform::setTitleBarColor(this, QColor(logcolors::kCaption));
    // A window can be shown many times, for example after being minimised. Without this flag each
    // show would load the log again and add another connection, and every new entry would then be
    // listed more than once.
    if (!m_started) {
        m_started = true;
        m_model->setEntries(logger::entries());
        connect(logger::notifier(), &logger::Notifier::entriesAdded, this, &LogsDialog::onEntriesAdded,
                Qt::QueuedConnection);
        m_flushTimer->start();
        updatePillLabels();
        scrollToBottomIfFollowing();
    }
    positionNewLogsPill();
}

void LogsDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeader();
    positionNewLogsPill();
}

bool LogsDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_listView && watched == m_listView->viewport() && event->type() == QEvent::Resize)
        positionNewLogsPill();
    // The event is only observed; passing on the base result lets the viewport handle its resize
    // as usual.
    return QWidget::eventFilter(watched, event);
}

void LogsDialog::onEntriesAdded(const QList<logger::Entry> &entries, int dropped)
{
    // A flood between two flushes keeps only what the list could hold; what
    // is dropped still counts for the new-logs pill. Lines the logger itself
    // pushed out before handing them over cannot be filtered any more: they count.
    m_droppedVisible += dropped;
    m_pending.append(entries);
    // With 4900 entries waiting and 300 arriving, the 200 oldest leave. If 50 of those pass the
    // current filter, m_droppedVisible grows by 50.
    const qsizetype excess = m_pending.size() - LogModel::kMaxEntries;
    if (excess > 0) {
        m_droppedVisible += int(std::count_if(m_pending.cbegin(), m_pending.cbegin() + excess,
                                              [this](const logger::Entry &e) { return m_proxy->accepts(e); }));
        m_pending.remove(0, excess);
    }
}

void LogsDialog::flushPending()
{
    if (m_pending.isEmpty())
        return;
    // Takes the batch and leaves m_pending empty in one step, so the next entries start a new
    // batch.
    QList<logger::Entry> batch = std::exchange(m_pending, {});
    // Counted before the batch is moved into the model. Three dropped entries plus seven in the
    // batch that pass the filter add ten to the button's count; a batch the filter hides
    // completely does not raise it.
    const int visible = std::exchange(m_droppedVisible, 0)
                        + int(std::count_if(batch.cbegin(), batch.cend(),
                                            [this](const logger::Entry &e) { return m_proxy->accepts(e); }));
    m_model->appendEntries(std::move(batch));
    if (m_followTail) {
        // On the next turn: the list lays out the new rows there, not inside this one.
        scrollToBottomIfFollowing();
        m_newCount = 0;
        m_newLogsPill->hide();
    } else if (visible > 0) {
        m_newCount += visible;
        m_newLogsPill->setText(tr("%n new logs", nullptr, m_newCount));
        positionNewLogsPill();
        m_newLogsPill->show();
        m_newLogsPill->raise();
    }
}

void LogsDialog::onScrolled(int value)
{
    // The scroll bar reports changes of its value, not of its range. Rows added at the end
    // therefore do not switch following off by themselves; moving up by more than kFollowSlack
    // does, and coming back near the end turns it on again.
    m_followTail = value >= m_listView->verticalScrollBar()->maximum() - kFollowSlack;
    if (m_followTail) {
        m_newCount = 0;
        m_newLogsPill->hide();
    }
}

void LogsDialog::onNewLogsPillClicked()
{
    // Set directly instead of relying on onScrolled(), which runs only if the scroll position
    // really changes.
    m_followTail = true;
    m_newCount = 0;
    m_newLogsPill->hide();
    m_listView->scrollToBottom();
}

void LogsDialog::positionNewLogsPill()
{
    if (!m_newLogsPill || !m_listView)
        return;
    // The size follows the text, which grows with the count, so it is updated before centring. A
    // button 140 px wide over a list 960 px wide at x 0 lands at x 410.
    m_newLogsPill->resize(m_newLogsPill->sizeHint());
    const QRect list = m_listView->geometry();
    m_newLogsPill->move(list.x() + (list.width() - m_newLogsPill->width()) / 2,
                        list.bottom() - m_newLogsPill->height() - kPillBottomGap);
}

void LogsDialog::onLoggerCleared()
{
    // Entries still waiting have to go as well, or the next flush would bring lines from before
    // the clear back into the empty list.
    m_pending.clear();
    m_droppedVisible = 0;
    m_model->clear();
    m_newCount = 0;
    m_followTail = true;
    m_newLogsPill->hide();
}

QString LogsDialog::levelText(int level)
{
    const QString tag = LogDelegate::levelTag(level);
    // Always at least five characters, so the columns after it line up: "INFO" gets one space, and
    // a level without a tag becomes five question marks.
    return tag.isEmpty() ? QStringLiteral("?????") : tag.leftJustified(5, QLatin1Char(' '));
}

QString LogsDialog::formatLine(const logger::Entry &entry)
{
    // All four values go into one arg() call, which replaces in a single pass. In chained calls, a
    // "%2" inside a message could be taken for a placeholder.
    return QStringLiteral("%1  %2  %3  %4")
        .arg(entry.time.toString(QStringLiteral("HH:mm:ss.zzz")), levelText(entry.level),
             logger::categoryTag(entry.category).leftJustified(8, QLatin1Char(' ')), entry.message);
}

bool LogsDialog::selectedText(QString *out) const
{
    const QItemSelectionModel *selection = m_listView->selectionModel();
    if (!selection || !selection->hasSelection())
        return false;
    QModelIndexList indexes = selection->selectedIndexes();
    // selectedIndexes() follows the order in which ranges were selected, not the rows. Sorting
    // puts the lines in the order shown in the list. On false, out is left untouched.
    std::sort(indexes.begin(), indexes.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList lines;
    lines.reserve(indexes.size());
    for (const QModelIndex &index : std::as_const(indexes))
        lines.append(formatLine(index.data(LogModel::EntryRole).value<logger::Entry>()));
    if (lines.isEmpty())
        return false;
    *out = lines.join(QLatin1Char('\n'));
    return true;
}

// Formats the rows that pass the filter, including those scrolled out of view; entries hidden by a
// pill or the search are left out.
QString LogsDialog::visibleText() const
{
    const int rows = m_proxy->rowCount();
    QStringList lines;
    lines.reserve(rows);
    for (int row = 0; row < rows; ++row)
        lines.append(formatLine(m_proxy->index(row, 0).data(LogModel::EntryRole).value<logger::Entry>()));
    return lines.join(QLatin1Char('\n'));
}

void LogsDialog::copySelection()
{
    QString text;
    // With nothing selected, Copy acts like Copy all.
    if (!selectedText(&text))
        text = visibleText();
    copyToClipboard(text);
}

void LogsDialog::copyToClipboard(const QString &text)
{
    // An empty list leaves the clipboard as it was and shows no toast.
    if (text.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(text);
    Toast::show(this, tr("Copied to clipboard"), Toast::Success, kCopiedToastMs);
}

// Saves the logger's own file and not the list, so the level pills, the search and the model's
// entry cap have no effect on what is written. The flush comes before the file is copied.
void LogsDialog::exportLogs()
{
    logger::flush();
    const QString source = logger::logFilePath();
    if (source.isEmpty())
        return;
    const QString name =
        QStringLiteral("orvanto-%1.log").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    const QString path = askSavePath(this, tr("Save Logs"), QDir(defaultSaveFolder()).filePath(name),
                                     tr("Log files (*.log);;Text files (*.txt);;All files (*)"));
    // The user cancelled; that is not an error, so nothing is logged or shown.
    if (path.isEmpty())
        return;
    if (copyLogFile(source, path)) {
        qCInfo(logger::lcApp()) << "Logs · exported ·" << path;
        return;
    }
    qCWarning(logger::lcApp()) << "Logs · export failed ·" << path;
    Toast::show(this, tr("The logs could not be saved"), Toast::Warning, kCopiedToastMs);
}

} // namespace ovui
