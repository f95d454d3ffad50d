#pragma once

#include "logger/logger.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;

namespace ovui {

class LogDelegate;
class LogFilterProxy;
class LogModel;

// Asks where to save a copy of the log: the chosen path, empty when the user
// cancelled. Arguments: the dialog's parent, its title, the suggested path
// and the file-type filter.
using LogSavePathPrompt =
    std::function<QString(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)>;

// The application's log viewer: a top-level window, always dark, listing the
// in-memory log live. Entries logged on any thread arrive as queued signals
// of the logger's notifier and enter the list in one batch per flush (33 ms).
// Level pills with counts and a debounced search filter the rows; the list
// follows the newest entry until the user scrolls up, then a pill counts the
// new entries that pass the filter. Copy, Copy all, Save (a copy of the log
// file) and Clear (the logger's, which empties every viewer). At most one
// window exists; closing it destroys it. GUI thread only.
class LogsDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFlushIntervalMs = 33;
    static constexpr int kSearchDebounceMs = 120;
    static constexpr int kRevealDelayMs = 140;
    static constexpr int kCopiedToastMs = 3000;
    static constexpr int kFollowSlack = 4;   // scroll bar units from the bottom that still follow
    static constexpr int kPillBottomGap = 14; // px between the new-logs pill and the list's bottom

    // Opens the window at 90 % of the active (or first visible) window's
    // frame, at least the minimum size, centred on it; 960 x 640 in the
    // system's place without one. An open window is only restored, raised and
    // activated.
    static void showLogsWindow();
    // The open window, or null.
    [[nodiscard]] static LogsDialog *openWindow();
    // Replaces the save dialog (tests answer it); empty restores the native one.
    static void setSavePathPrompt(LogSavePathPrompt prompt);

    explicit LogsDialog(QWidget *parent = nullptr);

    // A line as Copy writes it: time, five-character level, tag padded to 8, message.
    [[nodiscard]] static QString formatLine(const logger::Entry &entry);
    // "DEBUG", "INFO ", "WARN ", "ERROR", "VERB "; "?????" for any other level.
    [[nodiscard]] static QString levelText(int level);

    // Moves what arrived since the last flush into the list; the flush timer
    // calls it, tests may call it to avoid waiting.
    void flushPending();

    [[nodiscard]] LogModel *model() const { return m_model; }
    [[nodiscard]] LogFilterProxy *proxy() const { return m_proxy; }
    [[nodiscard]] QListView *listView() const { return m_listView; }
    [[nodiscard]] QLineEdit *searchField() const { return m_searchField; }
    [[nodiscard]] QPushButton *newLogsPill() const { return m_newLogsPill; }
    // The pill of a level 0..4, or null.
    [[nodiscard]] QPushButton *levelPill(int level) const;
    [[nodiscard]] bool followsTail() const { return m_followTail; }
    [[nodiscard]] int newCount() const { return m_newCount; }
    [[nodiscard]] int pendingCount() const { return int(m_pending.size()); }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildHeader(QWidget *header);
    void buildFooter(QWidget *footer);
    void retranslate();
    void fitHeader();
    [[nodiscard]] QPushButton *makePill(int level);
    void updatePillLabels();
    void onLevelToggled();
    void applySearch();
    void scrollToBottomIfFollowing();
    void onEntriesAdded(const QList<logger::Entry> &entries, int dropped);
    void onScrolled(int value);
    void onNewLogsPillClicked();
    void positionNewLogsPill();
    void onLoggerCleared();
    void copySelection();
    void copyToClipboard(const QString &text);
    [[nodiscard]] bool selectedText(QString *out) const;
    [[nodiscard]] QString visibleText() const;
    void exportLogs();

    LogModel *m_model = nullptr;
    LogFilterProxy *m_proxy = nullptr;
    LogDelegate *m_delegate = nullptr;
    QWidget *m_header = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_searchField = nullptr;
    QAction *m_clearSearchAction = nullptr;
    QListView *m_listView = nullptr;
    QList<QPushButton *> m_levelPills;
    QList<int> m_pillLevels;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_copyAllButton = nullptr;
    QPushButton *m_saveButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QPushButton *m_newLogsPill = nullptr;
    QTimer *m_flushTimer = nullptr;
    QTimer *m_searchTimer = nullptr;
    QList<logger::Entry> m_pending;
    int m_droppedVisible = 0; // entries that passed the filter but never waited in m_pending
    bool m_started = false;
    bool m_followTail = true;
    int m_newCount = 0;
};

} // namespace ovui
