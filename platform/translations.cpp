/*
 * Picks one language from the locale's preference list and installs its catalogues for as long as
 * the object lives. The walk ends at the first English entry, which installs nothing, or at the
 * first language with a catalogue of our own. Every translator goes through install(), which keeps
 * it in installed_ until the destructor takes it out of the application.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace quiffle {

namespace {

// The program's catalogues are compiled into it; Qt's come with Qt.
const QString ownFolder = QStringLiteral(":/i18n");
const QString ownPrefix = QStringLiteral("quiffle_");
const QString qtPrefix = QStringLiteral("qtbase_");

// "de-DE" -> "de_DE", the form the catalogue files are named in.
QString fileLanguage(const QString &uiLanguage)
{
    QString name = uiLanguage;
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool isSourceLanguage(const QString &uiLanguage)
{
    // The separator is part of the test, so a longer code that merely begins with "en", such as
    // "enm", is not taken for English.
    return uiLanguage == QLatin1String("C") || uiLanguage == QLatin1String("en") ||
           uiLanguage.startsWith(QLatin1String("en-")) ||
           uiLanguage.startsWith(QLatin1String("en_"));
}

} // namespace

Translations::Translations(const QLocale &locale)
{
    for (const QString &uiLanguage : locale.uiLanguages()) {
        if (isSourceLanguage(uiLanguage))
            return;
        const QString name = fileLanguage(uiLanguage);
        // "de_AT" finds quiffle_de_AT.qm or else quiffle_de.qm.
        for (const QString &candidate : {name, name.section(QLatin1Char('_'), 0, 0)}) {
            // Our own catalogue decides: with "fr" before "de" and only quiffle_de.qm present,
            // French is passed over even if Qt has a French catalogue.
            if (!QFile::exists(ownFolder + QLatin1Char('/') + ownPrefix + candidate +
                               QStringLiteral(".qm")))
                continue;
            // Qt's catalogue first, so that ours wins where both hold a text.
            install(qtPrefix + candidate, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            install(ownPrefix + candidate, ownFolder);
            language_ = candidate;
            return;
        }
    }
}

Translations::Translations(const QString &catalogueFile)
{
    const QFileInfo file(catalogueFile);
    // Here the language is the file's whole base name, "quiffle_de" rather than "de".
    if (install(file.fileName(), file.absolutePath()))
        language_ = file.completeBaseName();
}

Translations::~Translations()
{
    for (const auto &translator : installed_)
        QCoreApplication::removeTranslator(translator.get());
}

// The application does not take ownership of a translator, so installed_ must hold it.
// QTranslator::load adds ".qm" itself and falls back to names cut at "_", so "qtbase_de_AT" can be
// served by qtbase_de.qm.
bool Translations::install(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    installed_.push_back(std::move(translator));
    return true;
}

} // namespace quiffle
