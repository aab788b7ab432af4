// The window's scramble options: the Options dialog kept in the settings file, the
// seed of a run, the same output as quiffle-cli for the same text, seed and options,
// and the answer key saved from the File menu.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "platform/panetext.h"
#include "tests/support/rows.h"
#include "tests/ui/clibeside.h"
#include "tests/ui/documentfixture.h"
#include "ui/OptionsDialog.h"
#include "ui/keepbox.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// Mixes plain English, Cyrillic and letters followed by a combining accent, so that the two letter
// rules have different work to do and a mix-up between them shows in the output.
const QString sampleText =
    QStringLiteral("Reading a scrambled text is easier than it looks, says the research.\n"
                   "\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                   "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e and e\u0301tude\u0301 "
                   "Universities, Cambridge and elsewhere, published remarkable findings\n");

class ScrambleOptionsTest : public DocumentTest
{
protected:
    // Opens the dialog from the Options menu and lets `set` fill it in before OK.
    void setOptions(const std::function<void(OptionsDialog &)> &set)
    {
        // Stands in for showing the dialog, so no test waits for a user. It holds `set` by
        // reference, which is good only for the trigger below; each later opening must come
        // through setOptions again.
        form->runOptionsDialog = [&set](OptionsDialog &dialog) {
            set(dialog);
            // The return value plays the click on OK. A user cannot press a disabled button, so
            // settings the dialog does not accept are not taken over.
            return dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled();
        };
        form->ScrambleOptions1->trigger();
    }
};

// `set` and `flags` say the same thing twice, once for the dialog and once for the command line.
// They must be changed together, or the two outputs differ for no fault of either program.
struct AgreeCase
{
    const char *name;
    bool allAlphabets;
    std::function<void(OptionsDialog &)> set;
    QStringList flags;
};

class WindowAndCli : public ScrambleOptionsTest, public ::testing::WithParamInterface<AgreeCase>
{
};

TEST_P(WindowAndCli, GiveTheSameOutputAndKey)
{
    const AgreeCase &c = GetParam();
    if (c.allAlphabets)
        form->lettersOfAllAlphabets->trigger();
    // Both programs get the seed 1234, so that they draw the same random numbers; without a common
    // seed there would be nothing to compare.
    setOptions([&c](OptionsDialog &d) {
        d.fixedSeed->setChecked(true);
        d.seedText->setText(QStringLiteral("1234"));
        c.set(d);
    });
    typeSource(sampleText);
    form->ButtonQuiffle->click();
    ASSERT_EQ(form->lastRunSeed(), std::optional<std::uint32_t>(1234));
    EXPECT_TRUE(form->ButtonQuiffle->toolTip().contains(QStringLiteral("1234")));

    const QString keyPath = program.file(QStringLiteral("window.csv"));
    dialogs.chooseFile(keyPath);
    // The menu is told it is about to open before the entry is checked: the key can be saved only
    // when its action is enabled, and trigger() would otherwise silently do nothing.
    form->File1->aboutToShow();
    ASSERT_TRUE(form->SaveAnswerKey1->isEnabled());
    form->SaveAnswerKey1->trigger();

    QStringList flags = c.flags;
    flags << QStringLiteral("--seed=1234")
          << (c.allAlphabets ? QStringLiteral("--letters=unicode")
                             : QStringLiteral("--letters=ascii"));
    // The command line gets the pane's bytes and not `sampleText`, whose lines end in a bare LF.
    // Both programs then work on the same line ends.
    const CliRun cli =
        runCli(paneBytes(form->MemoIn), flags, program.file(QStringLiteral("cli.csv")));
    EXPECT_EQ(paneBytes(form->MemoOut), cli.out);
    const std::string windowKey = contents(keyPath);
    EXPECT_TRUE(windowKey.starts_with("# program,quiffle " QUIFFLE_VERSION_TEXT "\r\n"));
    // The first line names the program that wrote the key and is left out on both sides; from
    // there on the keys must agree byte for byte.
    EXPECT_EQ(afterProgramLine(windowKey), afterProgramLine(cli.key));
    // Checked separately because two keys that both lacked the column names would still be equal.
    EXPECT_NE(windowKey.find("\r\nline,column,original,scrambled,distance,displaced,max_shift,"
                             "open_bigrams\r\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowAndCli,
    ::testing::Values(AgreeCase{"defaults", false, [](OptionsDialog &) {}, {}},
                      AgreeCase{"swap_end_forty_percent",
                                false,
                                [](OptionsDialog &d) {
                                    // The entry is found by the value stored with it, not by its
                                    // place in the list, so reordering the list does not break the
                                    // rows.
                                    d.mode->setCurrentIndex(
                                        d.mode->findData(static_cast<int>(ChangeMode::swapEnd)));
                                    d.share->setValue(40);
                                    d.minimumLength->setValue(5);
                                },
                                {QStringLiteral("--mode=swap-end"), QStringLiteral("--share=40"),
                                 QStringLiteral("--min-length=5")}},
                      AgreeCase{"substitute_vowels_all_alphabets",
                                true,
                                [](OptionsDialog &d) {
                                    d.mode->setCurrentIndex(
                                        d.mode->findData(static_cast<int>(ChangeMode::substitute)));
                                    d.gap->setValue(1);
                                    d.only->setCurrentIndex(
                                        d.only->findData(static_cast<int>(MovableLetters::vowels)));
                                },
                                {QStringLiteral("--mode=substitute"), QStringLiteral("--gap=1"),
                                 QStringLiteral("--only=vowels")}},
                      AgreeCase{"kept_spans_all_alphabets",
                                true,
                                [](OptionsDialog &d) {
                                    d.keep->kindBox(KeepKind::hashtags)->setChecked(true);
                                    d.keep->kindBox(KeepKind::handles)->setChecked(true);
                                    // The doubled backslash is C++ spelling: the dialog and the
                                    // flag below both get sc\w+, which matches "scrambled" in the
                                    // sample.
                                    d.keep->patterns->setPlainText(QStringLiteral("sc\\w+"));
                                    d.keep->capitalised->setChecked(true);
                                },
                                {QStringLiteral("--keep=handles,hashtags"),
                                 QStringLiteral("--keep-pattern=sc\\w+"),
                                 QStringLiteral("--keep-capitalised")}}),
    quiffle::testing::rowName);

TEST_F(ScrambleOptionsTest, AreKeptInTheSettingsFileAndRestoredInOneClick)
{
    EXPECT_TRUE(form->Options1->actions().contains(form->ScrambleOptions1));
    EXPECT_TRUE(form->File1->actions().contains(form->SaveAnswerKey1));
    // Must come before the first OK: the later checks would not tell written settings from ones
    // that were there from the start.
    EXPECT_EQ(setting("ScrambleMode"), "<missing>") << "nothing is written unasked";
    setOptions([](OptionsDialog &d) {
        d.fixedSeed->setChecked(true);
        // 2^32 - 1, the largest seed there is. It does not fit a signed 32-bit number, so a
        // conversion through one on the way to the file and back would show.
        d.seedText->setText(QStringLiteral("4294967295"));
        d.mode->setCurrentIndex(d.mode->findData(static_cast<int>(ChangeMode::swap)));
        d.gap->setValue(2);
        d.share->setValue(25);
    });
    EXPECT_EQ(setting("ScrambleSeed"), "4294967295");
    EXPECT_EQ(setting("ScrambleMode"), "swap");
    EXPECT_EQ(setting("ScrambleGap"), "2");
    EXPECT_EQ(setting("ScrambleShare"), "25");
    {
        // A second window for the same program folder reads the settings as a new start would,
        // which proves they come back from the file and not from the first window's memory.
        TFormMain again(servicesWith(dialogs), program.executable());
        EXPECT_EQ(again.recipe().options, form->recipe().options);
        EXPECT_EQ(again.recipe().seed, std::optional<std::uint32_t>(4294967295u));
    }
    setOptions([](OptionsDialog &d) {
        // The button only resets the dialog's fields. The form's recipe follows because the hook
        // then reports OK, as for any other change.
        d.restoreDefaultsButton->click();
        EXPECT_TRUE(d.randomSeed->isChecked());
        EXPECT_FALSE(d.gap->isEnabled()) << "the gap means nothing to the shuffle";
    });
    EXPECT_TRUE(form->recipe().options.isDefault());
    EXPECT_EQ(form->recipe().seed, std::nullopt);
    EXPECT_EQ(setting("ScrambleSeed"), "");
}

TEST_F(ScrambleOptionsTest, SeedFieldTakesOnlyASeed)
{
    // The last argument, 77, is the seed that the "last seed" button puts in; the std::nullopt
    // before it means that no fixed seed is set.
    OptionsDialog dialog(form.get(), dialogs, ScrambleOptions{}, std::nullopt, 77);
    dialog.useLastSeed->click();
    EXPECT_TRUE(dialog.fixedSeed->isChecked());
    EXPECT_EQ(dialog.seed(), std::optional<std::uint32_t>(77));
    // A minus sign, a letter, 2^32 (one more than the largest seed) and a leading space.
    for (const char *bad : {"-1", "12a", "4294967296", " 5"}) {
        dialog.seedText->clear();
        // Typed key by key, so that the field can refuse single characters; setText() would bypass
        // a validator.
        QTest::keyClicks(dialog.seedText, QString::fromLatin1(bad));
        // Either outcome will do: the text stands but gives no seed, or the field did not take all
        // of it. If "12a" ends up as "12", the seed 12 is fine, because the user sees what is
        // used.
        EXPECT_TRUE(dialog.seed() == std::nullopt ||
                    dialog.seedText->text() != QString::fromLatin1(bad))
            << bad;
    }
    dialog.seedText->clear();
    // A fixed seed is still selected here, and with the field empty there is none to use. Choosing
    // the random seed makes OK available again without filling in the field.
    EXPECT_FALSE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.randomSeed->setChecked(true);
    EXPECT_TRUE(dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled());
}

// A list that cannot be read is refused in the dialog, with the reason.
TEST_F(ScrambleOptionsTest, WordListIsTakenOnlyOnceRead)
{
    OptionsDialog dialog(form.get(), dialogs, ScrambleOptions{}, std::nullopt, std::nullopt);
    dialogs.chooseFile(program.file(QStringLiteral("missing.txt")));
    // The refusal is a message box, so it needs an answer lined up as well as the file choice.
    dialogs.answer(Ok);
    dialog.chooseWordList->click();
    // The path must stay as it was: showing a list that was never read would suggest that it is in
    // use.
    EXPECT_EQ(dialog.wordListPath->text(), QString());
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_TRUE(dialogs.asked.back().text.contains(QStringLiteral("cannot open")));
    const QString list = put(QStringLiteral("words.txt"), "from\nform\n");
    dialogs.chooseFile(list);
    dialog.chooseWordList->click();
    EXPECT_EQ(dialog.wordListPath->text(), list);
    EXPECT_EQ(dialog.options().wordList, list.toStdString());
}

// With no seed set the generator goes on as it always has; the seed shown repeats
// the run.
TEST_F(ScrambleOptionsTest, LastRunsSeedRepeatsARandomRun)
{
    typeSource(sampleText);
    form->ButtonQuiffle->click();
    ASSERT_TRUE(form->lastRunSeed().has_value());
    // Seeding comes after the run, just before the direct call, so that ScrambleText starts from
    // the state the run started from. The comparison holds for default options and ASCII letters,
    // which is what the form uses here.
    setRandomSeed(*form->lastRunSeed());
    EXPECT_EQ(paneBytes(form->MemoOut), ScrambleText(paneBytes(form->MemoIn)));
}

} // namespace

namespace {

// `chosen` is a name inside the program folder, and `refusal` the part of the message that says
// which of the two documents would have been overwritten.
struct KeyOverDocumentCase
{
    const char *name;
    const char *chosen; // what the save dialog is answered with
    const char *refusal;
};

class AnswerKeyOverDocument : public ScrambleOptionsTest,
                              public ::testing::WithParamInterface<KeyOverDocumentCase>
{
};

// The key never replaces the text it was made from or the saved result: the user is
// told, and both files keep their bytes.
TEST_P(AnswerKeyOverDocument, IsRefusedAndBothFilesStay)
{
    const std::string story = "Reading a scrambled text is easier than it looks.\r\n";
    const QString source = put(QStringLiteral("story.txt"), story);
    openThroughDialog(source);
    form->ButtonQuiffle->click();
    const QString result = program.file(QStringLiteral("story-out.txt"));
    // The window has to know the processed file as its own before it can protect it, so the result
    // is saved through the form and not written by the test.
    form->SaveProcessedFile(result);
    const std::string saved = contents(result);
    // Without this, a failed save would let the comparison at the end pass on two empty texts.
    ASSERT_FALSE(saved.empty());
    // The links give each document a second path. Comparing names alone would let the key be
    // written through them, so the refusal has to look at the file a path leads to.
    QFile::link(source, program.file(QStringLiteral("link-to-story.txt")));
    QFile::link(result, program.file(QStringLiteral("link-to-out.txt")));

    dialogs.chooseFile(program.file(QString::fromUtf8(GetParam().chosen)));
    dialogs.answer(Ok);
    form->File1->aboutToShow();
    form->SaveAnswerKey1->trigger();
    // The one message is the refusal itself. It is an error to acknowledge, not a question, so the
    // user has no way to go ahead with that file.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, MessageKind::Error);
    EXPECT_TRUE(dialogs.asked[0].text.contains(QString::fromUtf8(GetParam().refusal)))
        << dialogs.asked[0].text.toStdString();
    EXPECT_EQ(contents(source), story);
    EXPECT_EQ(contents(result), saved);
}

// Each document is tried by its own name and through a link, and the message must name the same
// document both times.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerKeyOverDocument,
    ::testing::Values(
        KeyOverDocumentCase{"the_source", "story.txt", "the source file"},
        KeyOverDocumentCase{"a_link_to_the_source", "link-to-story.txt", "the source file"},
        KeyOverDocumentCase{"the_processed_file", "story-out.txt", "the processed file"},
        KeyOverDocumentCase{"a_link_to_the_processed_file", "link-to-out.txt",
                            "the processed file"}),
    quiffle::testing::rowName);

} // namespace
