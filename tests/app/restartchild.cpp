// Calls app::restartApplication; the copy it spawns records how it was started.
#include "app/restart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString marker = qEnvironmentVariable("ORVANTO_RESTART_MARKER");
    // An argument marks the spawned copy; the first process is started with none.
    if (QCoreApplication::arguments().size() > 1) {
        QFile f(marker + ".tmp");
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        // The temporary stream flushes when this statement ends, so the text is in the file before
        // close().
        QTextStream(&f) << QCoreApplication::arguments().mid(1).join(' ') << '\n' << QDir::currentPath() << '\n';
        f.close();
        // Renaming last means the marker never appears half written.
        return f.rename(marker) ? 0 : 1;
    }
    qint64 pid = 0;
    const bool ok = app::restartApplication(&pid);
    std::printf("%d %lld\n", ok ? 1 : 0, static_cast<long long>(pid));
    return ok ? 0 : 1;
}
