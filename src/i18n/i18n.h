#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace i18n {

// One interface language as offered to the screens.
struct Language {
    QString code;      // "fr-FR"
    QString name;      // English name, "French"
    QString flagIcon;  // ":/icons/flags/fr.svg"
    bool available = false;
};

// Process-wide; languageChanged() is emitted on the GUI thread after every switch.
class LanguageNotifier : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static LanguageNotifier *instance();

signals:
    void languageChanged();

private:
    using QObject::QObject;
};

[[nodiscard]] QList<Language> availableLanguages();
[[nodiscard]] bool hasCatalog(const QString &code);
[[nodiscard]] QString currentLanguage();
// GUI thread only. Does not store the choice; callers store the language setting first.
void setLanguage(const QString &code);
[[nodiscard]] QString systemLanguage();
// Installs, once per process, English's own forms of the counted texts ("1
// attempt", not "1 attempt(s)"), beneath whatever language catalog setLanguage
// installs, so a language's forms still win. GUI thread; start-up calls it
// before the first switch. False when the catalog does not load.
bool installEnglishPlurals();

// Calls fn on every switch for as long as context lives; nothing for a null context or empty fn.
QMetaObject::Connection onLanguageChanged(QObject *context, std::function<void()> fn);

} // namespace i18n
