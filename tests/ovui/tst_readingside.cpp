/*
 * Checks on which side and in which order Arabic, English and mixed texts are drawn. The
 * left-to-right rule is switched on once for the whole process in initTestCase(), and the later
 * tests rely on it. Standard widgets are rendered and the outermost dark columns are measured
 * against the edges of the widget. Texts painted by hand are compared as whole images instead,
 * because there the order of the words and the full stop matters, not the edge. A translator that
 * asks for mirrored layouts checks that the rule outlasts a language change.
 */
#include "ovui/kit/readingside.h"
#include "pixelprobe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTextEdit>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

const QString kArabic = QString::fromUtf8("مرحبا بك");
const QString kEnglish = QStringLiteral("Welcome");
// A right-to-left sentence holding a Latin name and ending in a full stop.
const QString kMixed = QString::fromUtf8("مرحبًا بك في Orvanto.");

constexpr int kWidth = 420;
// Room in pixels for the blank space fonts leave beside a glyph and for small inner margins of the
// widgets.
constexpr int kSlack = 10;

// First and last column holding ink of the text, drawn dark on white.
struct Ink {
    // Both stay at -1 when nothing was drawn, and both are set as soon as one column holds ink.
    int left = -1;
    int right = -1;
};

// Walks the columns from left to right and leaves a column at its first dark pixel. The first hit
// fixes the left end, and each later hit moves the right end. The limit of 200 skips the palest
// smoothed pixels at the glyph edges.
Ink inkOf(QWidget &w)
{
    const QImage img = probe::render(w, Qt::white);
    Ink ink;
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 200) {
                if (ink.left < 0)
                    ink.left = x;
                ink.right = x;
                break;
            }
    return ink;
}

// Frames and margins are taken away so that text at an edge really starts within the slack. A kind
// not starting with "label" builds a line edit.
std::unique_ptr<QWidget> makeText(const QString &kind, const QString &text, Qt::Alignment alignment)
{
    if (kind.startsWith(u"label")) {
        auto label = std::make_unique<QLabel>(text);
        label->setWordWrap(kind == u"label wrapped");
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setMargin(0);
        return label;
    }
    auto edit = std::make_unique<QLineEdit>();
    edit->setFrame(false);
    edit->setTextMargins(0, 0, 0, 0);
    edit->setAlignment(alignment | Qt::AlignVCenter);
    if (kind == u"field placeholder")
        edit->setPlaceholderText(text);
    else
        edit->setText(text);
    return edit;
}

// Draws one text the way the program's painted widgets do.
class PaintedText : public QWidget {
public:
    QString text;
    // Turns on the call under test; off, the painter keeps the direction it got from the widget.
    bool ownWay = false;
    // Chooses drawText() with a point on the baseline instead of a rectangle, since Qt lays these
    // out on separate paths.
    bool atPoint = false;
    // The reference: laid out right to left on purpose, at the left edge.
    bool rightToLeft = false;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The direction has to be settled before drawText(), which reads it from the painter.
        if (ownWay)
            ovui::readTextsTheirOwnWay(p);
        if (rightToLeft)
            p.setLayoutDirection(Qt::RightToLeft);
        p.setPen(Qt::black);
        // In the rectangle form AlignAbsolute keeps the text at the left even when the painter
        // runs right to left, so two images differ by word order and not by side.
        if (atPoint)
            p.drawText(QPointF(4, 24), text);
        else
            p.drawText(rect().adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, text);
    }
};

// Answers "RTL" to the message by which Qt decides to mirror every layout.
class MirroringCatalogue : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // Both context and source must match. For other messages the null string means "no
        // translation", and Qt falls back to the source text.
        return qstrcmp(context, "QGuiApplication") == 0 && qstrcmp(source, "QT_LAYOUT_DIRECTION") == 0
                   ? QStringLiteral("RTL")
                   : QString();
    }
    // No file is loaded, so the base class would call this translator empty, and
    // installTranslator() would return false without sending a language change.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestReadingSide : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textsKeepTheirEdge_data();
    void textsKeepTheirEdge();
    void alignmentGivenAfterShowingHolds();
    void editorParagraphsStartLeft();
    void noCatalogueMirrorsTheScreens();
    void paintedTextsReadTheirOwnWay_data();
    void paintedTextsReadTheirOwnWay();
};

void TestReadingSide::initTestCase()
{
    ovui::keepScreensLeftToRight();
    ovui::keepScreensLeftToRight(); // a second call changes nothing
}

void TestReadingSide::textsKeepTheirEdge_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    // Four kinds with five texts each make 20 rows.
    for (const char *kind : {"label", "label wrapped", "field", "field placeholder"}) {
        const QByteArray k(kind);
        QTest::newRow(k + " Arabic left") << QString::fromLatin1(kind) << kArabic << int(Qt::AlignLeft);
        QTest::newRow(k + " mixed left") << QString::fromLatin1(kind) << kMixed << int(Qt::AlignLeft);
        QTest::newRow(k + " Arabic right") << QString::fromLatin1(kind) << kArabic << int(Qt::AlignRight);
        QTest::newRow(k + " English right") << QString::fromLatin1(kind) << kEnglish << int(Qt::AlignRight);
        QTest::newRow(k + " mixed centre") << QString::fromLatin1(kind) << kMixed << int(Qt::AlignHCenter);
    }
}

void TestReadingSide::textsKeepTheirEdge()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    std::unique_ptr<QWidget> w = makeText(kind, text, Qt::Alignment(alignment));
    w->resize(kWidth, 40);
    const Ink ink = inkOf(*w);
    QVERIFY2(ink.left >= 0, "nothing drawn");
    const QString where = QStringLiteral("ink from %1 to %2 of %3").arg(ink.left).arg(ink.right).arg(kWidth);
    // Ink as wide as the widget would touch both edges and pass for left and right alike, so it
    // must stay under 210 of the 420 pixels.
    QVERIFY2(ink.right - ink.left < kWidth / 2, qPrintable(where)); // room to show the side
    // With these sizes left means ink from column 10 or less, right means ink up to column 409 or
    // more, and centred means a midpoint within 10 of 210.
    if (alignment == Qt::AlignLeft)
        QVERIFY2(ink.left <= kSlack, qPrintable(where));
    else if (alignment == Qt::AlignRight)
        QVERIFY2(ink.right >= kWidth - 1 - kSlack, qPrintable(where));
    else
        QVERIFY2(qAbs((ink.left + ink.right) / 2 - kWidth / 2) <= kSlack, qPrintable(where));
}

void TestReadingSide::alignmentGivenAfterShowingHolds()
{
    QLabel label(kArabic);
    label.resize(kWidth, 40);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Set while the label is already on screen, first right and then left, so a correction made
    // once at showing time would not be enough.
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QVERIFY(inkOf(label).right >= kWidth - 1 - kSlack);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QVERIFY(inkOf(label).left <= kSlack);
}

void TestReadingSide::editorParagraphsStartLeft()
{
    QTextEdit editor;
    editor.setFrameShape(QFrame::NoFrame);
    editor.document()->setDocumentMargin(0);
    editor.setPlainText(kArabic + QLatin1Char('\n') + kMixed);
    editor.resize(kWidth, 80);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    const Ink ink = inkOf(editor);
    // One measurement covers both paragraphs: if either went to the right edge, the last ink
    // column would pass the middle.
    QVERIFY2(ink.left >= 0 && ink.left <= kSlack && ink.right < kWidth / 2,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(ink.left).arg(ink.right)));
}

void TestReadingSide::noCatalogueMirrorsTheScreens()
{
    MirroringCatalogue catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    QCoreApplication::processEvents(); // Qt reads the direction on the language-change event
    // Created after the language change has been handled, so it takes up whatever direction the
    // application has by then.
    QWidget row;
    const Qt::LayoutDirection app = QGuiApplication::layoutDirection();
    const Qt::LayoutDirection widget = row.layoutDirection();
    // Both directions were read while the catalogue was installed; it is taken out before the
    // checks, which can leave the function early.
    QCoreApplication::removeTranslator(&catalogue);
    QCOMPARE(app, Qt::LeftToRight);
    QCOMPARE(widget, Qt::LeftToRight);
}

void TestReadingSide::paintedTextsReadTheirOwnWay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("atPoint");
    // Where the full stop or the Latin tag goes is what tells the directions apart.
    QTest::newRow("sentence") << QString::fromUtf8("تم حفظ الإعدادات.") << false;
    QTest::newRow("name with a Latin tag") << QString::fromUtf8("الجزيرة HD") << false;
    QTest::newRow("sentence at a point") << QString::fromUtf8("تم حفظ الإعدادات.") << true;
}

void TestReadingSide::paintedTextsReadTheirOwnWay()
{
    QFETCH(QString, text);
    QFETCH(bool, atPoint);
    const auto draw = [atPoint](const QString &shown, bool ownWay, bool rightToLeft) {
        PaintedText w;
        w.text = shown;
        w.atPoint = atPoint;
        w.ownWay = ownWay;
        w.rightToLeft = rightToLeft;
        w.resize(kWidth, 40);
        // As on screen: a painter opened for rendering into an image starts
        // with no direction, one opened for the widget takes the widget's.
        return w.grab().toImage();
    };
    const QImage reference = draw(text, false, true);
    // If plain drawing already matched the reference, the next comparison would show nothing about
    // the call under test.
    QVERIFY(draw(text, false, false) != reference); // what a widget's painter does by itself
    QCOMPARE(draw(text, true, false), reference);
    // A left-to-right text is drawn as before.
    QCOMPARE(draw(kEnglish, true, false), draw(kEnglish, false, false));
}

QTEST_MAIN(TestReadingSide)
#include "tst_readingside.moc"
