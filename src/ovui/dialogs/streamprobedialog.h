#pragma once

#include "ovui/kit/layer.h"

#include <QPointer>
#include <QString>
#include <QThread>

class QPlainTextEdit;


namespace media {
class StreamInfoWorker;
}

namespace ovui {

class Button;
class DialogHeader;
class Text;

// "Stream info": probes a stream address on a thread of its own and shows the
// media back end's report, with every address in it redacted (users paste it
// into forums). Callers present it with exec() and delete it afterwards.
//
// Closing cancels the probe and waits for its thread at most kStopWaitMs: the
// cancel flag does not reach every blocking open (a hanging name lookup), and
// the window must not freeze on it. A thread that outlives the wait deletes
// itself and its worker when it ends; its late report reaches nobody.
class StreamProbeDialog : public LayerWidget {
    Q_OBJECT
public:
    static constexpr int kStopWaitMs = 2000;

    StreamProbeDialog(const QString &address, const QString &name, QWidget *owner = nullptr);
    ~StreamProbeDialog() override;

    [[nodiscard]] bool closesOnOutsideClick() const override { return true; }

    // The redacted report, empty until one arrived.
    [[nodiscard]] QString report() const { return m_report; }
    [[nodiscard]] QThread *probeThread() const { return m_thread; }

private:
    void buildUi();
    void restyleReport();
    void startProbe();
    void stopProbe();
    void onReady(const QString &report, bool ok);
    void copyReport();
    void retranslate();

    const QString m_address;
    const QString m_name;
    QString m_report;
    bool m_failed = false;

    DialogHeader *m_header = nullptr;
    Text *m_status = nullptr;
    QPlainTextEdit *m_reportBox = nullptr;
    Button *m_close = nullptr;
    Button *m_copy = nullptr;

    QPointer<QThread> m_thread;
    QPointer<media::StreamInfoWorker> m_worker;
};

} // namespace ovui
