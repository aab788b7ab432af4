// The windows in the user's language: every text they show goes through the
// catalogues, the locale picks the language, and menus keep their access keys.
#include <algorithm>
#include <set>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSpinBox>

#include "platform/dialogs.h"
#include "platform/fontchooser.h"
#include "platform/translations.h"
#include "tests/support/rows.h"
#include "tests/support/testfiles.h"
#include "tests/ui/mainfixture.h"
#include "ui/Help.h"
#include "ui/OptionsDialog.h"
#include "ui/bannerstrip.h"
#include "ui/panels.h"
#include "ui/presetsdialog.h"
#include "ui/stimulusdialog.h"
#include "ui/worksheetdialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// A main window built while a catalogue is installed.
class TranslatedWindowTest : public MainWindowTest
{
protected:
    void build(std::unique_ptr<Translations> translations)
    {
        translations_ = std::move(translations);
        MainWindowTest::SetUp();
    }
    void SetUp() override {}
    void TearDown() override
    {
        MainWindowTest::TearDown();
        translations_.reset();
    }

    std::unique_ptr<Translations> translations_;
};

// One text a window shows, with where it was found.
struct Shown
{
    QString where;
    QString text;
};

QString nameOf(const QObject *o)
{
    return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char(' ') + o->objectName();
}

// Menu captions as the user reads them, without the access-key marks.
QString withoutMarks(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void addMenu(const QMenu *menu, std::vector<Shown> &shown)
{
    shown.push_back({QStringLiteral("menu"), withoutMarks(menu->menuAction()->text())});
    for (const QAction *a : menu->actions())
        if (!a->isSeparator() && !a->menu())
            shown.push_back({QStringLiteral("menu item"), withoutMarks(a->text())});
}

// Every text of a window and its controls that the user reads or a screen reader
// speaks, leaving out the controls in `skip`, whose texts are the user's data or Qt's.
std::vector<Shown> textsOf(const QWidget *window, const std::set<const QWidget *> &skip = {})
{
    std::vector<Shown> shown{{QStringLiteral("title"), window->windowTitle()}};
    QList<const QWidget *> widgets{window};
    for (const QWidget *w : window->findChildren<QWidget *>())
        widgets << w;
    for (const QWidget *w : widgets) {
        if (skip.contains(w) || skip.contains(w->parentWidget()))
            continue;
        const QString where = nameOf(w);
        for (const QString &t : {w->toolTip(), w->accessibleName(), w->accessibleDescription()})
            shown.push_back({where, t});
        if (const auto *b = qobject_cast<const QAbstractButton *>(w);
            b && !qobject_cast<const QDialogButtonBox *>(w->parentWidget()))
            shown.push_back({where, b->text()});
        if (const auto *l = qobject_cast<const QLabel *>(w))
            shown.push_back({where, l->text()});
        if (const auto *g = qobject_cast<const QGroupBox *>(w))
            shown.push_back({where, g->title()});
        if (const auto *s = dynamic_cast<const StatusLine *>(w))
            shown.push_back({where, s->text()});
        if (const auto *c = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < c->count(); ++i)
                shown.push_back({where, c->itemText(i)});
        if (const auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                shown.push_back({where, list->item(i)->text()});
        if (const auto *menu = qobject_cast<const QMenu *>(w))
            addMenu(menu, shown);
        if (const auto *spin = qobject_cast<const QSpinBox *>(w))
            shown.push_back({where, spin->suffix()});
        if (const auto *edit = qobject_cast<const QLineEdit *>(w))
            shown.push_back({where, edit->placeholderText()});
    }
    return shown;
}

// The texts that miss the pseudo-translation's mark: each one is English that no
// catalogue could ever change.
std::vector<std::string> unmarked(const std::vector<Shown> &shown)
{
    std::vector<std::string> missed;
    for (const Shown &s : shown)
        if (!s.text.isEmpty() && !s.text.startsWith(QStringLiteral(QUIFFLE_PSEUDO_MARK)))
            missed.push_back((s.where + QStringLiteral(": ") + s.text).toStdString());
    return missed;
}

} // namespace

TEST_F(TranslatedWindowTest, EveryTextTheWindowsShowGoesThroughTranslation)
{
    build(std::make_unique<Translations>(QStringLiteral(QUIFFLE_PSEUDO_QM)));
    // The banners' links show addresses, which no language changes.
    std::set<const QWidget *> addresses;
    for (const auto *link : form->findChildren<BannerLink *>())
        addresses.insert(link);
    std::vector<Shown> shown = textsOf(form.get(), addresses);

    // A document opened: the status line's text and the message of a missing file.
    const QString path = program.file(QStringLiteral("story.txt"));
    writeFile(path.toStdString(), "Hello");
    form->OpenSourceFile(path);
    shown.push_back({QStringLiteral("status line"), form->StatusText->text()});
    dialogs.answer(Ok);
    form->OpenSourceFile(program.file(QStringLiteral("missing.txt")));
    for (const MessageRequest &asked : dialogs.asked)
        shown.push_back({QStringLiteral("message"), asked.text});
    for (const MessageKind kind :
         {MessageKind::Warning, MessageKind::Error, MessageKind::Information})
        shown.push_back({QStringLiteral("message title"), kindTitle(kind)});
    for (const QString &filter : textFileFilters())
        shown.push_back({QStringLiteral("file filter"), filter});

    TFormABOUT about(Services{dialogs, opener, printer});
    about.show();
    QCoreApplication::processEvents();
    for (const Shown &s : textsOf(&about, {about.EditEMAIL, about.EditWEB}))
        shown.push_back(s);
    about.hide();

    TFormHelp help;
    for (const Shown &s : textsOf(&help, {help.Memo1}))
        shown.push_back(s);
    shown.push_back({QStringLiteral("instructions"), help.Memo1->toPlainText()});

    // The font dialog: its lists of faces and sizes and its sample are the fonts' own.
    FontChooser chooser(Font{ANSI_CHARSET, clWindowText, -13, "Courier New"}, 96);
    for (const Shown &s :
         textsOf(&chooser, {chooser.faceEdit, chooser.faceList, chooser.sizeBox, chooser.sample}))
        shown.push_back(s);

    // The menus', controls', dialogs' and messages' texts of the three windows and the font
    // dialog, about ninety: the search reached them all.
    OptionsDialog options(nullptr, dialogs, ScrambleOptions{}, std::nullopt, std::nullopt);
    for (const Shown &s : textsOf(&options))
        shown.push_back(s);

    EXPECT_GT(
        std::count_if(shown.begin(), shown.end(), [](const Shown &s) { return !s.text.isEmpty(); }),
        80);
    EXPECT_EQ(unmarked(shown), std::vector<std::string>{});
}

// The Stimulus List window: every text but the conditions' names (the vocabulary
// quiffle-stimuli reads, the same in every language) and the words typed.
TEST_F(TranslatedWindowTest, EveryTextOfTheStimulusListWindowGoesThroughTranslation)
{
    build(std::make_unique<Translations>(QStringLiteral(QUIFFLE_PSEUDO_QM)));
    StimulusDialog window(nullptr, dialogs, LetterRule::ascii, QString());
    std::set<const QWidget *> skip{window.words, window.methods, window.seed, window.lexicon,
                                   window.frequency};
    std::vector<Shown> shown;
    for (QCheckBox *c : window.conditionBoxes) {
        skip.insert(c);
        shown.push_back({nameOf(c), c->accessibleName()});
    }
    for (const Shown &s : textsOf(&window, skip))
        shown.push_back(s);
    for (const QLineEdit *edit : {window.seed, window.lexicon, window.frequency})
        for (const QString &t : {edit->accessibleName(), edit->placeholderText()})
            shown.push_back({nameOf(edit), t});
    shown.push_back({QStringLiteral("words"), window.words->accessibleName()});
    shown.push_back({QStringLiteral("words"), window.words->placeholderText()});
    EXPECT_GT(
        std::count_if(shown.begin(), shown.end(), [](const Shown &s) { return !s.text.isEmpty(); }),
        60);
    EXPECT_EQ(unmarked(shown), std::vector<std::string>{});
}

namespace {

struct LocaleCase
{
    const char *name;
    const char *locale;
    const char *language; // the catalogue installed; empty: the English source
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase>
{
};

} // namespace

TEST_P(LocaleTest, PicksTheCatalogueOfTheLocalesLanguage)
{
    const Translations translations{QLocale(QString::fromLatin1(GetParam().locale))};
    EXPECT_EQ(translations.language(), QString::fromLatin1(GetParam().language));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest,
                         ::testing::Values(LocaleCase{"german", "de_DE", "de"},
                                           LocaleCase{"austrian_german", "de_AT", "de"},
                                           LocaleCase{"russian", "ru_RU", "ru"},
                                           LocaleCase{"canadian_french", "fr_CA", "fr"},
                                           LocaleCase{"mexican_spanish", "es_MX", "es"},
                                           LocaleCase{"english", "en_US", ""},
                                           LocaleCase{"c_locale", "C", ""},
                                           LocaleCase{"italian_not_shipped", "it_IT", ""}),
                         rowName);

TEST_F(TranslatedWindowTest, AGermanLocaleGivesTheGermanFileMenu)
{
    build(std::make_unique<Translations>(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_EQ(form->File1->menuAction()->text().toStdString(), "&Datei");
    EXPECT_EQ(form->Open1->text().toStdString(), "&Öffnen...");
    // Every letter of "Beenden" is the key of an item above it.
    EXPECT_EQ(form->Exit2->text().toStdString(), "&Programm beenden");
    // Qt's own texts, such as the buttons of its dialogs, come in German too.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), "Abbrechen");
}

namespace {

class AccessKeysInEveryLanguageTest : public TranslatedWindowTest,
                                      public ::testing::WithParamInterface<QString>
{
};

// Each item of a menu level has exactly one access key, and no two share one.
void expectUniqueKeys(const QList<QAction *> &actions, const QString &language)
{
    std::set<int> keys;
    for (const QAction *a : actions) {
        if (a->isSeparator())
            continue;
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        EXPECT_FALSE(key.isEmpty()) << language.toStdString() << ": " << a->text().toStdString();
        if (!key.isEmpty()) {
            EXPECT_TRUE(keys.insert(key[0].toCombined()).second)
                << language.toStdString() << ": " << a->text().toStdString();
        }
    }
}

} // namespace

TEST_P(AccessKeysInEveryLanguageTest, MenuItemsKeepUniqueAccessKeys)
{
    auto translations = std::make_unique<Translations>(QLocale(GetParam()));
    ASSERT_EQ(translations->language(), GetParam());
    build(std::move(translations));
    expectUniqueKeys(form->menuBar()->actions(), GetParam());
    for (const QMenu *menu : {form->File1, form->Options1, form->Help1})
        expectUniqueKeys(menu->actions(), GetParam());
}

namespace {

// The access key of each control of a dialog, as Alt and the letter reaches it: a
// button's or a group's own, and a label's that hands the focus to its buddy.
std::vector<std::pair<int, QString>> accessKeysOf(const QWidget *dialog)
{
    std::vector<std::pair<int, QString>> keys;
    const auto add = [&keys](const QString &text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys.emplace_back(key[0].toCombined(), text);
    };
    for (const QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        add(b->text());
    for (const QLabel *l : dialog->findChildren<QLabel *>())
        if (l->buddy())
            add(l->text());
    for (const QGroupBox *g : dialog->findChildren<QGroupBox *>())
        if (g->isCheckable())
            add(g->title());
    return keys;
}

// No two controls of a dialog share an access key: Alt and the letter would reach
// only the first.
void expectUniqueDialogKeys(const QWidget *dialog, const QString &language)
{
    std::map<int, QString> seen;
    for (const auto &[key, text] : accessKeysOf(dialog)) {
        const auto [at, added] = seen.emplace(key, text);
        EXPECT_TRUE(added) << language.toStdString() << ", " << nameOf(dialog).toStdString()
                           << ": \"" << text.toStdString() << "\" and \""
                           << at->second.toStdString() << "\"";
    }
}

} // namespace

TEST_P(AccessKeysInEveryLanguageTest, DialogControlsKeepUniqueAccessKeys)
{
    std::unique_ptr<Translations> translations;
    if (!GetParam().isEmpty())
        translations = std::make_unique<Translations>(QLocale(GetParam()));
    build(std::move(translations));
    const QString language = GetParam().isEmpty() ? QStringLiteral("English") : GetParam();

    OptionsDialog options(form.get(), dialogs, ScrambleOptions{}, std::nullopt, std::nullopt);
    expectUniqueDialogKeys(&options, language);
    PresetsDialog presets(form.get(), dialogs, engine::Recipe{}, {},
                          [](const std::vector<engine::Preset> &) { return Result<>{}; });
    expectUniqueDialogKeys(&presets, language);
    WorksheetDialog worksheet(form.get(), dialogs, printer, "A story of some words.",
                              engine::Recipe{}, 1, nullptr, QString());
    expectUniqueDialogKeys(&worksheet, language);
    StimulusDialog stimuli(form.get(), dialogs, LetterRule::ascii, QString());
    expectUniqueDialogKeys(&stimuli, language);
}

INSTANTIATE_TEST_SUITE_P(Shipped, AccessKeysInEveryLanguageTest,
                         ::testing::Values(QString(), QStringLiteral("de"), QStringLiteral("es"),
                                           QStringLiteral("fr"), QStringLiteral("ru")),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return info.param.isEmpty() ? std::string("en")
                                                         : info.param.toStdString();
                         });
