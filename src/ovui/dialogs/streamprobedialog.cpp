/*
 * Shows a text report about a stream, read by a worker on its own thread so that the window stays
 * responsive. The constructor builds the widgets and starts the probe at once; the worker's ready
 * signal brings the report to onReady(), which fills the box or shows a failure. Closing or
 * destroying the dialog cancels the worker and waits a limited time for its thread. Thread and
 * worker are not owned by the dialog and delete themselves once the thread has finished.
 */
#include "ovui/dialogs/streamprobedialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "media/streaminfoworker.h"
#include "ovui/kit/button.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"
#include "ovui/kit/toast.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

namespace ovui {

namespace {

// The form of the address used in log lines; the full one is handed only to the worker.
QString shownAddress(const QString &address)
{
    return logger::redactUrl(QUrl(address));
}

} // namespace

StreamProbeDialog::StreamProbeDialog(const QString &address, const QString &name, QWidget *owner)
    : LayerWidget(owner)
    , m_address(address)
    , m_name(name)
{
    setObjectName(QStringLiteral("StreamProbeDialog"));
    buildUi();
    // Connected before startProbe(), which comes last because onReady() needs the finished
    // widgets.
    connect(this, &LayerWidget::finished, this, [this] { stopProbe(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    startProbe();
}

StreamProbeDialog::~StreamProbeDialog()
{
    // Covers a dialog destroyed without being closed first. After a normal close this is a second
    // call, so stopProbe() has to cope with a probe that has already ended.
    stopProbe();
}

void StreamProbeDialog::buildUi()
{
    // Equal limits fix the width.
    setMinimumWidth(760);
    setMaximumWidth(760);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/file-text.svg"));
    QVBoxLayout *outer = frame.column;
    m_header = frame.header;
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(24, 16, 24, 20);
    layout->setSpacing(12);

    m_status = new Text(QString(), Text::BodySmall, Text::Muted, body);
    m_status->setObjectName(QStringLiteral("streamProbeStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_reportBox = new QPlainTextEdit(body);
    m_reportBox->setObjectName(QStringLiteral("streamProbeReport"));
    m_reportBox->setReadOnly(true);
    // Long lines scroll sideways, so columns lined up in the fixed-width font stay lined up.
    m_reportBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_reportBox->setMinimumHeight(420);
    m_reportBox->setFont(typography::mono12());
    theme::bindStyleSheet(m_reportBox, [] {
        const theme::Palette &p = theme::palette();
        const theme::Accent &a = theme::accent();
        return QStringLiteral(
                   "QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 8px;"
                   " padding: 12px; selection-background-color: %4; selection-color: %5; }"
                   "QScrollBar:vertical { background: transparent; width: 10px; margin: 8px 2px 8px 0; }"
                   "QScrollBar:horizontal { background: transparent; height: 10px; margin: 0 8px 2px 8px; }"
                   "QScrollBar::handle { background: %6; border-radius: 4px; }"
                   "QScrollBar::handle:vertical { min-height: 28px; }"
                   "QScrollBar::handle:horizontal { min-width: 28px; }"
                   "QScrollBar::handle:hover { background: %7; }"
                   "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
                   "QScrollBar::add-page, QScrollBar::sub-page { background: none; }")
            .arg(p.surfaceHover, p.textPrimary, p.border, a.base, p.textOnAccent, p.borderStrong, p.textSubtle);
    });
    layout->addWidget(m_reportBox, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addStretch(1);
    m_close = new Button(QString(), Button::Outlined, Button::Medium, body);
    m_close->setObjectName(QStringLiteral("streamProbeClose"));
    connect(m_close, &QPushButton::clicked, this, &LayerWidget::reject);
    m_copy = new Button(QString(), Button::Solid, Button::Medium, body);
    m_copy->setObjectName(QStringLiteral("streamProbeCopy"));
    // Stays disabled until onReady() has a report to copy.
    m_copy->setEnabled(false);
    connect(m_copy, &QPushButton::clicked, this, [this] { copyReport(); });
    buttons->addWidget(m_close);
    buttons->addWidget(m_copy);
    layout->addLayout(buttons);

    outer->addWidget(body, 1);
    // Sets the first texts of header, buttons and status, so it must follow their creation.
    retranslate();
}

// Picks the status from m_failed first and then m_report, so a language change in mid-probe or
// after a failure keeps the right message.
void StreamProbeDialog::retranslate()
{
    m_header->setTitle(tr("Stream info"));
    m_close->setText(tr("Close"));
    m_copy->setText(tr("Copy"));
    if (m_failed)
        m_status->setText(tr("Could not read stream information for this channel."));
    else if (!m_report.isEmpty())
        m_status->setText(m_name);
    else
        m_status->setText(tr("Reading stream information for \"%1\"\u2026").arg(m_name));
}

void StreamProbeDialog::startProbe()
{
    // No parent: destroying a running QThread aborts the program, and the dialog may go before the
    // thread ends. The worker has none either, because an object with a parent cannot be moved to
    // another thread.
    auto *thread = new QThread;
    auto *worker = new media::StreamInfoWorker(m_address);
    worker->moveToThread(thread);
    m_thread = thread;
    m_worker = worker;

    connect(thread, &QThread::started, worker, &media::StreamInfoWorker::run);
    // The dialog as receiver: once it is gone, a late report goes nowhere.
    connect(worker, &media::StreamInfoWorker::ready, this, &StreamProbeDialog::onReady, Qt::QueuedConnection);
    // Without this the thread would sit idle in its event loop after the report, and the two
    // deletions below would not happen.
    connect(worker, &media::StreamInfoWorker::ready, thread, &QThread::quit);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("stream info probe start url=%1").arg(shownAddress(m_address));
    thread->start(QThread::InheritPriority);
}

void StreamProbeDialog::stopProbe()
{
    // The order matters: quit() only ends the event loop and cannot interrupt run(), so the worker
    // is told to stop first. Both pointers are tested because the objects delete themselves and
    // must read as null by then.
    if (m_worker)
        m_worker->cancel();
    if (m_thread && m_thread->isRunning()) {
        // Called directly, since the quit() tied to ready is delivered through this thread's event
        // loop, which wait() blocks.
        m_thread->quit();
        // Limits how long the window can freeze. On a timeout the thread is left to finish and
        // clean up by itself.
        if (!m_thread->wait(kStopWaitMs))
            qCWarning(logger::lcPlayer()).noquote()
                << QStringLiteral("stream info probe still running after close url=%1").arg(shownAddress(m_address));
    }
}

void StreamProbeDialog::onReady(const QString &report, bool ok)
{
    // An empty report counts as a failure even when ok is true.
    if (ok && !report.isEmpty()) {
        m_failed = false;
        // Only the redacted text is kept, so the box and the clipboard get the same version.
        m_report = logger::redactText(report);
        m_reportBox->setPlainText(m_report);
        m_status->setText(m_name);
        m_copy->setEnabled(true);
        return;
    }
    qCWarning(logger::lcPlayer()).noquote()
        << QStringLiteral("stream info unavailable url=%1").arg(shownAddress(m_address));
    // Remembered for retranslate(). The box stays empty and Copy stays disabled.
    m_failed = true;
    m_status->setTone(Text::Danger);
    m_status->setText(tr("Could not read stream information for this channel."));
}

void StreamProbeDialog::copyReport()
{
    if (m_report.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(m_report);
    Toast::show(this, tr("Stream info copied to clipboard."), Toast::Success, 3000);
}

} // namespace ovui
