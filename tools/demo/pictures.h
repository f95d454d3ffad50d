#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>

// The demo panel's pictures: channel logos, posters, backdrops, season covers
// and episode stills, each a gradient with its title and number, at the sizes
// real panels send. Drawn once per address and kept. Any thread.
class DemoPictures {
public:
    // path: "/images/<kind>/<id>.png". Empty for a kind it does not know.
    [[nodiscard]] QByteArray picture(const QString &path);
    // Draws the pictures of these paths ahead of their first request, until stop is set.
    void drawAll(const QStringList &paths, const std::atomic<bool> &stop);

private:
    QMutex m_lock;
    QHash<QString, QByteArray> m_drawn;
};
