// The user's language: our own catalogue and Qt's, chosen from the locale.
#pragma once

#include <memory>
#include <vector>

#include <QLocale>
#include <QString>

class QTranslator;

namespace quiffle {

// Installs, for as long as it lives, the catalogues of the locale's first language
// that is English or one we translate into: English is the source and installs
// nothing, so a user who puts English before German sees English.
class Translations
{
public:
    explicit Translations(const QLocale &locale);
    // One catalogue file of our own in place of the program's (the tests'
    // pseudo-translation); Qt's own catalogue is left out.
    explicit Translations(const QString &catalogueFile);
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language installed ("de", "ru" ...), or empty for the English source.
    QString language() const { return language_; }

private:
    bool install(const QString &file, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> installed_;
    QString language_;
};

} // namespace quiffle
