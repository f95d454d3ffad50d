/*
 * Checks that the shadow effect blends a rest and a hover pixmap by progress, and that it paints
 * within its margin only. The card is rendered into an image filled with white and single pixels
 * are read back, so no window has to be shown. Plain red and blue take the place of real shadows,
 * which lets the colour channels tell how much of each was drawn.
 */
#include "ovui/kit/cachedshadow.h"
#include "support/widgettestenv.h"

#include <QTest>
#include <QWidget>

using shadow::CachedShadow;

class TestCachedShadow : public QObject {
    Q_OBJECT

private slots:
    void crossFade_data();
    void crossFade();
    void boundingRectGrowsByMargin();

private:
    orvanto::test::WidgetTestEnv m_env;
};

void TestCachedShadow::crossFade_data()
{
    QTest::addColumn<qreal>("progress");
    QTest::addColumn<int>("red");  // expected channel, ±3
    QTest::addColumn<int>("blue");
    QTest::newRow("rest only") << 0.0 << 255 << 0;
    QTest::newRow("hover only") << 1.0 << 0 << 255;
    // Over white: red at 0.75 (255, 64, 64), then blue at 0.25 over that.
    QTest::newRow("quarter") << 0.25 << 191 << 112;
}

void TestCachedShadow::crossFade()
{
    QFETCH(qreal, progress);
    QFETCH(int, red);
    QFETCH(int, blue);
    QWidget host;
    host.resize(80, 80);
    QWidget card(&host);
    // The card covers 20 to 59, so a margin of 10 stretches the shadow to 10 to 69. Of the pixels
    // sampled below, (15, 40) lies inside that band and (5, 5) outside.
    card.setGeometry(20, 20, 40, 40);
    auto *effect = new CachedShadow(&card);
    // The card's 40 pixels plus a margin of 10 on both sides.
    QPixmap rest(60, 60);
    rest.fill(Qt::red);
    QPixmap hover(60, 60);
    hover.fill(Qt::blue);
    effect->setPixmaps(rest, hover, 10);
    effect->setHoverProgress(progress);
    QCOMPARE(effect->hoverProgress(), progress);
    // The widget takes ownership of the effect, so it is not deleted here.
    card.setGraphicsEffect(effect);
    QImage img(host.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    // DrawChildren alone leaves out the host's own background, which would otherwise cover the
    // white.
    host.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    // Just outside the card, inside the shadow's margin.
    const QColor c = img.pixelColor(15, 40);
    // For the quarter row, red ends at 255 * 0.75 = 191 and blue at 64 * 0.75 + 255 * 0.25 = 112.
    // The tolerance of 3 absorbs 8-bit rounding in the two blends.
    QVERIFY2(qAbs(c.red() - red) <= 3, qPrintable(QString::number(c.red())));
    QVERIFY2(qAbs(c.blue() - blue) <= 3, qPrintable(QString::number(c.blue())));
    // Outside the margin nothing is drawn.
    QCOMPARE(img.pixelColor(5, 5), QColor(Qt::white));
}

void TestCachedShadow::boundingRectGrowsByMargin()
{
    CachedShadow effect;
    // Before setPixmaps() the margin is 0 and the rectangle comes back unchanged.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(0, 0, 10, 10));
    effect.setPixmaps(QPixmap(), QPixmap(), 7);
    QCOMPARE(effect.margin(), 7);
    // The margin counts on both sides: 10 + 2 * 7 = 24.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 10, 10)), QRectF(-7, -7, 24, 24));
    // With both pixmaps null only the widget is drawn.
    QWidget host;
    host.resize(40, 40);
    QWidget card(&host);
    card.setGeometry(10, 10, 20, 20);
    auto *e = new CachedShadow(&card);
    // A margin of 8 reaches to x = 2, so (5, 20) would lie in the shadow if one were drawn.
    e->setPixmaps(QPixmap(), QPixmap(), 8);
    card.setGraphicsEffect(e);
    QImage img(host.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    host.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(img.pixelColor(5, 20), QColor(Qt::white));
}

QTEST_MAIN(TestCachedShadow)
#include "tst_cachedshadow.moc"
