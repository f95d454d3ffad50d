#include "app/crashhandler.h"
#include "app/ffmpegselftest.h"
#include "app/singleinstance.h"
#include "app/singletonserver.h"
#include "guide/epgworker.h"
#include "i18n/i18n.h"
#include "logger/logger.h"
#include "main/earlylog.h"
#include "ovui/dialogs/logsdialog.h"
#include "ovui/kit/readingside.h"
#include "ovui/kit/textinputmenu.h"
#include "platform/firewall.h"
#include "platform/identity.h"
#include "platform/privatefiles.h"
#include "platform/termination.h"
#include "platform/webview/kit.h"
#include "player/overlays/playererroroverlay.h"
#include "product/product.h"
#include "settings/keys/ui.h"
#include "settings/settingsfile.h"
#include "shell/appwindow.h"
#include "storage/playlistdb.h"
#include "theme/theme.h"
#include "theme/typography.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>
#include <QThreadPool>

#include <clocale>
#include <memory>
#include <optional>

namespace {

constexpr int kReleaseAttempts = 40;

void forceCNumericLocale()
{
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

} // namespace

int main(int argc, char *argv[])
{
    app::installCrashHandler();

    int helperExit = 0;
    if (platform::runFirewallHelperMode(argc, argv, &helperExit))
        return helperExit;

    platform::applyDefaultWindowingPlatform();
    webview::kit::prepareApplication();
    forceCNumericLocale();

    QApplication application(argc, argv);
    // Qt takes the user's locale for every category while building the application
    // object; numbers must still read and print with a dot.
    forceCNumericLocale();
    QApplication::setOrganizationName(QLatin1String(product::kOrganization));
    QApplication::setOrganizationDomain(QLatin1String(product::kDomain));
    QApplication::setApplicationName(QLatin1String(product::kName));
    QApplication::setApplicationVersion(QLatin1String(product::kVersion));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/logos/app-icon.png")));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    // It holds playlist addresses: for the user only, before anything writes it.
    iptv::makeSettingsFilePrivate();
    // Catalogues, keys, history and reports live below it.
    platform::makePrivateFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    platform::setApplicationIdentity(QLatin1String(product::kDesktopIdentity));

    // Opening the log file rewrites it: a second start or a restart must not do that
    // while the running instance still writes to it, so the file opens only once the
    // single instance is settled.
    app::EarlyLog earlyLog;
    qCInfo(logger::lcSystem()).noquote() << "starting";

    if (qEnvironmentVariableIsSet("ORVANTO_FFMPEG_SELFTEST")) {
        // Runs beside a running instance too: its log file is left alone, the report says it all.
        earlyLog.discard();
        app::runFfmpegSelfTest();
        logger::shutdown();
        return 0;
    }

    const bool restarting = QApplication::arguments().contains(QStringLiteral("--restart"));
    const bool singleInstance = app::singleInstanceEnabled();

    // Until the server below listens, a start at the same moment would find no
    // instance either and both would stay up.
    std::optional<app::SingletonStartLock> startLock;
    if (singleInstance)
        startLock.emplace();

    if (restarting) {
        qCInfo(logger::lcSystem()).noquote() << "restart waiting for singleton release";
        app::waitForSingletonRelease(kReleaseAttempts);
    } else if (singleInstance && app::forwardToRunningInstance()) {
        earlyLog.discard();
        return 0;
    }
    earlyLog.openLogFile();

    theme::initialize();
    i18n::installEnglishPlurals();
    i18n::setLanguage(QSettings().value(QLatin1String(settings::ui::kLanguage), i18n::systemLanguage()).toString());
    typography::initialize();
    ovui::installTextContextMenus();
    ovui::keepScreensLeftToRight();
    // The player's error card sits below the dialogs; its "Details" link reaches the logs through this.
    player::setShowLogsHook([] { ovui::LogsDialog::showLogsWindow(); });

    // Guide downloads a killed run left beside the playlist files take up
    // to gigabytes; only this instance can be downloading now.
    if (singleInstance) {
        QThreadPool::globalInstance()->start([folder = storage::PlaylistDb::playlistsFolder()] {
            guide::EpgWorker::removeLeftoverDownloads(folder);
        });
    }

    auto window = std::make_unique<AppWindow>();
    if (singleInstance)
        app::startSingletonServer(window.get(), [w = window.get()] { w->bringToFront(); });
    startLock.reset();

    // The end of the session quits through the normal shutdown below, unasked.
    platform::onTerminationRequest(window.get(), [w = window.get()] { w->quitOnSystemRequest(); });

    window->show();
    qCInfo(logger::lcSystem()).noquote() << "ready";
    const int code = QApplication::exec();

    qCInfo(logger::lcSystem()).noquote() << "shutting down";
    logger::shutdown();
    window.reset();
    return code;
}
