#pragma once

#include "ovui/kit/slideoverdrawer.h"
#include "storage/records.h"

namespace storage {
class PlaylistDb;
}

namespace ovui {

// The programme guide of a channel, sliding over the window. A stand-in with
// the calls the browser and the live pane make.
class EpgGuideDrawer : public SlideOverDrawer {
    Q_OBJECT
public:
    explicit EpgGuideDrawer(QWidget *parent = nullptr);

    void setDatabase(storage::PlaylistDb *db) { m_db = db; }
    [[nodiscard]] storage::PlaylistDb *database() const { return m_db; }
    void setShiftHours(int hours) { m_shiftHours = hours; }
    [[nodiscard]] int shiftHours() const { return m_shiftHours; }

signals:
    void catchupRequested(storage::ContentRow channel, qlonglong startUtc);

private:
    storage::PlaylistDb *m_db = nullptr; // not owned
    int m_shiftHours = 0;
};

} // namespace ovui
