// A movie of the local panel played through the page on real libVLC 3: it
// plays, saves its position after a seek and one tick, and resumes there
// when it is opened again.
#include "detailfixture.h"

#include "ovui/detail/detailcontentpanel.h"
#include "platform/vlcpaths.h"
#include "player/overlays/resumeoverlay.h"
#include "player/player.h"
#include "player/playercontrolbar.h"
#include "support/dummyaudio.h"

using namespace Qt::StringLiterals;
using namespace orvanto::test;

class TstDetailVlc : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsSavesAndResumes();

private:
    DetailFixture m_f;
};

void TstDetailVlc::initTestCase()
{
    if (platform::systemVlcDir().isEmpty())
        QSKIP("no system libVLC");
    if (!QFile::exists(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4")))
        QSKIP("no clips (ffmpeg missing or the fixture did not run)");
    QVERIFY(m_f.start());
    m_f.panel->setMediaFiles(QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/live.ts"),
                             QStringLiteral(ORVANTO_TEST_CLIPS_DIR "/movie.mp4"));
}

void TstDetailVlc::cleanupTestCase()
{
    m_f.stop();
}

void TstDetailVlc::playsSavesAndResumes()
{
    m_f.makePage();
    useDummyAudioOutput(); // after the settings were reset, before the engine starts
    storage::PlaylistDb *db = m_f.store();
    db->clearAllWatchProgress();
    const storage::ContentRow row = m_f.movieRow(1); // an .mp4 address
    m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    player::Player *p = m_f.page->player();
    emit p->playRequested();
    QTRY_COMPARE_WITH_TIMEOUT(p->state(), player::Player::Playing, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(p->duration() > 80, 10000);

    // Short positions are never saved.
    QMetaObject::invokeMethod(m_f.page->progressTimer(), "timeout");
    QVERIFY(!db->watchProgress(u"movie"_s, 1).has_value());

    emit p->controlBar()->seekReleased(40.0);
    QTRY_VERIFY_WITH_TIMEOUT(p->position() >= 40, 10000);
    QMetaObject::invokeMethod(m_f.page->progressTimer(), "timeout");
    const auto saved = db->watchProgress(u"movie"_s, 1);
    QVERIFY(saved.has_value());
    QVERIFY2(saved->positionSecs >= 40 && saved->positionSecs < 60, qPrintable(QString::number(saved->positionSecs)));
    QVERIFY(saved->durationSecs >= 85 && saved->durationSecs <= 95);

    // Closed and opened again: the position is offered and playback continues there.
    m_f.page->stopPlayback();
    QTRY_VERIFY(p->isInactive());
    m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    emit p->playRequested();
    QCOMPARE(p->request().resumePositionSec, double(saved->positionSecs));
    QTRY_VERIFY_WITH_TIMEOUT(p->resumeOverlay() && p->resumeOverlay()->isVisible(), 20000);
    QCOMPARE(qint64(p->resumeOverlay()->position()), saved->positionSecs);
    emit p->resumeOverlay()->continueRequested();
    QTRY_VERIFY_WITH_TIMEOUT(p->position() >= double(saved->positionSecs) - 1, 15000);
    m_f.page->stopPlayback();
    // As at quit: libVLC is released before the process ends.
    p->prepareForShutdown();
    p->stopForShutdown();
    p->shutdownEngine();
}

QTEST_MAIN(TstDetailVlc)
#include "tst_detailvlc.moc"
