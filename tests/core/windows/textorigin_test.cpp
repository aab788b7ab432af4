/*
 * Checks the records that tell whether a pane's file still holds a copy of the text the pane now
 * shows, which decides if a plain save must ask first. Panes replays the window's commands on two
 * records: opening starts a new text and then names its file, a run copies the source's origin
 * into the processed record, and a save says that the file holds the pane's present text. The
 * question arises when a run has changed the origin but the file was saved from another. The last
 * tests cover the file names proposed for copies and answer keys.
 */
#include "core/windows/textorigin.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::testing;

namespace {

// A source pane and a processed pane, as the window's commands change them.
struct Panes
{
    OriginRecord source;
    OriginRecord processed;

    // The new text has to begin before the file is named, because fileHolds ties the path to the
    // text the record has at that moment.
    void open(const std::string &path)
    {
        source.beginNewText();
        source.fileHolds(path);
    }
    void closeSource()
    {
        source.beginNewText();
        // An empty path means that the text has no file.
        source.fileHolds({});
    }
    // Saving does not begin a new text, so a source saved under another name is still the same
    // text to the copies made from it.
    void saveSource(const std::string &path) { source.fileHolds(path); }
    // Only the origin of the processed text changes here. Its file stays tied to what was last
    // saved there, and the difference between the two is what fileHoldsAnotherText reports.
    void run() { processed.copyOf(source.text()); }
    void saveProcessed(const std::string &path) { processed.fileHolds(path); }
    void closeProcessed()
    {
        processed.beginNewText();
        processed.fileHolds({});
    }
};

struct SaveRow
{
    const char *name;
    // A plain function pointer is enough, as the rows' lambdas capture nothing.
    void (*steps)(Panes &panes); // after a.txt was run and saved as a-out.txt
    bool asks;                   // a plain Save of the processed file asks first
};

class PlainSaveOfTheCopy : public ::testing::TestWithParam<SaveRow>
{
};

TEST_P(PlainSaveOfTheCopy, AsksOnlyWhenTheFileHoldsACopyOfAnotherText)
{
    Panes panes;
    panes.open("/d/a.txt");
    panes.run();
    panes.saveProcessed("/d/a-out.txt");
    // Right after the save the file and the pane agree, so an answer of true further down comes
    // from the row's steps alone.
    EXPECT_FALSE(panes.processed.fileHoldsAnotherText());
    GetParam().steps(panes);
    EXPECT_EQ(panes.processed.fileHoldsAnotherText(), GetParam().asks);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlainSaveOfTheCopy,
    ::testing::Values(SaveRow{"SecondSourceRun",
                              [](Panes &p) {
                                  p.open("/d/b.txt");
                                  p.run();
                              },
                              true},
                      SaveRow{"SecondSourceOpenedButNotRun", [](Panes &p) { p.open("/d/b.txt"); },
                              false},
                      SaveRow{"SameSourceRunAgain", [](Panes &p) { p.run(); }, false},
                      SaveRow{"SameFileOpenedAgainAndRun",
                              [](Panes &p) {
                                  p.open("/d/b.txt");
                                  p.open("/d/a.txt");
                                  p.run();
                              },
                              false},
                      SaveRow{"SourceSavedUnderAnotherNameAndRun",
                              [](Panes &p) {
                                  p.saveSource("/d/renamed.txt");
                                  p.run();
                              },
                              false},
                      SaveRow{"SourceClosedAndNewTextRun",
                              [](Panes &p) {
                                  p.closeSource();
                                  p.run();
                              },
                              true},
                      SaveRow{"ReplacedOnceAlready",
                              [](Panes &p) {
                                  p.open("/d/b.txt");
                                  p.run();
                                  p.saveProcessed("/d/a-out.txt");
                              },
                              false},
                      SaveRow{"ProcessedPaneClosed", [](Panes &p) { p.closeProcessed(); }, false}),
    rowName);

TEST(TextOrigin, TextsWithoutAFileAreToldApartByTheirNumber)
{
    Panes panes;
    panes.run();
    panes.saveProcessed("/d/out.txt");
    panes.run(); // the same typed text, edited or not
    EXPECT_FALSE(panes.processed.fileHoldsAnotherText());
    panes.closeSource();
    panes.run();
    EXPECT_TRUE(panes.processed.fileHoldsAnotherText());
    // Both paths are empty here, which must not count as a match; the numbers 1 and 2 then tell
    // the texts apart.
    EXPECT_FALSE(sameText(TextOrigin{1, {}}, TextOrigin{2, {}})) << "no file is not one file";
}

// Text typed into the processed pane and saved is the pane's own: a run's copy
// replacing it asks.
TEST(TextOrigin, ARunOverTextSavedFromTheProcessedPaneAsks)
{
    Panes panes;
    // No run has happened yet, so the file is tied to the processed pane's own text, which no
    // source can match.
    panes.saveProcessed("/d/notes.txt");
    panes.open("/d/a.txt");
    panes.run();
    EXPECT_TRUE(panes.processed.fileHoldsAnotherText());
}

TEST(TextOrigin, ReloadedCopyHoldsTheTextItsFileWasSavedFrom)
{
    Panes panes;
    panes.open("/d/a.txt");
    panes.run();
    panes.saveProcessed("/d/a-out.txt");
    panes.open("/d/b.txt");
    panes.run();
    EXPECT_TRUE(panes.processed.fileHoldsAnotherText());
    // Reloading gives the pane back the origin its file was saved from, here a.txt, although the
    // last run was over b.txt. Naming the file afterwards then ties the path to that origin.
    panes.processed.reloaded();
    panes.processed.fileHolds("/d/a-out.txt");
    EXPECT_FALSE(panes.processed.fileHoldsAnotherText());
    EXPECT_EQ(panes.processed.sourcePath(), "/d/a.txt");
}

// A name is proposed only for a copy whose source has a file, and only while the pane has no file
// holding that copy. After the save to /e/mine.txt nothing is proposed; a run over b.txt makes
// that file hold another text, so a name beside b.txt is proposed.
TEST(TextOrigin, SaveAsOfTheCopyIsProposedBesideItsSource)
{
    Panes panes;
    EXPECT_EQ(panes.processed.proposedCopyName(), std::nullopt) << "no copy yet";
    panes.run();
    EXPECT_EQ(panes.processed.proposedCopyName(), std::nullopt) << "a source without a file";
    EXPECT_EQ(panes.processed.sourcePath(), "");
    panes.open("/d/a.txt");
    panes.run();
    EXPECT_EQ(panes.processed.sourcePath(), "/d/a.txt");
    EXPECT_EQ(panes.processed.proposedCopyName(), "/d/a-scrambled.txt");
    panes.saveProcessed("/e/mine.txt");
    EXPECT_EQ(panes.processed.proposedCopyName(), std::nullopt) << "its own file is kept";
    panes.open("/d/b.txt");
    panes.run();
    EXPECT_EQ(panes.processed.proposedCopyName(), "/d/b-scrambled.txt");
}

struct NameRow
{
    const char *name;
    const char *source;
    const char *scrambled;
    const char *key;
};

class ProposedNames : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(ProposedNames, KeepTheSourcesNameAndFolder)
{
    EXPECT_EQ(scrambledFileName(GetParam().source), GetParam().scrambled);
    EXPECT_EQ(answerKeyFileName(GetParam().source), GetParam().key);
}

// Only the last dot of the file name starts an extension: a.tar.gz becomes a.tar-scrambled.gz. A
// dot in a folder name or at the start of the file name does not count. The key's name drops the
// extension for .csv, and an empty source gives empty names.
INSTANTIATE_TEST_SUITE_P(
    Rows, ProposedNames,
    ::testing::Values(
        NameRow{"TextFile", "/d/story.txt", "/d/story-scrambled.txt", "/d/story-key.csv"},
        NameRow{"LastExtensionOnly", "/d/a.tar.gz", "/d/a.tar-scrambled.gz", "/d/a.tar-key.csv"},
        NameRow{"NoExtension", "/d/README", "/d/README-scrambled", "/d/README-key.csv"},
        NameRow{"DotInTheFolderOnly", "/d.v2/notes", "/d.v2/notes-scrambled",
                "/d.v2/notes-key.csv"},
        NameRow{"HiddenFile", "/d/.plan", "/d/.plan-scrambled", "/d/.plan-key.csv"},
        NameRow{"NameWithoutFolder", "story.md", "story-scrambled.md", "story-key.csv"},
        NameRow{"NoSource", "", "", ""}),
    rowName);

} // namespace
