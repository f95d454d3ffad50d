/*
 * Keeps both delays of a stream under one key. Lookups of an unknown key return 0 without adding
 * an entry, and both setters share setDelay().
 */
#include "player/engines/trackdelaystore.h"

namespace player {

TrackDelayStore *TrackDelayStore::instance()
{
    static TrackDelayStore store;
    return &store;
}

int TrackDelayStore::audioDelay(const QString &key) const
{
    const auto it = m_delays.constFind(key);
    return it == m_delays.cend() ? 0 : it->audioDelayMs;
}

int TrackDelayStore::subtitleDelay(const QString &key) const
{
    const auto it = m_delays.constFind(key);
    return it == m_delays.cend() ? 0 : it->subtitleDelayMs;
}

void TrackDelayStore::setAudioDelay(const QString &key, int ms)
{
    setDelay(key, &Delays::audioDelayMs, ms);
}

void TrackDelayStore::setSubtitleDelay(const QString &key, int ms)
{
    setDelay(key, &Delays::subtitleDelayMs, ms);
}

void TrackDelayStore::setDelay(const QString &key, int Delays::*field, int ms)
{
    if (key.isEmpty())
        return;
    Delays &d = m_delays[key]; // a missing entry is made even when nothing changes
    // Setting 0 on a new key stops here without a signal, yet the entry now exists, so a later
    // remove() does emit changed().
    if (d.*field == ms)
        return;
    d.*field = ms;
    // Emitted last: a slot may alter the hash, after which d could dangle.
    emit changed(key);
}

void TrackDelayStore::remove(const QString &key)
{
    if (m_delays.remove(key) > 0)
        emit changed(key);
}

} // namespace player
