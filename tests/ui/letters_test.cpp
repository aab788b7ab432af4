// The Options menu's "Letters of All Alphabets": kept in the settings file, and the
// scramble run's rule while it is checked.
#include <QAction>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStringDecoder>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "platform/panetext.h"
#include "tests/ui/documentfixture.h"
#include "ui/panels.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// The text a run under the rule of every alphabet must give for this seed. It seeds the generator
// that the window's run also draws from and leaves it advanced, so a test sets the seed again
// before a run of its own.
std::string unicodeScramble(const std::string &bytes, std::uint32_t seed)
{
    setRandomSeed(seed);
    return scrambleUnicodeText(bytes);
}

// Mixes Cyrillic words, a line break and Latin letters whose accents are separate combining
// characters (U+0301), so a run meets letters and marks of more than one byte.
const QString russian = QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432"
                                       "\u0443\u044e \u0432\u0430\u0441, \u0434\u0440\u0443"
                                       "\u0437\u044c\u044f!\n\u0424\u0438\u043b\u043e\u0441\u043e"
                                       "\u0444\u0438\u044f \u0438 e\u0301tude\u0301 cards");

} // namespace

TEST_F(DocumentTest, LettersOfAllAlphabetsIsOffAtFirstStartAndKeptOnceChosen)
{
    QAction *item = form->lettersOfAllAlphabets;
    // The access key's ampersand is taken out, so that the caption is compared whichever letter
    // carries it.
    EXPECT_EQ(item->text().remove(QLatin1Char('&')), QStringLiteral("Letters of All Alphabets"));
    EXPECT_TRUE(form->Options1->actions().contains(item));
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    // A missing key differs from a stored 0: the first start must leave the file without the key.
    EXPECT_EQ(setting("LettersOfAllAlphabets"), "<missing>") << "nothing is written unasked";

    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_EQ(setting("LettersOfAllAlphabets"), "1");
    {
        // The block ends this second window before the item is switched again below.
        TFormMain again(servicesWith(dialogs), program.executable());
        EXPECT_TRUE(again.lettersOfAllAlphabets->isChecked());
    }
    item->trigger();
    EXPECT_EQ(setting("LettersOfAllAlphabets"), "0");
    TFormMain again(servicesWith(dialogs), program.executable());
    EXPECT_FALSE(again.lettersOfAllAlphabets->isChecked());
}

TEST_F(DocumentTest, HandEditedLetterRuleValuesOtherThanOneMeanOff)
{
    // Spaces and single quotes around the value are stripped on reading, so three of these mean
    // on. Words such as "yes" and "true" do not count, nor does another number.
    for (const char *value : {"1", " 1 ", "'1'", "0", "yes", "true", "", "2"}) {
        // The key is written all in small letters, unlike the name the window saves, so this also
        // shows that its case does not matter.
        writeFile(QFile::encodeName(program.settingsFile()).toStdString(),
                  std::string("[Main]\r\nlettersofallalphabets=") + value + "\r\n");
        TFormMain again(servicesWith(dialogs), program.executable());
        // Compared as a string, since `==` on two char pointers would compare addresses.
        const std::string v = value;
        EXPECT_EQ(again.lettersOfAllAlphabets->isChecked(), v == "1" || v == " 1 " || v == "'1'")
            << value;
    }
}

// Checked, the run scrambles every alphabet, step by step to 100%; unchecked, the
// same text runs under the ASCII rule, which leaves Cyrillic alone.
TEST_F(DocumentTest, TheRunFollowsTheItem)
{
    typeSource(russian);
    const std::string snapshot = paneBytes(form->MemoIn);
    form->lettersOfAllAlphabets->trigger();
    // Set right before the run, because anything that draws from the shared generator in between
    // would change the result.
    setRandomSeed(77);
    form->ButtonQuiffleClick();
    const std::string unicode = paneBytes(form->MemoOut);
    EXPECT_EQ(unicode, unicodeScramble(snapshot, 77));
    // The first word has 11 Cyrillic letters of two bytes each in UTF-8, hence 22 bytes.
    EXPECT_NE(unicode.substr(0, 22), snapshot.substr(0, 22)) << "the Russian word changes";
    EXPECT_EQ(form->Gauge1->value(), 100);
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));

    form->lettersOfAllAlphabets->trigger();
    setRandomSeed(77);
    form->ButtonQuiffleClick();
    // The run has used up its numbers, so the same seed is set once more for ScrambleText to draw
    // the same series.
    setRandomSeed(77);
    EXPECT_EQ(paneBytes(form->MemoOut), ScrambleText(snapshot));
}

// A permutation of characters that Windows-1252 holds stays encodable: the copy is
// saved in the source's code page, its letters moved as the UTF-8 pass moved them.
TEST_F(DocumentTest, AWesternDocumentScrambledByAlphabetSavesInItsCodePage)
{
    // The literal is cut after some escapes because a hex escape takes every hex digit that
    // follows: `\xe4dchen` would read the d and the c as part of the number.
    const std::string western = "M\xe4"
                                "dchen \xfc"
                                "ber Stra\xdf"
                                "en, \xc9"
                                "l\xe8ve gr\xf6\xdf"
                                "ten\r\n";
    form->OpenSourceFile(put(QStringLiteral("western.txt"), western));
    form->lettersOfAllAlphabets->trigger();
    const std::string snapshot = paneBytes(form->MemoIn);
    setRandomSeed(3);
    form->ButtonQuiffleClick();
    const std::string expected = unicodeScramble(snapshot, 3);
    // A pass that moved nothing would let the comparison at the end succeed without proving
    // anything.
    ASSERT_NE(expected, snapshot);
    const QString out = program.file(QStringLiteral("out.txt"));
    dialogs.chooseFile(out);
    form->SaveProcessedFileAs1->trigger();
    const std::string saved = contents(out);
    // The code page takes one byte a character, so moving letters keeps the size. Saved as UTF-8,
    // the file would be longer by its accented letters.
    ASSERT_EQ(saved.size(), western.size());
    QStringDecoder fromWestern("windows-1252");
    const QString read = fromWestern(QByteArray::fromStdString(saved));
    EXPECT_EQ(read.toStdString(), expected);
}

namespace {

// Holds no ASCII letter at all, so a run under the ASCII rule has nothing to change, which is what
// brings up the offer.
const QString cyrillicWords =
    QStringLiteral("\u041f\u0440\u0438\u0432\u0435\u0442\u0441\u0442\u0432\u0443\u044e "
                   "\u0444\u0438\u043b\u043e\u0441\u043e\u0444\u0438\u044e "
                   "\u043c\u043e\u043b\u043e\u0434\u043e\u0439");

// A run over letters the rule does not count says so, and offers the rule of every
// alphabet; taken, the run is made again under it.
TEST_F(DocumentTest, ARunThatChangesNoLetterOfAnotherAlphabetSaysWhyAndOffersTheRule)
{
    typeSource(cyrillicWords);
    QString offered;
    // Keeps the question's text for the checks below and declines, so the first half of the test
    // sees the window as a refusal leaves it.
    dialogs.answerWith([&offered](const MessageRequest &request) {
        offered = request.text;
        return No;
    });
    form->ButtonQuiffle->click();
    EXPECT_TRUE(offered.contains(QStringLiteral("Cyrillic"))) << offered.toStdString();
    EXPECT_TRUE(form->StatusText->text().contains(QStringLiteral("Cyrillic")));
    EXPECT_EQ(form->MemoOut->toPlainText(), cyrillicWords) << "nothing changed";
    EXPECT_FALSE(form->lettersOfAllAlphabets->isChecked());

    // The second run meets the same text and asks again; Yes switches the item on, saves it and
    // repeats the run, whose result replaces the unchanged copy.
    dialogs.answer(Yes);
    form->ButtonQuiffle->click();
    EXPECT_TRUE(form->lettersOfAllAlphabets->isChecked());
    EXPECT_EQ(setting("LettersOfAllAlphabets"), "1");
    EXPECT_NE(form->MemoOut->toPlainText(), cyrillicWords) << "run again under every alphabet";
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("100% processed."));
}

TEST_F(DocumentTest, ARunBesideWordsOfAnotherAlphabetNamesItOnTheStatusLine)
{
    // The English words do change under the ASCII rule, so the run is not an empty one: the
    // alphabet left alone is named on the status line and no question is asked.
    typeSource(QStringLiteral("Reading scrambled sentences ") + cyrillicWords);
    form->ButtonQuiffle->click();
    EXPECT_TRUE(form->StatusText->text().contains(QStringLiteral("Cyrillic")))
        << form->StatusText->text().toStdString();
    EXPECT_TRUE(dialogs.asked.empty()) << "words changed: nothing to offer";
}

} // namespace
