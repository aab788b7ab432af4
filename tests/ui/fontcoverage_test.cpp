// Letters no installed font has: the status line names their script when they
// arrive in a pane, since the pane shows only empty boxes for them.
#include "platform/fontcoverage.h"

#include <QFontDatabase>
#include <QPlainTextEdit>

#include "tests/support/rows.h"
#include "tests/ui/documentfixture.h"
#include "ui/panels.h"
#include "ui/scriptwatch.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// One script to try. The name must match the status line's spelling, and the sample is UTF-8
// written as byte escapes, so it has to pass through QString::fromUtf8 before use.
struct ScriptSample
{
    const char *script; // its name in the status line
    QFontDatabase::WritingSystem system;
    const char *text;
};

const ScriptSample scriptSamples[] = {
    {"Thai", QFontDatabase::Thai, "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2"},
    {"Devanagari", QFontDatabase::Devanagari,
     "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\xA8\xE0\xA5\x8D\xE0\xA4\xA6\xE0\xA5\x80"},
    {"Han", QFontDatabase::SimplifiedChinese, "\xE6\xBC\xA2\xE5\xAD\x97"},
    {"Khmer", QFontDatabase::Khmer, "\xE1\x9E\x81\xE1\x9F\x92\xE1\x9E\x98\xE1\x9F\x82\xE1\x9E\x9A"},
    {"Tibetan", QFontDatabase::Tibetan, "\xE0\xBD\x96\xE0\xBD\xBC\xE0\xBD\x91"},
};

// A script for which this machine has no font at all, if there is one.
const ScriptSample *scriptWithoutFont()
{
    // Order matters: the first entry with an empty family list wins. The returned pointer refers
    // to the static array, so it stays valid for the whole run.
    for (const ScriptSample &s : scriptSamples)
        if (QFontDatabase::families(s.system).isEmpty())
            return &s;
    return nullptr;
}

QString noFontText(const QString &scripts)
{
    return QStringLiteral("No installed font has %1 letters: the panes show them as empty boxes.")
        .arg(scripts);
}

} // namespace

TEST(FontCoverage, TellsLettersThatShowFromLettersThatShowAsBoxes)
{
    const QFont pane(QStringLiteral("Liberation Mono"), 10);
    EXPECT_TRUE(fontsShow(pane, QStringLiteral("Once upon a time")));
    const ScriptSample *missing = scriptWithoutFont();
    // GTEST_SKIP returns from the test, which is what makes the dereference of missing below
    // valid. The Latin check above has already run by then.
    if (!missing)
        GTEST_SKIP() << "this machine has a font for every script the test knows";
    EXPECT_FALSE(fontsShow(pane, QString::fromUtf8(missing->text))) << missing->script;
}

TEST_F(DocumentTest, OpeningATextInAScriptWithoutAFontNamesTheScript)
{
    const ScriptSample *missing = scriptWithoutFont();
    if (!missing)
        GTEST_SKIP() << "this machine has a font for every script the test knows";
    // The sample appears twice after a Latin title, yet the expected message holds one name: the
    // Latin is not reported and the repeat is not listed again.
    openThroughDialog(put(QStringLiteral("story.txt"),
                          std::string("Title: ") + missing->text + " " + missing->text));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusText->text(), noFontText(QString::fromUtf8(missing->script)));
}

TEST_F(DocumentTest, TextWhoseFontsShowItLeavesTheStatusLineAlone)
{
    // Latin, Greek and Cyrillic are in the fonts the package depends on.
    openThroughDialog(put(QStringLiteral("story.txt"),
                          "Once upon a time \xCE\xB1\xCE\xB2\xCE\xB3 \xD0\xBC\xD0\xB8\xD1\x80"));
    QCoreApplication::processEvents();
    // The message left by opening the file must survive the look at its letters.
    EXPECT_EQ(form->StatusText->text(), QStringLiteral("0% processed."));
}

// The watch with a stand-in for the installed fonts: Cyrillic is what none of them has.
class MissingCyrillic : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // The base set-up comes first because the loop uses form. Both panes get the same
        // replacement query, which records into one shared list.
        for (ScriptWatch *watch : {form->scriptWatchIn, form->scriptWatchOut})
            watch->fontsShow = [this](const QFont &, const QString &letters) {
                asked << letters;
                // Just two letters count as missing, U+0438 and U+041C. "мир" holds the first and
                // "Мир" holds both, but "м" alone (U+043C) would be answered as shown.
                return !letters.contains(QChar(0x0438)) && !letters.contains(QChar(0x041C));
            };
    }
    QStringList asked;
};

TEST_F(MissingCyrillic, TypedOrPastedLettersAreLookedAtAsTheyArrive)
{
    userTypesIn(form->MemoIn, QStringLiteral("Hello "));
    QCoreApplication::processEvents();
    EXPECT_NE(form->StatusText->text(), noFontText(QStringLiteral("Cyrillic")));
    userTypesIn(form->MemoIn, QString::fromUtf8("\xD0\x9C\xD0\xB8\xD1\x80"));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusText->text(), noFontText(QStringLiteral("Cyrillic")));
}

TEST_F(MissingCyrillic, ARunsResultIsNotToldAgain)
{
    typeSource(QString::fromUtf8("\xD0\x9C\xD0\xB8\xD1\x80 world"));
    QCoreApplication::processEvents();
    form->ButtonQuiffleClick();
    // Copied before events are processed, so that a later notice about the result pane would show
    // up as a difference.
    const QString told = form->StatusText->text(); // what the run says of its end
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusText->text(), told);
    // Without this, the comparison above would also pass if the notice were already there when the
    // copy was taken.
    EXPECT_NE(told, noFontText(QStringLiteral("Cyrillic")));
}

TEST_F(MissingCyrillic, AHugeTextIsLookedAtInASampleAndEachScriptAskedOnce)
{
    const std::string line = "Latin words and \xD0\xBC\xD0\xB8\xD1\x80 between them.\r\n";
    std::string text;
    // A line is 38 bytes, so the loop stops after 220753 lines, at 8388614 bytes, the first size
    // not below 8 MiB.
    while (text.size() < (std::size_t{8} << 20))
        text += line;
    openThroughDialog(put(QStringLiteral("big.txt"), text));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->StatusText->text(), noFontText(QStringLiteral("Cyrillic")));
    ASSERT_EQ(asked.size(), 2) << "Latin and Cyrillic, each once";
    for (const QString &letters : asked)
        EXPECT_LE(letters.size(), 8);
    // The query would answer that this letter shows, so the unchanged count is what proves it was
    // not called.
    userTypesIn(form->MemoIn, QString::fromUtf8("\xD0\xBC"));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked.size(), 2) << "a known script is not asked again";
}
