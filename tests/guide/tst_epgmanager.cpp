#include "guide/epgmanager.h"
#include "guidefixture.h"
#include "settings/playlistsettings.h"
#include "support/httptestserver.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

using guide::EpgManager;
using orvanto::test::HttpResponse;
using iptv::playlist_settings::EpgSettings;

namespace {

const QString kId = QStringLiteral("guidemgr");

struct Spies {
    explicit Spies(EpgManager &m)
        : started(&m, &EpgManager::started),
          completed(&m, &EpgManager::completed),
          failed(&m, &EpgManager::failed),
          canceled(&m, &EpgManager::canceled),
          ticks(&m, &EpgManager::periodicTick)
    {
    }
    QSignalSpy started, completed, failed, canceled, ticks;
};

} // namespace

class TestEpgManager : public QObject, private orvanto::test::GuideFixture {
    Q_OBJECT

    ApiClient::Playlist panelPlaylist() const
    {
        ApiClient::Playlist p;
        p.id = 1;
        p.publicId = kId;
        p.name = QStringLiteral("Local panel");
        p.url = m_panel->playlistUrl();
        p.apiSupport = true;
        return p;
    }

    void saveSettings(const std::function<void(EpgSettings &)> &change)
    {
        EpgSettings s = iptv::playlist_settings::loadEpg(kId);
        change(s);
        iptv::playlist_settings::saveEpg(kId, s);
    }

    // A manager with the schedule shortened for tests.
    std::unique_ptr<EpgManager> makeManager(int firstMs = 50, int periodMs = 60000)
    {
        auto m = std::make_unique<EpgManager>();
        m->setTimings(firstMs, periodMs);
        return m;
    }

private slots:
    void initTestCase() { setUpGuide(); }
    void cleanupTestCase() { tearDownGuide(); }
    void init()
    {
        openFreshStore(kId);
        iptv::playlist_settings::removeEpg(kId);
    }

    void sources_data()
    {
        QTest::addColumn<bool>("api");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("signature");
        const QString panel = QStringLiteral("http://u:p@panel.example:8080/get.php?username=al%2Bice&password=p%26w&type=m3u#f");
        QTest::newRow("internal") << true << panel << "internal" << "" << int(EpgManager::SourceKind::Internal)
                                  << "http://u:p@panel.example:8080/xmltv.php?username=al%2Bice&password=p%26w#f"
                                  << "internal|";
        QTest::newRow("internal without credentials")
            << true << "http://panel.example/get.php?username=al" << "internal" << ""
            << int(EpgManager::SourceKind::Internal) << "" << "internal|";
        QTest::newRow("external") << true << panel << "external" << "https://guide.example/a.xml.gz"
                                  << int(EpgManager::SourceKind::External) << "https://guide.example/a.xml.gz"
                                  << "external|https://guide.example/a.xml.gz";
        QTest::newRow("no api, says internal, custom url")
            << false << panel << "internal" << "https://guide.example/x.xml" << int(EpgManager::SourceKind::External)
            << "https://guide.example/x.xml" << "external|https://guide.example/x.xml";
        QTest::newRow("external without url") << true << panel << "external" << "" << int(EpgManager::SourceKind::None)
                                              << "" << "none|";
        QTest::newRow("empty source follows api") << true << panel << "" << "" << int(EpgManager::SourceKind::Internal)
                                                  << "http://u:p@panel.example:8080/xmltv.php?username=al%2Bice&password=p%26w#f"
                                                  << "internal|";
    }

    void sources()
    {
        QFETCH(bool, api);
        QFETCH(QString, address);
        QFETCH(QString, source);
        QFETCH(QString, custom);
        QFETCH(int, kind);
        QFETCH(QString, url);
        QFETCH(QString, signature);
        saveSettings([&](EpgSettings &s) {
            s.source = source;
            s.url = custom;
        });
        EpgManager m;
        ApiClient::Playlist p = panelPlaylist();
        p.apiSupport = api;
        p.url = address;
        m.attach(p, m_db->filePath());
        QCOMPARE(int(m.sourceKind()), kind);
        QCOMPARE(m.sourceUrl(), url);
        QCOMPARE(m.sourceSignature(), signature);
        QCOMPARE(m.hasSource(), !url.isEmpty());
        if (url.isEmpty()) {
            m.start();
            QVERIFY(!m.isWorkerRunning());
        }
    }

    // Attach seeds the missing keys; the account record's own guide fields are not used.
    void attachSeedsSettings()
    {
        EpgManager m;
        ApiClient::Playlist p = panelPlaylist();
        p.apiSupport = false;
        p.epgSource = QStringLiteral("internal");
        p.epgUrl = QStringLiteral("http://guide.example/from-account.xml");
        p.epgRefreshHours = 48;
        m.attach(p, m_db->filePath());
        QCOMPARE(m.settings().source, QStringLiteral("external"));
        QCOMPARE(m.settings().refreshHours, 6);
        QVERIFY(m.settings().url.isEmpty());
        QCOMPARE(iptv::playlist_settings::loadEpg(kId).source, QStringLiteral("external"));
        QVERIFY(!m.isWorkerRunning());
    }

    // The first check after start downloads the guide; a second start adds
    // nothing; detach joins the thread.
    void startDownloadsOnce()
    {
        auto m = makeManager();
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QVERIFY(m->isWorkerRunning());
        m->start(); // no second worker, no second first check
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);
        QCOMPARE(spies.completed.at(0).at(0).toBool(), true);
        QCOMPARE(spies.started.size(), 1);
        QVERIFY(!m->isInFlight());
        QCOMPARE(m_db->epgProgrammeCount(), 60);
        QCOMPARE(m_panel->server().requestsTo(QStringLiteral("/xmltv.php")).size(), 1);
        m->detach();
        QVERIFY(!m->isWorkerRunning());
        QVERIFY(!m->isAttached());
    }

    void disabledThenEnabled()
    {
        saveSettings([](EpgSettings &s) { s.enabled = false; });
        auto m = makeManager();
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QVERIFY(!m->isWorkerRunning());
        m->refreshNow();
        QVERIFY(!m->isWorkerRunning());

        saveSettings([](EpgSettings &s) { s.enabled = true; });
        m->reloadSettings();
        QVERIFY(m->isWorkerRunning());
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);

        saveSettings([](EpgSettings &s) { s.enabled = false; });
        m->reloadSettings();
        QVERIFY(!m->isWorkerRunning());
    }

    // Only the freshness window changed: the worker keeps running. A new
    // custom url recycles it and checks at once, without the first delay.
    void settingsChanges()
    {
        auto m = makeManager(3600 * 1000);
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QVERIFY(m->isWorkerRunning());
        saveSettings([](EpgSettings &s) { s.refreshHours = 12; });
        m->reloadSettings();
        QVERIFY(m->isWorkerRunning());
        QCOMPARE(m->settings().refreshHours, 12);
        QCOMPARE(spies.started.size(), 0);

        saveSettings([this](EpgSettings &s) {
            s.source = QStringLiteral("external");
            s.url = guideUrl();
        });
        m->reloadSettings();
        QVERIFY(m->isWorkerRunning());
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);
        QCOMPARE(m_db->getMeta(QStringLiteral("epg_source_signature")), QStringLiteral("external|") + guideUrl());
    }

    // While the first validation is pending, a manual refresh runs at once
    // (and the pending one is dropped); during a download refreshes and
    // periodic checks are ignored, but each tick is still announced.
    void refreshAndTicks()
    {
        m_panel->setResponse(QStringLiteral("xmltv.php"),
                             HttpResponse::ok(guideDocument(), "application/xml").withDrip(256, 50));
        auto m = makeManager(3600 * 1000, 100);
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        m->refreshNow();
        QTRY_COMPARE(spies.started.size(), 1);
        QVERIFY(m->isInFlight());
        m->refreshNow();
        QTRY_VERIFY_WITH_TIMEOUT(spies.ticks.size() >= 2, 5000);
        QVERIFY(m->isInFlight());
        QCOMPARE(m_panel->server().requestsTo(QStringLiteral("/xmltv.php")).size(), 1);
        // The 100 ms periodic check may start a new fetch as soon as the
        // cancel is through, so the status is read when the cancel arrives.
        QString statusAtCancel;
        connect(m.get(), &EpgManager::canceled, this,
                [&] { statusAtCancel = m_db->getMeta(QStringLiteral("epg_status")); });
        m->cancel();
        QTRY_COMPARE_WITH_TIMEOUT(spies.canceled.size(), 1, 5000);
        QCOMPARE(statusAtCancel, QStringLiteral("none"));
    }

    // Detach during a download returns only after the worker thread ended;
    // the stored guide and its status survive.
    void detachDuringDownload()
    {
        auto m = makeManager();
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);

        m_panel->setResponse(QStringLiteral("xmltv.php"),
                             HttpResponse::ok(guideDocument(), "application/xml").withDrip(256, 50));
        m->refreshNow(); // HEAD sees the same size: completes unchanged
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 2, 10000);
        QCOMPARE(spies.started.size(), 1);
        m_db->setMeta(QStringLiteral("epg_content_length"), QStringLiteral("1"));
        m->refreshNow(); // now the sizes differ: a GET follows
        QTRY_COMPARE(spies.started.size(), 2);
        QVERIFY(m->isInFlight());
        m->detach();
        QVERIFY(!m->isWorkerRunning());
        QCOMPARE(spies.failed.size(), 0);
        QCOMPARE(spies.canceled.size(), 0);
        QCOMPARE(m_db->epgProgrammeCount(), 60);
        QCOMPARE(m_db->getMeta(QStringLiteral("epg_status")), QStringLiteral("complete"));
    }

    // A failing source reports the worker's text unchanged.
    void failureIsRepublished()
    {
        m_panel->setFault(QStringLiteral("xmltv.php"), orvanto::test::PanelFault::HtmlErrorPage);
        auto m = makeManager();
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.size(), 1, 10000);
        QVERIFY(spies.failed.at(0).at(0).toString().contains(QStringLiteral("could not be read")));
        QVERIFY(!m->isInFlight());
    }

    // A failing guide is fetched again after 1, 5, 15 and then every 60
    // minutes, not at every check; a success or a new source starts over.
    void failedGuideBacksOff()
    {
        orvanto::test::LogCapture log;
        m_panel->setFault(QStringLiteral("xmltv.php"), orvanto::test::PanelFault::HtmlErrorPage);
        qint64 now = 1767225600000;
        auto m = makeManager(50, 3600 * 1000);
        m->setClock([&] { return now; });
        Spies spies(*m);
        m->attach(panelPlaylist(), m_db->filePath());
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.size(), 1, 10000);
        m->setTimings(50, 20); // the periodic check from now on, held back or not
        const auto gets = [&] { return m_panel->server().requestsTo(QStringLiteral("/xmltv.php")).size(); };
        const auto held = [&] {
            qsizetype n = 0;
            for (const QString &line : log.messages("epg"))
                n += line.startsWith(QStringLiteral("retry held back")) ? 1 : 0;
            return n;
        };
        // Waits until the periodic check has declined a few times.
        const auto staysHeld = [&] {
            const qsizetype before = held();
            QTRY_VERIFY_WITH_TIMEOUT(held() >= before + 3, 10000);
        };
        const qsizetype firstGets = gets();
        for (const int minutes : {1, 5, 15, 60, 60}) {
            QCOMPARE(m->retryInSecs(), qint64(minutes) * 60);
            const qsizetype failures = spies.failed.size();
            now += qint64(minutes) * 60000 - 1000;
            staysHeld();
            QCOMPARE(spies.failed.size(), failures);
            QCOMPARE(m->retryInSecs(), qint64(1));
            now += 1000;
            QTRY_COMPARE_WITH_TIMEOUT(spies.failed.size(), failures + 1, 10000);
        }
        QCOMPARE(m->failuresInRow(), 6);
        QCOMPARE(gets(), firstGets * 6);

        // A manual refresh is never held back.
        m->refreshNow();
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.size(), 7, 10000);
        QCOMPARE(m->retryInSecs(), qint64(3600));

        // No more periodic checks from here on: each step below asks once.
        m->setTimings(50, 3600 * 1000);

        // A change of source starts over: the new address is tried at once,
        // and its first failure waits one minute.
        saveSettings([&](EpgSettings &s) {
            s.source = QStringLiteral("external");
            s.url = guideUrl();
        });
        m->reloadSettings();
        QTRY_COMPARE_WITH_TIMEOUT(spies.failed.size(), 8, 10000);
        QCOMPARE(m->failuresInRow(), 1);
        QCOMPARE(m->retryInSecs(), qint64(60));

        // So does a success.
        m_panel->clearOverrides();
        m->refreshNow();
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);
        QCOMPARE(m->failuresInRow(), 0);
        QCOMPARE(m->retryInSecs(), qint64(0));
    }

    // The kept on-air table answers like the store once a guide is stored.
    void onAirTable()
    {
        const QDateTime now = QDateTime::currentDateTimeUtc();
        m_panel->setGuideStart(now.addSecs(-2 * 3600));
        auto m = makeManager();
        Spies spies(*m);
        QSignalSpy changed(m.get(), &EpgManager::onAirChanged);
        m->attach(panelPlaylist(), m_db->filePath());
        QVERIFY(!m->currentProgrammesForAllChannels(now.toSecsSinceEpoch()));
        m->start();
        QTRY_COMPARE_WITH_TIMEOUT(spies.completed.size(), 1, 10000);
        QVERIFY(!changed.isEmpty());
        const qint64 t = QDateTime::currentSecsSinceEpoch();
        const auto kept = m->currentProgrammesForAllChannels(t);
        QVERIFY(kept);
        const auto stored = m_db->currentProgrammesForAllChannels(t);
        QCOMPARE(kept->size(), 10);
        QCOMPARE(kept->keys().size(), stored.keys().size());
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            QCOMPARE(kept->value(it.key()).title, it.value().title);
    }
};

QTEST_GUILESS_MAIN(TestEpgManager)
#include "tst_epgmanager.moc"
