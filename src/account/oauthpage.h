#pragma once

#include <QByteArray>
#include <QString>

// The styled page a browser sign-in answers the browser with, as UTF-8. The
// texts are inserted as given (they are this program's own, never the
// caller's input); tone is a CSS colour for the page's glow.
[[nodiscard]] QByteArray renderOAuthPage(const QString &title, const QString &heading, const QString &message,
                                         const QString &tone);
