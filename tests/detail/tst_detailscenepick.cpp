// The scene preview from a movie's detail page: the count menu, the grid of
// the local panel's MP4 decoded for real, and a picked scene that plays from
// its position at once, without the resume question (fake engine).
#include "detailfixture.h"

#include "ovui/detail/scenecell.h"
#include "ovui/detail/scenecountmenu.h"
#include "ovui/detail/scenepreviewdialog.h"
#include "ovui/kit/iconbutton.h"
#include "ovui/kit/layer.h"
#include "player/player.h"
#include "storage/playlistdb.h"
#include "support/fakevideoengine.h"
#include "support/testclips.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace orvanto::test;

class TstDetailScenePick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pickedScenePlaysWithoutAsking();

private:
    DetailFixture m_f;
    TestClips m_clips;
};

void TstDetailScenePick::initTestCase()
{
    const QString mp4 = m_clips.h264Mp4Seekable();
    if (mp4.isEmpty())
        QSKIP("ffmpeg is missing: no clip");
    FakeVideoEngine::install();
    QVERIFY(m_f.start());
    m_f.panel->setMediaFiles(mp4, mp4);
}

void TstDetailScenePick::cleanupTestCase()
{
    m_f.stop();
    FakeVideoEngine::uninstall();
}

void TstDetailScenePick::pickedScenePlaysWithoutAsking()
{
    m_f.makePage();
    new ovui::LayerHost(m_f.window.get());
    const storage::ContentRow row = m_f.movieRow(1); // an .mp4 address
    // A saved position that would otherwise be offered.
    QVERIFY(m_f.store()->saveWatchProgress(QStringLiteral("movie"), 1, 0, 300, 6000));
    m_f.page->openMovie(row);
    QTRY_VERIFY_WITH_TIMEOUT(m_f.showsContent(), 10000);
    ovui::IconButton *button = m_f.page->scenePreviewButton();
    QVERIFY(button->isVisible() && button->isEnabled());

    // The menu, then 8 scenes.
    QTest::mouseClick(button, Qt::LeftButton);
    ovui::SceneCountMenu *menu = nullptr;
    QTRY_VERIFY([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<ovui::SceneCountMenu *>(w); m && m->isVisible())
                menu = m;
        return menu != nullptr;
    }());
    QPushButton *eight = nullptr;
    for (QPushButton *item : menu->findChildren<QPushButton *>())
        if (item->property("sceneCount").toInt() == 8)
            eight = item;
    QVERIFY(eight);

    // The dialog runs in its own loop: a timer picks the first captured scene past the start.
    qint64 picked = -1;
    QTimer picker;
    picker.setInterval(50);
    connect(&picker, &QTimer::timeout, this, [&] {
        auto *host = ovui::LayerHost::forWindow(m_f.window.get());
        auto *dialog = host ? qobject_cast<ovui::ScenePreviewDialog *>(host->topLayer()) : nullptr;
        if (!dialog || dialog->handled() < dialog->count())
            return;
        for (ovui::SceneCell *cell : dialog->cells()) {
            if (cell->isReady() && cell->positionMs() > 0) {
                picked = cell->positionMs();
                picker.stop();
                QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(10, 10));
                return;
            }
        }
    });
    picker.start();
    const int opens = FakeVideoEngine::last()->count(QStringLiteral("open"));
    eight->click();
    QTRY_VERIFY_WITH_TIMEOUT(FakeVideoEngine::last()->count(QStringLiteral("open")) > opens, 60000);
    QVERIFY(picked > 0);
    const player::PlaybackContext &request = m_f.page->player()->request();
    QVERIFY(request.autoResume);
    QCOMPARE(request.resumePositionSec, picked / 1000.0);
    QCOMPARE(request.kind, storage::MediaKind::Movie);
    m_f.page->stopPlayback();
}

QTEST_MAIN(TstDetailScenePick)
#include "tst_detailscenepick.moc"
