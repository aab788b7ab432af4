// The Options dialog's kept spans: each choice reachable by keyboard and named for a
// screen reader, a pattern RE2 cannot read told and OK held back, the list of words
// taken only once read, and the choices kept in the settings file through the
// recipe's table.
#include "ui/keepbox.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/OptionsDialog.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Reaches the Options dialog the way the window does, through its menu item, but with a hook in
// place of the dialog's own loop. A test can therefore change the boxes and then look at both the
// window's recipe and the settings file.
class KeepChoices : public DocumentTest
{
protected:
    // Installs a fresh hook and triggers the menu item, which runs the hook before this returns.
    // The hook holds `set` by reference and stays installed, so it is good only for the trigger
    // below; a later opening has to come through here again.
    void setOptions(const std::function<void(OptionsDialog &)> &set)
    {
        form->runOptionsDialog = [&set](OptionsDialog &dialog) {
            set(dialog);
            // Answers as a user could: when a choice holds OK back the button is disabled and the
            // hook returns false, so a test cannot take options that the dialog refuses.
            return dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled();
        };
        form->ScrambleOptions1->trigger();
    }
};

TEST_F(KeepChoices, AreKeptInTheSettingsFileAndRestoredWithTheDefaults)
{
    const QString words = put(QStringLiteral("names.txt"), "Cambridge\nresearch\n");
    setOptions([&words, this](OptionsDialog &d) {
        d.keep->kindBox(KeepKind::urls)->setChecked(true);
        d.keep->kindBox(KeepKind::placeholders)->setChecked(true);
        // Three lines go in and two patterns come out: the empty line is dropped, while the
        // leading space of the last one belongs to the pattern and has to survive.
        d.keep->patterns->setPlainText(QStringLiteral("\\d+\n\n it's \"x\""));
        // The answer is queued before the click, because the button asks for its file at once.
        dialogs.chooseFile(words);
        d.keep->chooseWords->click();
        d.keep->capitalised->setChecked(true);
    });
    EXPECT_EQ(setting("ScrambleKeep"), "urls,placeholders");
    // A pattern with spaces and quotes is wrapped in double quotes and each quote inside is
    // doubled, so ` it's "x"` is stored as `" it's ""x"""`. The plain `\d+` is stored bare.
    EXPECT_EQ(setting("ScrambleKeepPatterns"), "[\\d+,\" it's \"\"x\"\"\"]");
    EXPECT_EQ(setting("ScrambleKeepWords"), words.toStdString());
    EXPECT_EQ(setting("ScrambleKeepCapitalised"), "1");
    {
        // A second window on the same program folder reads the same settings file, so equal
        // options show that the quoting is undone on the way back.
        TFormMain again(servicesWith(dialogs), program.executable());
        EXPECT_EQ(again.recipe().options, form->recipe().options);
        EXPECT_EQ(again.recipe().options.keepPatterns,
                  (std::vector<std::string>{"\\d+", " it's \"x\""}));
    }
    setOptions([](OptionsDialog &d) {
        d.restoreDefaultsButton->click();
        EXPECT_FALSE(d.keep->kindBox(KeepKind::urls)->isChecked());
        EXPECT_TRUE(d.keep->patterns->toPlainText().isEmpty());
    });
    EXPECT_FALSE(form->recipe().options.keepsAny());
    // The defaults are written out as an empty list and a 0; the old values would otherwise return
    // at the next start.
    EXPECT_EQ(setting("ScrambleKeep"), "");
    EXPECT_EQ(setting("ScrambleKeepCapitalised"), "0");
}

// A run in the window keeps what quiffle-cli keeps with the same choices.
TEST_F(KeepChoices, KeepTheSpansInTheWindowsRun)
{
    setOptions([](OptionsDialog &d) {
        // With the seed fixed the run gives the same text each time, so the check below that
        // "everything" has changed cannot pass on one run and fail on the next.
        d.fixedSeed->setChecked(true);
        d.seedText->setText(QStringLiteral("3"));
        d.keep->kindBox(KeepKind::urls)->setChecked(true);
        d.keep->kindBox(KeepKind::code)->setChecked(true);
    });
    typeSource(QStringLiteral("Visit https://example.com/index.html and call `foo_bar()` now\n"
                              "Please scramble everything else"));
    form->ButtonQuiffle->click();
    const std::string out = paneBytes(form->MemoOut);
    EXPECT_NE(out.find("https://example.com/index.html"), std::string::npos) << out;
    EXPECT_NE(out.find("`foo_bar()`"), std::string::npos) << out;
    EXPECT_EQ(out.find("everything"), std::string::npos) << out;
}

class KeepBoxView : public ::testing::Test
{
protected:
    ScriptedDialogs dialogs;
    // Declared after `dialogs`, which its constructor takes, so that it is built later and
    // destroyed first.
    OptionsDialog dialog{nullptr, dialogs, ScrambleOptions{}, std::nullopt, std::nullopt};
};

TEST_F(KeepBoxView, APatternRE2CannotReadIsToldAndHoldsOkBack)
{
    QPushButton *ok = dialog.buttons->button(QDialogButtonBox::Ok);
    ASSERT_TRUE(ok->isEnabled());
    // The bad pattern stands on the second line, so the message has to hold the number 2 as well
    // as RE2's own words.
    dialog.keep->patterns->setPlainText(QStringLiteral("fine\n(unclosed"));
    EXPECT_FALSE(ok->isEnabled());
    // The dialog is never shown here, and isVisible() would be false for each of its children.
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(dialog.keep->patternProblem->isHidden());
    EXPECT_TRUE(dialog.keep->patternProblem->text().contains(QStringLiteral("2")));
    EXPECT_TRUE(dialog.keep->patternProblem->text().contains(QStringLiteral("missing )")));
    dialog.keep->patterns->setPlainText(QStringLiteral("fine\n(closed)"));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_TRUE(dialog.keep->patternProblem->isHidden());
    EXPECT_EQ(dialog.options().keepPatterns, (std::vector<std::string>{"fine", "(closed)"}));
}

TEST_F(KeepBoxView, WordsAreTakenOnlyOnceRead)
{
    ProgramFolder program;
    // The folder is new and empty, so this path names no file. The Ok queued next answers the
    // error message that the failed read brings up.
    dialogs.chooseFile(program.file(QStringLiteral("missing.txt")));
    dialogs.answer(Ok);
    dialog.keep->chooseWords->click();
    EXPECT_EQ(dialog.keep->wordsPath->text(), QString());
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("cannot open")));
    // Clearing stays disabled because no words were taken; a path kept from the failed read would
    // show up here too.
    EXPECT_FALSE(dialog.keep->clearWords->isEnabled());
}

// Each control has a name a reader says, and the patterns' field is labelled by its
// caption.
TEST_F(KeepBoxView, ControlsAreNamedForAScreenReader)
{
    for (const auto &[kind, box] : dialog.keep->kinds)
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).isEmpty())
            << keepKindName(kind);
    QAccessibleInterface *patterns = QAccessible::queryAccessibleInterface(dialog.keep->patterns);
    EXPECT_EQ(patterns->text(QAccessible::Name), QStringLiteral("Patterns to keep"));
    QStringList labels;
    // Each relation pairs an accessible object with the kind of its relation. The caption is
    // looked for there because the field's own name, checked above, is a different text.
    for (const auto &[label, relation] : patterns->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_TRUE(labels.contains(QStringLiteral("Patterns (RE2), one a line:")))
        << labels.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(dialog.keep->wordsPath)->text(QAccessible::Name),
        QStringLiteral("File of words to keep"));
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(dialog.keep->clearWords)->text(QAccessible::Name),
        QStringLiteral("Clear the words to keep"));
}

// Tab goes through every choice of the box, the patterns' field too, to the buttons.
TEST_F(KeepBoxView, TabReachesEveryChoice)
{
    dialog.QDialog::show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    // Tab moves the focus only in an active window, and focusWidget() may be null without one, so
    // the walk must not start before this holds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Tab skips disabled widgets, and the clear button is disabled while no words are chosen.
    // Setting the path and the button by hand brings it into the walk without a file.
    dialog.keep->wordsPath->setText(QStringLiteral("/tmp/words.txt"));
    dialog.keep->clearWords->setEnabled(true);
    dialog.randomSeed->setFocus();
    QList<QWidget *> reached;
    // Stops when the focus comes back to a widget already met, which closes the ring. The limit of
    // 40 ends a walk that would never close.
    for (int i = 0; i < 40 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (const auto &[kind, box] : dialog.keep->kinds)
        EXPECT_TRUE(reached.contains(box)) << keepKindName(kind);
    // The list's type is written out because the pointers are of different widget classes, from
    // which none could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{
             dialog.keep->patterns, dialog.keep->chooseWords, dialog.keep->clearWords,
             dialog.keep->capitalised, dialog.buttons->button(QDialogButtonBox::Ok)})
        EXPECT_TRUE(reached.contains(w)) << w->metaObject()->className();
    // Tab in the patterns' field moves on, it does not type a tab.
    EXPECT_FALSE(dialog.keep->patterns->toPlainText().contains(QLatin1Char('\t')));
}

} // namespace
