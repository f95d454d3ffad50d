/*
 * Checks that the C++ folding used for search turns case, accents and ligatures into plain
 * lower-case text, and that the SQL expression built for the same purpose has the expected shape.
 * The SQL is examined only as text and is not run here.
 */
#include "storage/folding.h"

#include <QTest>

class TestFolding : public QObject {
    Q_OBJECT

private slots:
    void folds_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("folded");
        QTest::newRow("ligature and slashed o") << QStringLiteral("Ærø TV") << QStringLiteral("aero tv");
        QTest::newRow("sharp s") << QStringLiteral("Straße 1") << QStringLiteral("strasse 1");
        // Unicode lowers İ to i plus a combining dot, so the dot has to be dropped as well to
        // reach a plain i.
        QTest::newRow("turkish dotted and dotless i") << QStringLiteral("İzmir ŞEHİR") << QStringLiteral("izmir sehir");
        QTest::newRow("dotless i lower") << QStringLiteral("ıspanak") << QStringLiteral("ispanak");
        QTest::newRow("acute and grave") << QStringLiteral("Café Crème") << QStringLiteral("cafe creme");
        QTest::newRow("polish") << QStringLiteral("Łódź") << QStringLiteral("lodz");
        QTest::newRow("oe ligature") << QStringLiteral("Œuvre") << QStringLiteral("oeuvre");
        QTest::newRow("cyrillic yo") << QStringLiteral("Ёлка") << QStringLiteral("елка");
        // The same word as above with its first letter written as base plus combining mark; both
        // spellings must fold alike or a search would miss one of them.
        QTest::newRow("cyrillic yo decomposed") << QStringLiteral("Е\u0308лка") << QStringLiteral("елка");
        QTest::newRow("n with combining tilde") << QStringLiteral("Espan\u0303a") << QStringLiteral("espana");
        QTest::newRow("d with stroke") << QStringLiteral("Đorđe") << QStringLiteral("dorde");
        QTest::newRow("thorn only lowered") << QStringLiteral("Þór") << QStringLiteral("þor");
        QTest::newRow("greek lowered, accent dropped") << QStringLiteral("ΆΛΦΑ") << QStringLiteral("αλφα");
        QTest::newRow("enclosing mark dropped") << QStringLiteral("A\u20DD") << QStringLiteral("a");
        QTest::newRow("ascii and digits unchanged") << QStringLiteral("news 24/7") << QStringLiteral("news 24/7");
        QTest::newRow("quotes kept") << QStringLiteral("\"\"") << QStringLiteral("\"\"");
    }

    void folds()
    {
        QFETCH(QString, input);
        QFETCH(QString, folded);
        QCOMPARE(storage::foldForSearch(input), folded);
        // Folding is stable: a folded needle meets a folded name.
        QCOMPARE(storage::foldForSearch(folded), folded);
    }

    void emptyFoldsToEmptyNotNull()
    {
        // A null QString is bound as SQL NULL, which matches nothing, so even null input has to
        // give an empty string that is not null.
        for (const QString &input : {QString(), QStringLiteral("")}) {
            const QString folded = storage::foldForSearch(input);
            QVERIFY(folded.isEmpty());
            QVERIFY(!folded.isNull());
        }
    }

    void sqlExpressionNestsTwelvePairs()
    {
        const QString sql = storage::sqlFoldExpression("name");
        QVERIFY(sql.startsWith(QStringLiteral("lower(")));
        // SQLite's built-in lower() changes ASCII letters only, hence the replacement pairs for
        // other letters. They are nested, so the pair next to the column name is applied first.
        QCOMPARE(sql.count(QStringLiteral("REPLACE(")), 12);
        QCOMPARE(sql.count(QStringLiteral("lower(")), 1);
        QVERIFY(sql.contains(QStringLiteral("REPLACE(name,'Ş','s')"))); // innermost
        // Of the two closing brackets, the first ends the outermost REPLACE and the second ends
        // lower().
        QVERIFY(sql.endsWith(QStringLiteral(",'ü','u'))")));           // outermost
    }
};

QTEST_GUILESS_MAIN(TestFolding)
#include "tst_folding.moc"
