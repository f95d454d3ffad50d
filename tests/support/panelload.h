#pragma once

#include "account/apiclient.h"
#include "app/playlistsession.h"
#include "support/localpanel.h"

#include <QSignalSpy>
#include <QString>

namespace orvanto::test {

// One real foreground load of the local panel (user "user", password "pass")
// into the store of that playlist, as the playlist page runs it, with short
// pauses. True when the session finished within the wait.
inline bool loadPanelIntoStore(const LocalPanel &panel, int playlistId, const QString &publicId,
                               const QString &name, int waitMs = 30000)
{
    app::PlaylistSession session(nullptr);
    app::PlaylistSession::Timings t;
    t.pauseMs = 5;
    t.importPauseMs = 0;
    session.setTimings(t);
    ApiClient::Playlist p;
    p.id = playlistId;
    p.publicId = publicId;
    p.name = name;
    p.url = panel.url(QStringLiteral("/player_api.php?username=user&password=pass")).toString();
    QSignalSpy finished(&session, &app::PlaylistSession::finished);
    session.open(p, true);
    const bool ok = finished.wait(waitMs);
    session.reset();
    return ok;
}

} // namespace orvanto::test
