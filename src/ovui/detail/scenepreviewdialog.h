#pragma once

#include "ovui/kit/layer.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QThread>

class QScrollArea;

namespace media {
class SceneSheetWorker;
}

namespace ovui {

class DialogHeader;
class MarqueeLine;
class SceneCell;
class Text;

// "Scene preview": a grid of scene thumbnails of a movie decoded by the media
// back end's scene-sheet worker on a thread of its own. Clicking a captured
// scene accepts the dialog with its position (chosenPositionMs); closing it
// otherwise rejects. Callers present it with exec() and delete it afterwards.
//
// Every ending cancels the worker and waits for its thread at most
// kStopWaitMs: the cancel flag does not reach every blocking open (a hanging
// name lookup), and the window must not freeze on it. A thread that outlives
// the wait deletes itself and its worker when it ends; the dialog is the
// receiver of the frames, so nothing reaches it once it is gone.
class ScenePreviewDialog : public LayerWidget {
    Q_OBJECT
public:
    static constexpr int kStopWaitMs = 2000;
    static constexpr int kFrameWidth = 480;
    static constexpr int kMaxGridHeight = 540;

    // The grid for a number of scenes.
    struct Geometry {
        int columns = 0;
        int cellWidth = 0;
        int cellHeight = 0;
        int rows = 0;
        int gridWidth = 0;     // the scroll area's fixed width
        int minGridHeight = 0; // its minimum height (its maximum is kMaxGridHeight)
        int dialogWidth = 0;
    };

    // count below 1 reads as 1.
    ScenePreviewDialog(const QString &address, const QString &title, int count, QWidget *owner = nullptr);
    ~ScenePreviewDialog() override;

    [[nodiscard]] bool closesOnOutsideClick() const override { return true; }
    // -1 until a scene was clicked.
    [[nodiscard]] qint64 chosenPositionMs() const { return m_chosenMs; }

    [[nodiscard]] static Geometry geometryFor(int count);
    // "HH:MM:SS" of a position in milliseconds.
    [[nodiscard]] static QString timeLabel(qint64 positionMs);

    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] int handled() const { return m_handled; }
    [[nodiscard]] int captured() const { return m_captured; }
    [[nodiscard]] const QList<SceneCell *> &cells() const { return m_cells; }
    [[nodiscard]] QThread *sheetThread() const { return m_thread; }
    [[nodiscard]] Text *statusLine() const { return m_status; }
    [[nodiscard]] MarqueeLine *progressLine() const { return m_progress; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

private:
    void buildUi();
    void startSheet();
    void stopSheet();
    void onFrameReady(int index, qlonglong positionMs, const QImage &image);
    void onFrameFailed(int index, qlonglong positionMs);
    void onFinished(int okCount, int total);
    void updateStatus();
    void retranslate();
    [[nodiscard]] QString shownAddress() const;

    const QString m_address;
    const QString m_title;
    const int m_count;
    int m_handled = 0;
    int m_captured = 0;
    qint64 m_chosenMs = -1;

    DialogHeader *m_header = nullptr;
    Text *m_status = nullptr;
    MarqueeLine *m_progress = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<SceneCell *> m_cells;

    QPointer<QThread> m_thread;
    QPointer<media::SceneSheetWorker> m_worker;
};

} // namespace ovui
