/*
 * Checks that shell::toRichText turns plain text into markup that reads back as the same words.
 * Each row is compared with the exact markup, then parsed by QTextDocument and read back as plain
 * text.
 */
#include "shell/richtext.h"

#include <QTest>
#include <QTextDocument>

class TestRichText : public QObject {
    Q_OBJECT

private slots:
    void escapes_data();
    void escapes();
};

void TestRichText::escapes_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("markup");
    QTest::newRow("plain words") << "Sign in failed" << "Sign in failed";
    QTest::newRow("tags") << "<b>x</b>" << "&lt;b&gt;x&lt;/b&gt;";
    QTest::newRow("link") << "<a href=\"https://e.example\">go</a>"
                          << "&lt;a href=&quot;https://e.example&quot;&gt;go&lt;/a&gt;";
    QTest::newRow("ampersand") << "Tom & Jerry" << "Tom &amp; Jerry";
    QTest::newRow("line feeds") << "one\ntwo\r\nthree" << "one<br>two<br>three";
    // Input that already looks like an entity gets its ampersand escaped again, or the reader
    // would see a bare less-than sign.
    QTest::newRow("entity stays text") << "&lt;" << "&amp;lt;";
    QTest::newRow("empty") << "" << "";
}

void TestRichText::escapes()
{
    QFETCH(QString, plain);
    QFETCH(QString, markup);
    QCOMPARE(shell::toRichText(plain), markup);
    // Read back as rich text it is the same words, line feeds as line breaks.
    QTextDocument doc;
    doc.setHtml(shell::toRichText(plain));
    QString expected = plain;
    // A CRLF pair becomes one line break in the markup, so the input is reduced to single line
    // feeds before comparing.
    expected.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QCOMPARE(doc.toPlainText().replace(QChar::LineSeparator, QLatin1Char('\n')), expected);
}

QTEST_MAIN(TestRichText)
#include "tst_richtext.moc"
