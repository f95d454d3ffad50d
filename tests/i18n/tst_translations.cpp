/*
 * Checks that switching the interface language changes the active code, the notification and the
 * text a caller gets. Most cases call i18n::setLanguage and then translate one probe sentence,
 * whose English form is its own source text, so getting the source back shows that no catalog
 * answers for it. The active language is shared by the whole process, so cleanup() returns it to
 * en-US between cases. The system language cases call the picker directly with a catalog check of
 * their own and leave the active language alone.
 */
#include "i18n/humantext.h"
#include "i18n/i18n.h"
#include "i18n/private/languagepick.h"
#include "support/testenv.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const char *const kEnglishFailure = "Network request failed.";

// Looks the sentence up afresh on each call, so it reflects the translators installed at that
// moment. Context and source text together form the lookup key.
QString requestFailedText() { return QCoreApplication::translate("human", kEnglishFailure); }

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void languageTable();
    void switchInstallsCatalog();
    void switchTrimsCode();
    void failedCatalogFallsBackToEnglish();
    void nearMissCodeLoadsNoOtherCatalog_data();
    void nearMissCodeLoadsNoOtherCatalog();
    void blankCodeMeansEnglish();
    void englishRemovesTranslator();
    void sameCodeTwiceReloadsAndNotifiesTwice();
    void onLanguageChangedFollowsContext();
    void systemLanguageMatchesLanguageOnly_data();
    void systemLanguageMatchesLanguageOnly();

private:
    orvanto::test::TestEnv m_env;
};

void TranslationsTest::cleanup()
{
    // QTest runs this after each data row too, and also after a failed one, so a catalog never
    // carries over into the next case.
    i18n::setLanguage(QStringLiteral("en-US"));
}

void TranslationsTest::languageTable()
{
    const QList<i18n::Language> languages = i18n::availableLanguages();
    QStringList codes;
    for (const i18n::Language &l : languages)
        codes << l.code;
    QCOMPARE(codes, QStringList({"en-US", "fr-FR", "it-IT", "es-ES", "de-DE", "pt-BR", "ar-SA",
                                 "tr-TR", "pl-PL", "ru-RU"}));
    // Index 5 is pt-BR in the list above. The name gives the language alone, while the flag
    // follows the region.
    QCOMPARE(languages.at(5).name, QStringLiteral("Portuguese"));
    QCOMPARE(languages.at(5).flagIcon, QStringLiteral(":/icons/flags/br.svg"));
    for (const i18n::Language &l : languages)
        QVERIFY2(l.available, qPrintable(l.code)); // every listed catalog is embedded

    QVERIFY(i18n::hasCatalog("en-US"));
    QVERIFY(i18n::hasCatalog("ru-RU"));
    QVERIFY(!i18n::hasCatalog("ja-JP"));
    QVERIFY(!i18n::hasCatalog(""));
}

void TranslationsTest::switchInstallsCatalog()
{
    QSignalSpy changed(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
    // An expected message that never arrives fails the test, so this line also checks the log. It
    // has to be registered before the switch.
    QTest::ignoreMessage(QtInfoMsg, "language switched code=\"de-DE\"");
    i18n::setLanguage("de-DE");
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("de-DE"));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(requestFailedText(), QStringLiteral("Netzwerkanfrage fehlgeschlagen."));
    // Numbers are filled in after translation.
    QCOMPARE(human::httpStatusText(418), QStringLiteral("Der Server hat die Anfrage abgelehnt (HTTP 418)."));
    QCOMPARE(human::networkErrorText(nullptr), QStringLiteral("Netzwerkanfrage fehlgeschlagen."));
}

void TranslationsTest::switchTrimsCode()
{
    i18n::setLanguage("  fr-FR \t");
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("fr-FR"));
    QCOMPARE(requestFailedText(), QStringLiteral("La requête réseau a échoué."));
}

void TranslationsTest::failedCatalogFallsBackToEnglish()
{
    // Gives the failed load below a real catalog to remove; starting from English, the last check
    // would prove nothing.
    i18n::setLanguage("it-IT");
    QSignalSpy changed(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
    QTest::ignoreMessage(QtWarningMsg, "language catalog load failed path=\":/i18n/orvanto_ja-JP.qm\"");
    QTest::ignoreMessage(QtInfoMsg, "language switched code=\"en-US\"");
    i18n::setLanguage("ja-JP");
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("en-US"));
    // The spy was made after the Italian switch, so the one signal belongs to the failed load:
    // falling back does not notify a second time.
    QCOMPARE(changed.size(), 1);
    // The Italian catalog went away before the failed load.
    QCOMPARE(requestFailedText(), QString::fromLatin1(kEnglishFailure));
}

void TranslationsTest::nearMissCodeLoadsNoOtherCatalog_data()
{
    // When a file is missing, QTranslator::load cuts the name at "_" or "." and tries again, so
    // orvanto_fr-FR_x could end up loading the French catalog. The codes here must fail instead,
    // and a bare "fr" must not be widened to fr-FR.
    QTest::addColumn<QString>("code");
    QTest::newRow("suffix after underscore") << "fr-FR_x";
    QTest::newRow("suffix after dot") << "fr-FR.x";
    QTest::newRow("catalog extension") << "de-DE.qm";
    QTest::newRow("language only") << "fr";
}

void TranslationsTest::nearMissCodeLoadsNoOtherCatalog()
{
    QFETCH(QString, code);
    const QString warning = QStringLiteral("language catalog load failed path=\":/i18n/orvanto_%1.qm\"").arg(code);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    i18n::setLanguage(code);
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("en-US"));
    QCOMPARE(requestFailedText(), QString::fromLatin1(kEnglishFailure));
}

void TranslationsTest::blankCodeMeansEnglish()
{
    i18n::setLanguage("es-ES");
    // From here on a warning fails the case, which shows that a blank code is not tried as a
    // catalog first.
    QTest::failOnWarning(QRegularExpression(".*"));
    i18n::setLanguage("   ");
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("en-US"));
    QCOMPARE(requestFailedText(), QString::fromLatin1(kEnglishFailure));
}

void TranslationsTest::englishRemovesTranslator()
{
    i18n::setLanguage("pl-PL");
    // Proves that Polish was in place, so the English text below comes from its removal.
    QVERIFY(requestFailedText() != QLatin1String(kEnglishFailure));
    i18n::setLanguage("en-US");
    QCOMPARE(i18n::currentLanguage(), QStringLiteral("en-US"));
    QCOMPARE(requestFailedText(), QString::fromLatin1(kEnglishFailure));
}

void TranslationsTest::sameCodeTwiceReloadsAndNotifiesTwice()
{
    QSignalSpy changed(i18n::LanguageNotifier::instance(), &i18n::LanguageNotifier::languageChanged);
    i18n::setLanguage("tr-TR");
    i18n::setLanguage("tr-TR");
    QCOMPARE(changed.size(), 2);
    QCOMPARE(requestFailedText(), QStringLiteral("Ağ isteği başarısız oldu."));
    // Only one translator may remain: switching to English must leave none behind.
    i18n::setLanguage("en-US");
    QCOMPARE(requestFailedText(), QString::fromLatin1(kEnglishFailure));
}

void TranslationsTest::onLanguageChangedFollowsContext()
{
    // Declared ahead of the context objects, which are destroyed first and end their callbacks, so
    // the captured references stay valid.
    int kept = 0;
    int gone = 0;
    QObject screen;
    auto doomed = std::make_unique<QObject>();
    QVERIFY(i18n::onLanguageChanged(&screen, [&] { ++kept; }));
    QVERIFY(i18n::onLanguageChanged(doomed.get(), [&] { ++gone; }));
    // A null context or an empty callback is refused. Had this one been connected, gone would
    // reach 2 on the first switch.
    QVERIFY(!i18n::onLanguageChanged(nullptr, [&] { ++gone; }));
    QVERIFY(!i18n::onLanguageChanged(&screen, {}));

    i18n::setLanguage("ru-RU");
    QCOMPARE(kept, 1);
    QCOMPARE(gone, 1);
    doomed.reset();
    i18n::setLanguage("en-US");
    QCOMPARE(kept, 2);
    QCOMPARE(gone, 1);
}

void TranslationsTest::systemLanguageMatchesLanguageOnly_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("missing"); // codes whose catalog is taken away
    QTest::addColumn<QString>("expected");
    QTest::newRow("Portuguese of Portugal") << "pt_PT" << QStringList() << "pt-BR";
    QTest::newRow("Spanish of Mexico") << "es_MX" << QStringList() << "es-ES";
    QTest::newRow("Arabic of Egypt") << "ar_EG" << QStringList() << "ar-SA";
    QTest::newRow("exact") << "fr_FR" << QStringList() << "fr-FR";
    QTest::newRow("British English") << "en_GB" << QStringList() << "en-US";
    QTest::newRow("outside table") << "ja_JP" << QStringList() << "en-US";
    QTest::newRow("catalog missing") << "de_AT" << QStringList({"de-DE"}) << "en-US";
    QTest::newRow("other catalog missing") << "de_AT" << QStringList({"fr-FR"}) << "de-DE";
}

void TranslationsTest::systemLanguageMatchesLanguageOnly()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, missing);
    QFETCH(QString, expected);
    // Rows can only take catalogs away: the embedded ones must still exist. With de-DE missing,
    // de_AT gives en-US; with fr-FR missing, it still gives de-DE.
    const auto exists = [&](const QString &code) { return !missing.contains(code) && i18n::hasCatalog(code); };
    QCOMPARE(i18n::detail::pickLanguage(QLocale(locale), exists), expected);
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
