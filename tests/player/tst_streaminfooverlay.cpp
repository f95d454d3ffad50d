#include "i18n/i18n.h"
#include "player/overlays/streaminfooverlay.h"
#include "cardsamples.h"
#include "support/shownaswritten.h"
#include "support/widgettestenv.h"
#include "theme/theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTest>

using player::StatsSnapshot;
using player::StreamInfoOverlay;
using player::StreamTracks;
using player::TrackInfo;

namespace {

// Counts the layout passes a widget is asked for.
class LayoutRequests : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::LayoutRequest)
            ++count;
        return false;
    }
};

using Rig = orvanto::test::CardRig<StreamInfoOverlay>;

} // namespace

class TestStreamInfoOverlay : public QObject {
    Q_OBJECT
    orvanto::test::WidgetTestEnv m_env;

private slots:
    void initTestCase()
    {
        m_env.resetSettings();
        theme::initialize();
    }

    void constructionAndSource()
    {
        Rig rig(QSize(1280, 720));
        QVERIFY(rig.card->isHidden());
        QCOMPARE(rig.card->streamType(), 4);
        for (int row = 1; row <= StreamInfoOverlay::kRowCount; ++row)
            QCOMPARE(rig.card->valueText(row), QString("-"));
        QCOMPARE(rig.card->badgeText(), QString("Idle"));
        QCOMPARE(rig.card->badgeColor(), QString("#D1D5DB"));

        rig.card->setSource(2, "  ", "   ");
        QCOMPARE(rig.card->valueText(1), QString("Series"));
        QCOMPARE(rig.card->valueText(2), QString("-"));
        QVERIFY(rig.card->valueToolTip(2).isEmpty());
        QCOMPARE(rig.card->findChild<QLineEdit *>("streamInfoAddress")->text(), QString("-"));

        const QString title = QString(" A very long title that does not fit in its cell at all, not even close ");
        rig.card->setSource(1, title, " http://host/movie/7.mkv ");
        QCOMPARE(rig.card->valueText(2), title.trimmed());
        QCOMPARE(rig.card->valueToolTip(2), title.trimmed());
        QCOMPARE(rig.card->sourceUrl(), QString("http://host/movie/7.mkv"));

        // A title from the stream that looks like markup shows as written.
        const QString marked = QString("<b>Live</b> <img src=\"http://x/p.png\"> News & <i>more</i>");
        rig.card->setSource(1, marked, "http://host/movie/8.mkv");
        QCOMPARE(rig.card->valueText(2), marked);
        QCOMPARE(orvanto::test::shownText(rig.card->valueToolTip(2)), marked);
    }

    void valuesFollowTheEngine()
    {
        Rig rig(QSize(1280, 720));
        rig.card->setSource(0, "News", "http://host/live/1.ts");
        rig.card->setTrackDetails(orvanto::test::sampleTracks());
        rig.card->setStats(orvanto::test::sampleStats());
        const QStringList shown = [&] {
            QStringList out;
            for (int row = 3; row <= 18; ++row)
                out << rig.card->valueText(row);
            return out;
        }();
        QCOMPARE(shown, (QStringList{"1920x1080", "16:9", "25 FPS", "H264 - MPEG-4 AVC (part 10) (avc1)",
                                     "MPEG AAC Audio (mp4a)", "Stereo", "48 kHz", "4.8 Mbps", "4.0 Mbps", "100%", "1",
                                     "250", "0", QString::fromUtf8("0 corr \u00b7 0 disc"), "v 251 / a 400", "3.0 MiB"}));

        // An invalid snapshot after a valid one: the statistics go back to "-".
        rig.card->setStats(StatsSnapshot());
        for (int row = 10; row <= 18; ++row)
            QCOMPARE(rig.card->valueText(row), QString("-"));
        QCOMPARE(rig.card->valueText(3), QString("1920x1080"));

        rig.card->resetValues();
        for (int row = 3; row <= 18; ++row)
            QCOMPARE(rig.card->valueText(row), QString("-"));
        QCOMPARE(rig.card->valueText(2), QString("News"));

        // After clearSource a language change brings nothing back.
        rig.card->setTrackDetails(orvanto::test::sampleTracks());
        rig.card->clearSource();
        i18n::setLanguage("en-US");
        QCOMPARE(rig.card->valueText(1), QString("-"));
        QCOMPARE(rig.card->valueText(2), QString("-"));
        QCOMPARE(rig.card->valueText(3), QString("-"));
    }

    void badge_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<float>("percent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        QTest::newRow("connecting") << 1 << 100.f << "Opening" << "#60A5FA";
        QTest::newRow("playing") << 2 << 100.f << "Playing" << "#57F287";
        QTest::newRow("paused") << 3 << 100.f << "Paused" << "#FACC15";
        QTest::newRow("buffering 99.6") << 4 << 99.6f << "Buffering 99%" << "#FB7185";
        QTest::newRow("buffering 42.5") << 4 << 42.5f << "Buffering 43%" << "#FB7185";
        QTest::newRow("buffering full") << 4 << 100.f << "Buffering" << "#FB7185";
        QTest::newRow("buffering negative") << 4 << -1.f << "Buffering" << "#FB7185";
        QTest::newRow("stopped") << 5 << 100.f << "Stopped" << "#D1D5DB";
        QTest::newRow("ended") << 6 << 100.f << "Ended" << "#D1D5DB";
        QTest::newRow("error") << 7 << 100.f << "Error" << "#F87171";
        QTest::newRow("unknown") << 42 << 100.f << "Idle" << "#D1D5DB";
    }
    void badge()
    {
        QFETCH(int, state);
        QFETCH(float, percent);
        Rig rig(QSize(1280, 720));
        rig.card->setPlaybackState(state);
        rig.card->setBufferPercent(percent);
        QTEST(rig.card->badgeText(), "text");
        QTEST(rig.card->badgeColor(), "colour");
    }

    void valuesStayInsideTheCard_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::newRow("large") << QSize(1280, 720);
        QTest::newRow("detail page player") << QSize(480, 270);
        QTest::newRow("picture in picture") << QSize(320, 180);
    }

    void valuesStayInsideTheCard()
    {
        QFETCH(QSize, area);
        Rig rig(area);
        rig.card->setSource(0, "News", "http://host/live/1.ts");
        rig.card->fitToArea(area);
        rig.card->open();
        QCoreApplication::processEvents();
        const auto *scroll = rig.card->findChild<QScrollArea *>();
        QVERIFY(scroll);
        const QWidget *viewport = scroll->viewport();
        const int end = viewport->mapTo(rig.card, QPoint(viewport->width(), 0)).x();
        // Every value cell ends inside the visible part, so a long value elides instead of being cut off.
        for (int row = 1; row <= StreamInfoOverlay::kRowCount; ++row) {
            const auto *value = rig.card->findChild<QWidget *>(QStringLiteral("streamInfoValue%1").arg(row));
            QVERIFY(value);
            const QRect inCard(value->mapTo(rig.card, QPoint(0, 0)), value->size());
            QVERIFY2(inCard.right() < end,
                     qPrintable(QStringLiteral("row %1 ends at %2, past %3").arg(row).arg(inCard.right()).arg(end)));
        }
    }

    void statisticsShowTheirValues_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("area");
        for (const char *language : {"en-US", "de-DE", "ru-RU"}) {
            // The live pane's player in a 1024 x 700 and a 1600 x 1000 window, and a full 1600 x 1000 window.
            QTest::addRow("%s small inline", language) << language << QSize(376, 211);
            QTest::addRow("%s inline", language) << language << QSize(880, 495);
            QTest::addRow("%s full window", language) << language << QSize(1600, 960);
        }
    }

    void statisticsShowTheirValues()
    {
        QFETCH(QString, language);
        QFETCH(QSize, area);
        i18n::setLanguage(language);
        const auto restore = qScopeGuard([] { i18n::setLanguage(QStringLiteral("en-US")); });
        Rig rig(area);
        rig.card->setSource(0, "News", "http://host/live/1.ts");
        rig.card->setTrackDetails(orvanto::test::sampleTracks());
        rig.card->setStats(orvanto::test::sampleStats());
        rig.card->fitToArea(area);
        rig.card->open();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.player));
        QCoreApplication::processEvents();
        // The statistics are short: each shows whole, none cut to "…".
        for (int row = 10; row <= StreamInfoOverlay::kRowCount; ++row) {
            const auto *value = rig.card->findChild<QLabel *>(QStringLiteral("streamInfoValue%1").arg(row));
            QVERIFY(value);
            const int text = value->fontMetrics().horizontalAdvance(value->text());
            QVERIFY2(value->width() >= text, qPrintable(QStringLiteral("row %1 \"%2\": %3 px of %4")
                                                            .arg(row)
                                                            .arg(value->text())
                                                            .arg(value->width())
                                                            .arg(text)));
        }
        if (area.width() < 1000) {
            const QString name = area.width() == 376 ? QStringLiteral("small") : QStringLiteral("inline");
            QVERIFY(!m_env.saveScreenshot(&rig.player, QStringLiteral("streaminfo-%1-%2").arg(name, language)).isEmpty());
        }
    }

    void sizing()
    {
        Rig rig(QSize(1280, 720));
        rig.card->setSource(0, "News", "http://host/live/1.ts");
        rig.card->fitToArea(QSize(1280, 720));
        QVERIFY(!rig.card->isExpanded());
        QCOMPARE(rig.card->size(), QSize(600, 320));

        rig.card->fitToArea(QSize(400, 300));
        QCOMPARE(rig.card->width(), 400);
        if (!rig.card->isExpanded())
            QCOMPARE(rig.card->height(), 294);

        // A small picture-in-picture window: the card covers the area, square.
        rig.card->fitToArea(QSize(320, 180));
        QVERIFY(rig.card->isExpanded());
        QCOMPARE(rig.card->size(), QSize(320, 180));
        const QImage shot = rig.card->grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0).alpha(), 224); // no rounded corner

        rig.card->fitToArea(QSize(1280, 720));
        QVERIFY(!rig.card->isExpanded());

        // Full screen scale.
        rig.card->setUiScale(1.1);
        rig.card->fitToArea(QSize(1920, 1080));
        QVERIFY(!rig.card->isExpanded());
        QCOMPARE(rig.card->size(), QSize(660, 352));
    }

    void statsEverySecondKeepTheCardsLayout()
    {
        Rig rig(QSize(1280, 720));
        rig.card->setSource(0, "News", "http://host/live/1.ts");
        rig.card->setTrackDetails(orvanto::test::sampleTracks());
        rig.card->setStats(orvanto::test::sampleStats());
        rig.card->fitToArea(QSize(1280, 720));
        rig.card->open();
        QCoreApplication::processEvents();
        LayoutRequests requests;
        rig.card->installEventFilter(&requests);
        StatsSnapshot next = orvanto::test::sampleStats();
        for (int i = 0; i < 5; ++i) {
            next.displayedPictures += 25;
            next.decodedVideo += 25;
            next.readBytes += 100000;
            rig.card->setStats(next);
            QCoreApplication::processEvents();
        }
        QCOMPARE(requests.count, 0);
        QCOMPARE(rig.card->valueText(14), QString("375"));
    }

    void addressMaskedButCopiedWhole()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        if (!clipboard)
            QSKIP("no clipboard");
        Rig rig(QSize(1280, 720));
        const QString url = "http://panel.example:8080/live/bob/s3cret/42.ts?username=bob&password=s3cret";
        rig.card->setSource(0, "News", url);
        auto *line = rig.card->findChild<QLineEdit *>("streamInfoAddress");
        QVERIFY(!line->text().contains("s3cret"));
        QVERIFY(line->text().contains(QChar(0x25CF)));
        QCOMPARE(line->cursorPosition(), 0);

        line->selectAll();
        line->copy();
        QCOMPARE(clipboard->text(), url);

        // A part without a masked value is copied as it is.
        line->setSelection(0, 11);
        line->copy();
        QCOMPARE(clipboard->text(), QString("http://pane"));
    }
};

QTEST_MAIN(TestStreamInfoOverlay)
#include "tst_streaminfooverlay.moc"
