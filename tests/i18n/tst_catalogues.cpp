/*
 * Runs lupdate over the sources and compares each listed catalog with the messages it extracts,
 * failing with readable lines that name the faulty texts. Both sides go through readCatalog into
 * the same Message form, so catalogProblems can match them by key. initTestCase does the
 * extraction once into m_extracted, which the rows of everyMessageTranslated then read. The second
 * data-driven test feeds the same functions a one-message source folder and a small handmade
 * catalog, to show that the checker reports a fault when there is one and nothing otherwise.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

// Every text marked in the sources must be in every catalog, finished, with the
// language's plural forms and the same placeholders: a translation that loses
// or renumbers a %1 would show a value in the wrong place, or none.
namespace {

// One message of a catalog, extracted or translated. Context, source and comment identify it; the
// other fields are compared once a match is found.
struct Message {
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    // Also set for vanished and obsolete entries, not just unfinished ones.
    bool unfinished = false;
    QStringList forms; // one entry unless numerus
};

// U+0004 can't occur in XML 1.0 text, so the fields can't run together: "a" + "bc" and "ab" + "c"
// give different keys. The plural mark is left out, so that a message differing only there is
// still found and reported for that.
QString keyOf(const Message &m) { return m.context + QChar(4) + m.source + QChar(4) + m.comment; }

QString describe(const Message &m)
{
    // Both values go in with one arg call, which doesn't look for markers in the text it inserts,
    // so the %1 in a source like "Value %1 of %2" survives.
    QString text = QStringLiteral("[%1] \"%2\"").arg(m.context, m.source);
    // Formatted on its own and appended: calling arg on text here would replace the placeholders
    // that came with the source.
    if (!m.comment.isEmpty())
        text += QStringLiteral(" (%1)").arg(m.comment);
    return text;
}

// Reads a lupdate-made catalog. A parse error comes back in error.
QList<Message> readCatalog(const QString &path, QString *error)
{
    // After a parse error the messages read so far are still returned, so callers must look at
    // error and not at the list. error is written only on failure and has to be empty beforehand.
    QList<Message> out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open %1").arg(path);
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            // The context's name comes before its messages and applies to all of them until the
            // next name is read.
            if (name == u"name" && !inMessage) {
                context = xml.readElementText();
            } else if (name == u"message") {
                inMessage = true;
                // Starts from a blank message, or the comment and forms of the previous one would
                // carry over.
                message = {};
                message.context = context;
                message.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source" && inMessage) {
                message.source = xml.readElementText();
            } else if (name == u"comment" && inMessage) {
                message.comment = xml.readElementText();
            } else if (name == u"translation" && inMessage) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // A retired entry must not count as a translation when its text is still in the
                // sources, so it is reported like an unfinished one.
                message.unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
                // A plural message keeps its texts in numerusform children. readElementText raises
                // an error on a child element, so those are left for the loop to reach.
                if (!message.numerus)
                    message.forms << xml.readElementText();
            } else if (name == u"numerusform" && inMessage) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            // The message is complete only at its end tag; appending it earlier would lose the
            // translation.
            inMessage = false;
            out << message;
        }
    }
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return out;
}

QStringList placeholders(const QString &text)
{
    // Matches %1 to %99, the same with L for localised numbers, and the count %n. %L1 and %1 are
    // different entries.
    static const QRegularExpression re(QStringLiteral("%L?[0-9]{1,2}|%n"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    // The set drops repeats and has no fixed order; sorting lets two lists be compared directly.
    // "%2: Wert %1" and "Value %1 of %2" both give %1 %2.
    QStringList list(found.begin(), found.end());
    list.sort();
    return list;
}

QString listed(const QStringList &items) { return items.isEmpty() ? QStringLiteral("none") : items.join(u' '); }

// What is wrong with one catalog against the extracted messages, one line
// each, naming the context and the source. pluralOnly: the catalog holds only
// the counted texts (English's forms).
QStringList catalogProblems(const QList<Message> &extracted, const QList<Message> &catalog, int pluralForms,
                            bool pluralOnly)
{
    // A key that occurs twice in the catalog keeps its last entry. The loop below walks the
    // extracted messages, so a catalog entry without a counterpart in the sources isn't reported.
    QHash<QString, Message> byKey;
    for (const Message &m : catalog)
        byKey.insert(keyOf(m), m);
    QStringList problems;
    for (const Message &want : extracted) {
        if (pluralOnly && !want.numerus)
            continue;
        const auto it = byKey.constFind(keyOf(want));
        if (it == byKey.constEnd()) {
            problems << describe(want) + QStringLiteral(": missing");
            continue;
        }
        const Message &have = *it;
        // From here to the count of forms, the first fault ends the checks for this message, since
        // the later ones depend on it. The plural mark comes first because it decides how many
        // forms to expect.
        if (have.numerus != want.numerus) {
            problems << describe(want) + QStringLiteral(": plural mark differs from the source");
            continue;
        }
        // Checked ahead of the texts, so an untranslated message is reported once as unfinished
        // and not again as empty.
        if (have.unfinished) {
            problems << describe(want) + QStringLiteral(": unfinished");
            continue;
        }
        const int forms = want.numerus ? pluralForms : 1;
        if (have.forms.size() != forms) {
            // arg applies to the appended literal alone, not to the description, whose source text
            // may hold a %1 of its own.
            problems << describe(want) + QStringLiteral(": %1 forms, the language has %2").arg(have.forms.size()).arg(forms);
            continue;
        }
        // Every plural form needs all the source's placeholders, %n included, so a singular that
        // spells the number out is a problem. Forms are counted from 0 in the report.
        const QStringList expected = placeholders(want.source);
        for (int i = 0; i < have.forms.size(); ++i) {
            const QString &form = have.forms.at(i);
            const QString which = want.numerus ? QStringLiteral(" form %1").arg(i) : QString();
            if (form.trimmed().isEmpty()) {
                problems << describe(want) + which + QStringLiteral(": empty");
            } else if (placeholders(form) != expected) {
                // The lists hold texts like %1 themselves, so both must go in with one call. With
                // two chained calls, the second would replace the %1 inside the list just inserted
                // and garble the line.
                problems << describe(want) + which
                                + QStringLiteral(": placeholders %1, the source has %2")
                                      .arg(listed(placeholders(form)), listed(expected));
            }
        }
    }
    return problems;
}

QString report(const QStringList &problems)
{
    // Limits the lines shown, not the count: 40 problems give "40 problem(s)", the first 25 and an
    // ellipsis.
    constexpr int kShown = 25;
    QString text = QStringLiteral("%1 problem(s):\n  ").arg(problems.size());
    text += problems.mid(0, kShown).join(QStringLiteral("\n  "));
    if (problems.size() > kShown)
        text += QStringLiteral("\n  …");
    return text;
}

// Runs lupdate over a source folder into a fresh catalog; empty on failure.
QList<Message> extract(const QString &sourceDir, const QString &workDir, QString *error)
{
    const QString ts = QDir(workDir).filePath(QStringLiteral("extracted.ts"));
    // lupdate merges into a catalog that already exists, so an old one would mix its entries with
    // the new.
    QFile::remove(ts);
    QProcess lupdate;
    // Brings lupdate's error output into readAll, for the message on failure.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ORVANTO_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), sourceDir, QStringLiteral("-ts"), ts});
    // Waits two minutes at most. waitForFinished also returns false when the program couldn't be
    // started, and the exit status is tested before the code because a crash leaves no meaningful
    // code.
    if (!lupdate.waitForFinished(120000) || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate failed: %1").arg(QString::fromLocal8Bit(lupdate.readAll()));
        return {};
    }
    return readCatalog(ts, error);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    // QVERIFY leaves with a plain return, so this helper has to be void. The file is closed when
    // the function ends, so its bytes are there for whoever reads it next.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Qt Test calls initTestCase first and runs no test function if it fails, so the tests can rely on
// m_extracted being filled.
class CataloguesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageTranslated_data();
    void everyMessageTranslated();
    void checkerNamesWhatIsWrong_data();
    void checkerNamesWhatIsWrong();

private:
    // Holds extracted.ts and is deleted with the test object.
    QTemporaryDir m_work;
    QList<Message> m_extracted;
};

void CataloguesTest::initTestCase()
{
    QVERIFY(m_work.isValid());
    QString error;
    m_extracted = extract(QStringLiteral(ORVANTO_I18N_SOURCE_DIR), m_work.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A broken extraction must not pass as "nothing to translate".
    QVERIFY2(m_extracted.size() > 1000, qPrintable(QString::number(m_extracted.size())));
    // Without a plural message the English row, which skips all others, would pass without
    // checking anything.
    QVERIFY(std::any_of(m_extracted.cbegin(), m_extracted.cend(), [](const Message &m) { return m.numerus; }));
}

void CataloguesTest::everyMessageTranslated_data()
{
    // pluralForms must equal the number of numerusform entries per counted text in that catalog:
    // six for Arabic, one for Turkish. Only the English row sets pluralOnly, because its other
    // texts need no entry.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pluralForms");
    QTest::addColumn<bool>("pluralOnly");
    QTest::newRow("French") << "orvanto_fr-FR.ts" << 2 << false;
    QTest::newRow("Italian") << "orvanto_it-IT.ts" << 2 << false;
    QTest::newRow("Spanish") << "orvanto_es-ES.ts" << 2 << false;
    QTest::newRow("German") << "orvanto_de-DE.ts" << 2 << false;
    QTest::newRow("Brazilian Portuguese") << "orvanto_pt-BR.ts" << 2 << false;
    QTest::newRow("Arabic") << "orvanto_ar-SA.ts" << 6 << false;
    QTest::newRow("Turkish") << "orvanto_tr-TR.ts" << 1 << false;
    QTest::newRow("Polish") << "orvanto_pl-PL.ts" << 3 << false;
    QTest::newRow("Russian") << "orvanto_ru-RU.ts" << 3 << false;
    QTest::newRow("English plurals") << "orvanto_en.ts" << 2 << true;
}

void CataloguesTest::everyMessageTranslated()
{
    QFETCH(QString, file);
    QFETCH(int, pluralForms);
    QFETCH(bool, pluralOnly);
    QString error;
    const QList<Message> catalog = readCatalog(QDir(QStringLiteral(ORVANTO_I18N_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList problems = catalogProblems(m_extracted, catalog, pluralForms, pluralOnly);
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

void CataloguesTest::checkerNamesWhatIsWrong_data()
{
    // Rows with numerus set are checked against the source "%n try", the others against "Value %1
    // of %2". expected is a part of the single problem line.
    QTest::addColumn<QByteArray>("translation"); // the <translation> element of the one message
    QTest::addColumn<bool>("numerus");
    QTest::addColumn<QString>("expected");       // empty: no problem

    QTest::newRow("good") << QByteArray("<translation>Wert %1 von %2</translation>") << false << QString();
    QTest::newRow("order may change") << QByteArray("<translation>%2: Wert %1</translation>") << false
                                      << QString();
    QTest::newRow("untranslated") << QByteArray("<translation type=\"unfinished\"></translation>") << false
                                  << "[Probe] \"Value %1 of %2\": unfinished";
    // Not marked unfinished, so it gets as far as the test on the trimmed text.
    QTest::newRow("blank") << QByteArray("<translation> </translation>") << false
                           << "[Probe] \"Value %1 of %2\": empty";
    QTest::newRow("placeholder dropped") << QByteArray("<translation>Wert %1</translation>") << false
                                         << "[Probe] \"Value %1 of %2\": placeholders %1, the source has %1 %2";
    // Still two placeholders, so comparing their number alone would miss this.
    QTest::newRow("placeholder renumbered") << QByteArray("<translation>Wert %1 von %3</translation>") << false
                                            << "placeholders %1 %3, the source has %1 %2";
    // L sorts after the digits, which is why %2 is listed before %L1.
    QTest::newRow("localised placeholder") << QByteArray("<translation>Wert %L1 von %2</translation>") << false
                                           << "placeholders %2 %L1, the source has %1 %2";
    QTest::newRow("plural good") << QByteArray("<translation><numerusform>%n Versuch</numerusform>"
                                               "<numerusform>%n Versuche</numerusform></translation>")
                                 << true << QString();
    QTest::newRow("plural form lacks %n") << QByteArray("<translation><numerusform>ein Versuch</numerusform>"
                                                        "<numerusform>%n Versuche</numerusform></translation>")
                                          << true << "[Probe] \"%n try\" form 0: placeholders none, the source has %n";
    // The wrong count ends the checks, so no line about a single form follows.
    QTest::newRow("plural forms missing") << QByteArray("<translation><numerusform>%n Versuche</numerusform>"
                                                        "</translation>")
                                          << true << "[Probe] \"%n try\": 1 forms, the language has 2";
}

void CataloguesTest::checkerNamesWhatIsWrong()
{
    QFETCH(QByteArray, translation);
    QFETCH(bool, numerus);
    QFETCH(QString, expected);

    // A source folder with one marked text, extracted by the real tool.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The source goes into its own subfolder, apart from the catalogs written to the folder above,
    // so lupdate scans nothing but the probe.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("src")));
    const QByteArray source = numerus ? QByteArray("%n try") : QByteArray("Value %1 of %2");
    // The count as fourth argument is what makes lupdate mark the message as plural; the null
    // stands for the comment.
    const QByteArray call = numerus ? QByteArray("translate(\"Probe\", \"%n try\", nullptr, n)")
                                    : QByteArray("translate(\"Probe\", \"Value %1 of %2\")");
    writeFile(dir.filePath(QStringLiteral("src/probe.cpp")),
              "#include <QCoreApplication>\nQString probe(int n) { return QCoreApplication::" + call + "; }\n");
    QString error;
    const QList<Message> extracted = extract(dir.filePath(QStringLiteral("src")), dir.path(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(extracted.size(), 1);
    // Makes sure the probe was extracted as intended before the checker is judged on it.
    QCOMPARE(extracted.first().numerus, numerus);

    const QByteArray attr = numerus ? QByteArray(" numerus=\"yes\"") : QByteArray();
    // The source is inserted unescaped, which works because neither probe text contains a
    // character special to XML.
    writeFile(dir.filePath(QStringLiteral("de.ts")),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
              "<context><name>Probe</name><message"
                  + attr + "><source>" + source + "</source>" + translation + "</message></context>\n</TS>\n");
    const QList<Message> catalog = readCatalog(dir.filePath(QStringLiteral("de.ts")), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Two forms, as for German in the real table.
    const QStringList problems = catalogProblems(extracted, catalog, 2, false);
    if (expected.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
    } else {
        // One fault must give exactly one line.
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().contains(expected), qPrintable(problems.first()));
        // Also shows that describe keeps the source's own placeholders.
        QVERIFY2(problems.first().startsWith(QStringLiteral("[Probe] \"%1\"").arg(QString::fromLatin1(source))),
                 qPrintable(problems.first()));
    }

    // The same message gone from the catalog is named too.
    const QStringList missing = catalogProblems(extracted, {}, 2, false);
    QCOMPARE(missing, QStringList{QStringLiteral("[Probe] \"%1\": missing").arg(QString::fromLatin1(source))});
}

QTEST_GUILESS_MAIN(CataloguesTest)
#include "tst_catalogues.moc"
