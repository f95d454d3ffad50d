#pragma once

#include <QHash>
#include <QObject>
#include <QString>

namespace player {

// Per-stream audio and subtitle delays for the rest of the run; never written
// to the settings file. GUI thread only.
class TrackDelayStore : public QObject {
    Q_OBJECT
public:
    struct Delays {
        int audioDelayMs = 0;    // may be negative
        int subtitleDelayMs = 0;
    };

    static TrackDelayStore *instance();

    [[nodiscard]] int audioDelay(const QString &key) const;
    [[nodiscard]] int subtitleDelay(const QString &key) const;
    void setAudioDelay(const QString &key, int ms);
    void setSubtitleDelay(const QString &key, int ms);
    void remove(const QString &key);
    // Every entry at once, without changed().
    void clear() { m_delays.clear(); }

signals:
    void changed(QString key);

private:
    TrackDelayStore() = default;
    void setDelay(const QString &key, int Delays::*field, int ms);

    QHash<QString, Delays> m_delays;
};

} // namespace player
