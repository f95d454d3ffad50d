#include "ovui/dialogs/logsdialog.h"

#include "ovui/kit/button.h"
#include "ovui/kit/text.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace ovui {

namespace {

QPointer<LogsDialog> &current()
{
    static QPointer<LogsDialog> window;
    return window;
}

} // namespace

LogsDialog::LogsDialog(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("LogsDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Logs"));
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->addWidget(new Text(tr("Logs"), Text::TitleLarge, this));
    root->addStretch();
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *close = new Button(tr("Close"), Button::Outlined, Button::Small, this);
    close->setObjectName(QStringLiteral("LogsDialogClose"));
    row->addWidget(close);
    root->addLayout(row);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
}

LogsDialog *LogsDialog::openWindow() { return current(); }

void LogsDialog::showLogsWindow()
{
    if (LogsDialog *open = current()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto *window = new LogsDialog;
    current() = window;
    if (QWidget *active = QApplication::activeWindow()) {
        const QRect area = active->frameGeometry();
        window->resize(area.width() * 9 / 10, area.height() * 9 / 10);
        window->move(area.center() - window->rect().center());
    } else {
        window->resize(960, 640);
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace ovui
