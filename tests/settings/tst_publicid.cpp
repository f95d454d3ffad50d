/*
 * Checks iptv::isValidPublicId against a table of identifiers. The accepted rows hold 1 to 128
 * ASCII letters, digits, dashes or underscores; the refused ones are empty, too long, or contain
 * another character.
 */
#include "settings/publicid.h"

#include <QtTest>

class TestPublicId : public QObject {
    Q_OBJECT

private slots:
    void validation_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("letters digits") << "Ab09xyz" << true;
        QTest::newRow("dash underscore") << "a-b_c" << true;
        QTest::newRow("one char") << "x" << true;
        QTest::newRow("128 chars") << QString(128, u'a') << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("129 chars") << QString(129, u'a') << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "a.b" << false;
        QTest::newRow("space") << "a b" << false;
        QTest::newRow("placeholder") << "a%2" << false;
        QTest::newRow("newline") << "a\nb" << false;
        // The length 3 is needed: without it the text would end at the nul and the row would test
        // a plain "a", which is valid.
        QTest::newRow("nul") << QString::fromUtf16(u"a\0b", 3) << false;
        // Unicode counts these as letters or digits, so a check built on QChar::isLetterOrNumber
        // would wrongly let them through.
        QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << false;
        QTest::newRow("fullwidth digit") << QString::fromUtf16(u"a\uff11") << false;
        QTest::newRow("arabic digit") << QString::fromUtf16(u"\u0661") << false;
    }

    void validation()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(iptv::isValidPublicId(id), valid);
    }
};

QTEST_GUILESS_MAIN(TestPublicId)
#include "tst_publicid.moc"
