#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ovui {

// One programme of the strip; times are UTC epoch seconds, stop 0: no stop.
struct NowNextEntry {
    bool valid = false;
    QString title;
    qint64 startUtc = 0;
    qint64 stopUtc = 0;
};

// The two lines under the inline player: the programme on air with its
// progress, and the next one with its start. The live pane hands it both.
class EpgNowNextStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFullHeight = 54;

    explicit EpgNowNextStrip(QWidget *parent = nullptr);

    void setProgrammes(const NowNextEntry &now, const NowNextEntry &next);
    void clear();
    // Guide times are shown shifted like every other guide time of the playlist.
    void setTimeShift(int shiftHours, int tzOffsetMinutes);
    // UTC seconds for the progress; tests fix it.
    void setClock(std::function<qint64()> nowUtc) { m_nowUtc = std::move(nowUtc); }

    [[nodiscard]] const NowNextEntry &now() const { return m_now; }
    [[nodiscard]] const NowNextEntry &next() const { return m_next; }
    [[nodiscard]] QString nextLine() const; // the second line's text after the label
    [[nodiscard]] static int fullHeight() { return kFullHeight; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    NowNextEntry m_now;
    NowNextEntry m_next;
    QString m_nextLabel;
    int m_shiftHours = 0;
    int m_tzOffsetMinutes;
    std::function<qint64()> m_nowUtc;
};

} // namespace ovui
