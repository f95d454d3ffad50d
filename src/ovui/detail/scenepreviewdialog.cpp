/*
 * Shows a grid of scene cells that a worker on its own thread fills one by one, and keeps the
 * position of the cell that was clicked. The constructor builds the widgets and then starts the
 * worker. The worker's signals are queued back to the dialog's thread, where they fill the cell of
 * the given index and move the counters behind the status line. stopSheet() runs when the dialog
 * finishes and again from the destructor.
 */
#include "ovui/detail/scenepreviewdialog.h"

#include "i18n/i18n.h"
#include "logger/logger.h"
#include "media/scenesheetworker.h"
#include "ovui/detail/marqueeline.h"
#include "ovui/detail/scenecell.h"
#include "ovui/kit/dialogheader.h"
#include "ovui/kit/text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace ovui {

ScenePreviewDialog::ScenePreviewDialog(const QString &address, const QString &title, int count, QWidget *owner)
    : LayerWidget(owner)
    , m_address(address)
    , m_title(title)
    , m_count(std::max(1, count))
{
    setObjectName(QStringLiteral("ScenePreviewDialog"));
    buildUi();
    // Finishing does not delete the dialog, so decoding is stopped here already; the destructor
    // covers a dialog that is deleted without having finished.
    connect(this, &LayerWidget::finished, this, [this] { stopSheet(); });
    i18n::onLanguageChanged(this, [this] { retranslate(); });
    // Comes last because it writes to the status line and the progress line that buildUi()
    // creates.
    startSheet();
}

ScenePreviewDialog::~ScenePreviewDialog()
{
    stopSheet();
}

ScenePreviewDialog::Geometry ScenePreviewDialog::geometryFor(int count)
{
    // A count of 0 would give no rows and a minimum grid height of -8.
    count = std::max(1, count);
    Geometry g;
    g.columns = count <= 16 ? 4 : 6;
    g.cellWidth = count <= 16 ? 208 : 148;
    g.cellHeight = g.cellWidth * 9 / 16;
    // Rounds up so that a partly filled last row counts: 24 scenes in 6 columns give (24 + 5) / 6
    // = 4 rows.
    g.rows = (count + g.columns - 1) / g.columns;
    g.gridWidth = (g.cellWidth + 8) * g.columns - 8;
    // The gap after the last row is taken off again. 8 scenes make 2 rows of 117 px, so (117 + 8)
    // * 2 - 8 = 242; 36 scenes make 6 rows of 83 px, so 538, just under the limit.
    g.minGridHeight = std::min((g.cellHeight + 8) * g.rows - 8, kMaxGridHeight);
    // Equals the grid width plus the body's 20 px margins on both sides: for 4 columns, 856 + 40 =
    // 896.
    g.dialogWidth = (g.cellWidth + 8) * g.columns + 32;
    return g;
}

QString ScenePreviewDialog::timeLabel(qint64 p)
{
    // Whole units are cut off, not rounded: 3725000 ms gives 1 hour, (3725 - 3600) / 60 = 2
    // minutes and 3725 - 62 * 60 = 5 seconds, shown as 01:02:05.
    const qint64 hours = p / 3600000;
    const qint64 minutes = (p / 1000 - hours * 3600) / 60;
    const qint64 seconds = p / 1000 - (p / 60000) * 60;
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    return QStringLiteral("%1:%2:%3").arg(two(hours), two(minutes), two(seconds));
}

void ScenePreviewDialog::buildUi()
{
    const Geometry g = geometryFor(m_count);
    setMinimumWidth(g.dialogWidth);
    setMaximumWidth(g.dialogWidth);

    const DialogFrame frame = buildDialogFrame(this, QStringLiteral(":/icons/clapperboard.svg"));
    QVBoxLayout *outer = frame.column;
    m_header = frame.header;
    connect(m_header, &DialogHeader::closeRequested, this, &LayerWidget::reject);
    m_dragHandle = m_header;

    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(12);

    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(8);
    m_status = new Text(m_title, Text::BodySmall, Text::Muted, body);
    m_status->setObjectName(QStringLiteral("scenePreviewStatus"));
    // The title comes from outside, so markup in it must show as typed.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(false);
    m_progress = new MarqueeLine(body);
    m_progress->setObjectName(QStringLiteral("scenePreviewProgress"));
    m_progress->setFixedSize(120, 3);
    m_progress->setAttribute(Qt::WA_TranslucentBackground);
    top->addWidget(m_status, 0, Qt::AlignVCenter);
    top->addStretch(1);
    top->addWidget(m_progress, 0, Qt::AlignVCenter);
    layout->addLayout(top);

    m_scroll = new QScrollArea(body);
    m_scroll->setObjectName(QStringLiteral("scenePreviewScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->setAutoFillBackground(false);
    // Opaque in the card's colour: a see-through grid left its area transparent
    // in the window's image, and the player's video surface showed in the gaps.
    auto *grid = new QWidget;
    grid->setAutoFillBackground(true);
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(8);
    for (int i = 0; i < m_count; ++i) {
        auto *cell = new SceneCell(grid);
        cell->setFixedSize(g.cellWidth, g.cellHeight);
        cell->setPlayCallback([this](qint64 positionMs) {
            // Stored before done(), so the position is already there when anyone reacts to the end
            // of the dialog.
            m_chosenMs = positionMs;
            done(1);
        });
        // Cells fill row by row: in 4 columns, index 9 lands in row 2, column 1, counted from 0.
        // m_cells keeps the same order, which is how the worker's index finds its cell.
        gridLayout->addWidget(cell, i / g.columns, i % g.columns);
        m_cells.append(cell);
    }
    m_scroll->setWidget(grid);
    m_scroll->setFixedWidth(g.gridWidth);
    m_scroll->setMinimumHeight(g.minGridHeight);
    m_scroll->setMaximumHeight(kMaxGridHeight);
    layout->addWidget(m_scroll, 0, Qt::AlignHCenter);

    outer->addWidget(body, 1);
    // Needs the header and the status line, so it runs once both exist.
    retranslate();
}

void ScenePreviewDialog::retranslate()
{
    m_header->setTitle(tr("Scene preview"));
    updateStatus();
}

QString ScenePreviewDialog::shownAddress() const
{
    return logger::redactUrl(QUrl(m_address));
}

void ScenePreviewDialog::startSheet()
{
    // Has no parent on purpose: the thread may outlive the dialog, and destroying a QThread that
    // still runs aborts the program.
    auto *thread = new QThread;
    auto *worker = new media::SceneSheetWorker(m_address, m_count, kFrameWidth);
    // After the move, run() is called in the new thread when started fires, so decoding does not
    // block the window.
    worker->moveToThread(thread);
    m_thread = thread;
    m_worker = worker;

    connect(thread, &QThread::started, worker, &media::SceneSheetWorker::run);
    // The dialog as receiver: once it is gone, late frames go nowhere.
    connect(worker, &media::SceneSheetWorker::frameReady, this, &ScenePreviewDialog::onFrameReady,
            Qt::QueuedConnection);
    connect(worker, &media::SceneSheetWorker::frameFailed, this, &ScenePreviewDialog::onFrameFailed,
            Qt::QueuedConnection);
    connect(worker, &media::SceneSheetWorker::finished, this, &ScenePreviewDialog::onFinished, Qt::QueuedConnection);
    // The thread object itself lives in the dialog's thread, so this quit waits in that thread's
    // queue. It cannot get through while stopSheet() blocks there, which is why stopSheet() calls
    // quit() itself.
    connect(worker, &media::SceneSheetWorker::finished, thread, &QThread::quit);
    // Qt still handles deferred deletes as a thread ends, so the worker is deleted although its
    // event loop has stopped.
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("scene preview start count=%1 url=%2").arg(m_count).arg(shownAddress());
    updateStatus();
    m_progress->show();
    m_progress->start();
    thread->start(QThread::InheritPriority);
}

void ScenePreviewDialog::stopSheet()
{
    // Cancelling comes before the wait: quit() only ends the event loop and does not interrupt a
    // run() in progress. Both pointers are QPointers and turn null once their objects are deleted,
    // so a second call finds nothing to do.
    if (m_worker)
        m_worker->cancel();
    if (m_thread && m_thread->isRunning()) {
        m_thread->quit();
        if (!m_thread->wait(kStopWaitMs))
            qCWarning(logger::lcPlayer()).noquote()
                << QStringLiteral("scene preview still running after close url=%1").arg(shownAddress());
    }
}

void ScenePreviewDialog::onFrameReady(int index, qlonglong positionMs, const QImage &image)
{
    // An index outside the grid skips the cell, but the counters still move on.
    if (index >= 0 && index < m_count)
        m_cells.at(index)->setFrame(image, positionMs, timeLabel(positionMs));
    ++m_handled;
    ++m_captured;
    updateStatus();
}

void ScenePreviewDialog::onFrameFailed(int index, qlonglong positionMs)
{
    if (index >= 0 && index < m_count)
        m_cells.at(index)->setFailed(positionMs, timeLabel(positionMs));
    ++m_handled;
    updateStatus();
}

void ScenePreviewDialog::onFinished(int okCount, int total)
{
    qCInfo(logger::lcPlayer()).noquote()
        << QStringLiteral("scene preview finished ok=%1 total=%2").arg(okCount).arg(total);
    // The worker's total replaces the running count at the end.
    m_handled = total;
    m_progress->stop();
    m_progress->hide();
    updateStatus();
}

void ScenePreviewDialog::updateStatus()
{
    // With 8 scenes, 3 handled ones read "Capturing 3 / 8". Once 8 are handled, a single captured
    // frame is enough to show the title; with none the failure text appears.
    if (m_handled < m_count)
        m_status->setText(tr("Capturing %1 / %2").arg(m_handled).arg(m_count));
    else if (m_captured > 0)
        m_status->setText(m_title);
    else
        m_status->setText(tr("Could not load a preview for this title."));
}

} // namespace ovui
