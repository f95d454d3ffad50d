/*
 * Keeps the interface language: one current code, the translator that serves it and an English
 * plurals catalog beneath it. setLanguage() swaps the translator, stores the code and then emits
 * languageChanged(), which runs the functions registered through onLanguageChanged().
 * systemLanguage() only proposes a code and changes nothing.
 */
#include "i18n/i18n.h"

#include "i18n/private/languagepick.h"
#include "logger/logger.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace i18n {

namespace {

const QLatin1String kEnglish("en-US");

struct Row {
    const char *code;
    const char *name;
    const char *flag;
};

// Keep one row per language: pickLanguage() compares the language alone and takes the first match,
// so a pt-PT row after pt-BR would not be picked while pt-BR has a catalog.
constexpr Row kRows[] = {
    {"en-US", "English", "us"},    {"fr-FR", "French", "fr"},  {"it-IT", "Italian", "it"},
    {"es-ES", "Spanish", "es"},    {"de-DE", "German", "de"},  {"pt-BR", "Portuguese", "br"},
    {"ar-SA", "Arabic", "sa"},     {"tr-TR", "Turkish", "tr"}, {"pl-PL", "Polish", "pl"},
    {"ru-RU", "Russian", "ru"},
};

QString catalogPath(const QString &code) { return QStringLiteral(":/i18n/orvanto_%1.qm").arg(code); }

const QLatin1String kEnglishPluralsPath(":/i18n/orvanto_en.qm");

// GUI thread only.
QString g_current = kEnglish;
// A translator is a child of the application object when there is one. QPointer turns null if that
// parent deletes it first, so setLanguage() can't delete it twice.
QPointer<QTranslator> g_translator;
QPointer<QTranslator> g_englishPlurals;

} // namespace

namespace detail {

// The territory is ignored, so a system set to fr_CA gets "fr-FR". A language without a row or a
// catalog gets English.
QString pickLanguage(const QLocale &system, const std::function<bool(const QString &)> &catalogExists)
{
    for (const Row &row : kRows) {
        const QString code = QLatin1String(row.code);
        const QLocale candidate(QString(code).replace(QLatin1Char('-'), QLatin1Char('_')));
        if (candidate.language() == system.language() && catalogExists(code))
            return code;
    }
    return kEnglish;
}

} // namespace detail

LanguageNotifier *LanguageNotifier::instance()
{
    // Lives until the process ends, as screens may disconnect from it late.
    static LanguageNotifier *const notifier = new LanguageNotifier;
    return notifier;
}

QList<Language> availableLanguages()
{
    QList<Language> list;
    list.reserve(std::size(kRows));
    for (const Row &row : kRows) {
        Language lang;
        lang.code = QLatin1String(row.code);
        lang.name = QLatin1String(row.name);
        lang.flagIcon = QStringLiteral(":/icons/flags/%1.svg").arg(QLatin1String(row.flag));
        lang.available = hasCatalog(lang.code);
        list.append(lang);
    }
    return list;
}

bool hasCatalog(const QString &code)
{
    // The source texts are English already, so this code needs no catalog file.
    if (code == kEnglish)
        return true;
    return QFile::exists(catalogPath(code));
}

QString currentLanguage() { return g_current; }

void setLanguage(const QString &requested)
{
    QCoreApplication *app = QCoreApplication::instance();
    // The old catalog goes before the new one is tried, so a failed load ends in English, in both
    // texts and stored code, and not in the former language.
    if (g_translator) {
        if (app)
            QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }

    QString code = requested.trimmed();
    if (code.isEmpty())
        code = kEnglish;

    if (code != kEnglish) {
        auto *translator = new QTranslator(app);
        const QString path = catalogPath(code);
        // Empty, not null, delimiters and suffix: only this exact catalog, or Qt
        // would fall back to a shorter name and load French for "fr-FR_x".
        if (translator->load(path, QString(), QStringLiteral(""), QStringLiteral(""))) {
            if (app)
                QCoreApplication::installTranslator(translator);
            g_translator = translator;
        } else {
            qCWarning(logger::lcUi()).noquote()
                << QStringLiteral("language catalog load failed path=\"%1\"").arg(path);
            delete translator;
            code = kEnglish;
        }
    }

    g_current = code;
    qCInfo(logger::lcUi()).noquote() << QStringLiteral("language switched code=\"%1\"").arg(code);
    // Emitted last, so that listeners already see the new code and translator. It is also emitted
    // when the code is the same as before.
    emit LanguageNotifier::instance()->languageChanged();
}

bool installEnglishPlurals()
{
    QCoreApplication *app = QCoreApplication::instance();
    // A repeated call must not stack a second copy of the catalog.
    if (g_englishPlurals)
        return true;
    if (!app)
        return false;
    auto *translator = new QTranslator(app);
    if (!translator->load(kEnglishPluralsPath, QString(), QStringLiteral(""), QStringLiteral(""))) {
        qCWarning(logger::lcUi()).noquote()
            << QStringLiteral("language catalog load failed path=\"%1\"").arg(kEnglishPluralsPath);
        delete translator;
        return false;
    }
    // Qt asks the last installed translator first: a language catalog already
    // in place goes back on top.
    if (g_translator)
        QCoreApplication::removeTranslator(g_translator);
    // With French active the order becomes plurals, then French: French answers first, and this
    // catalog serves just the texts French lacks. A language set later lands on top by itself.
    QCoreApplication::installTranslator(translator);
    if (g_translator)
        QCoreApplication::installTranslator(g_translator);
    g_englishPlurals = translator;
    return true;
}

QString systemLanguage() { return detail::pickLanguage(QLocale::system(), hasCatalog); }

// The connection ends when context is destroyed, so fn may use it. A null context or an empty fn
// gives an empty connection, which tests as false.
QMetaObject::Connection onLanguageChanged(QObject *context, std::function<void()> fn)
{
    if (!context || !fn)
        return {};
    return QObject::connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, context,
                            std::move(fn));
}

} // namespace i18n
