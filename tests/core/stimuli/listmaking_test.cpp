// The steps the command and the window share: the words and the lexicon read from
// files with their messages, what is said of a set, a file written whole or not at
// all, the faults of a request in each face's words, and a making that is stopped.
#include "core/stimuli/listmaking.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::stimuli;
using quiffle::testing::rowName;
using quiffle::testing::TempFolder;

namespace {

// One file and what loadItemFile should make of it. Rows that are read must hold two words,
// because the test expects a count of 2 for each row without a message.
struct ItemFileRow
{
    const char *name;
    std::string bytes; // none written when empty and `missing`
    bool csv;
    bool missing;
    std::string message; // empty: read; `%` stands for the file's path
};

class ItemFile : public ::testing::TestWithParam<ItemFileRow>
{
};

// The file has the same name without an extension in every row, so only the `csv` flag can tell
// the loader how to read it.
TEST_P(ItemFile, IsReadOrRefusedWithItsMessage)
{
    const ItemFileRow &row = GetParam();
    TempFolder folder;
    const std::string path = (folder / "words").string();
    if (!row.missing)
        quiffle::testing::writeFile(path, row.bytes);
    const engine::Result<ItemTable> items = loadItemFile(path, row.csv);
    if (row.message.empty()) {
        ASSERT_TRUE(items) << items.message();
        EXPECT_EQ(items->items.size(), 2u);
        return;
    }
    ASSERT_FALSE(items);
    std::string expected = row.message;
    // The folder's path is not known when the rows are written, so it is put in here. A row with a
    // message needs a `%`: without one, find gives npos and replace throws std::out_of_range. Only
    // the first `%` is replaced.
    expected.replace(expected.find('%'), 1, path);
    EXPECT_EQ(items.message(), expected);
}

// "Empty" has three bytes but only blank lines, and a line of spaces is not a word. The end of the
// "Missing" message is the system's own text for a file that does not exist, so that row depends
// on the platform's wording.
INSTANTIATE_TEST_SUITE_P(
    Rows, ItemFile,
    ::testing::Values(
        ItemFileRow{"WordALine", "casino\nanimal\n", false, false, ""},
        ItemFileRow{"CsvWithWordColumn", "freq,word\n3,casino\n5,animal\n", true, false, ""},
        ItemFileRow{"CsvWithoutWordColumn", "freq,label\n3,a\n", true, false,
                    "'%' has no 'word' column"},
        ItemFileRow{"Empty", "\n \n", false, false, "'%' holds no words"},
        ItemFileRow{"Binary", quiffle::testing::bytes("ca\0sino\n"), false, false,
                    "'%' is not UTF-8 text"},
        ItemFileRow{"Missing", "", false, true, "cannot read '%': No such file or directory"}),
    rowName);

// Naming no lexicon is a success that holds a null pointer, not a failure, so callers have to tell
// the two apart: test the result first, then the pointer in it.
TEST(RequestLexicon, NoneWhenTheRequestNamesNone)
{
    const engine::Result<std::shared_ptr<const Lexicon>> lexicon = loadRequestLexicon(Request{});
    ASSERT_TRUE(lexicon);
    EXPECT_EQ(*lexicon, nullptr);
}

TEST(RequestLexicon, ReadsTheNamedFileAndSaysWhichListFailed)
{
    TempFolder folder;
    Request request;
    request.lexicon = (folder / "lexicon.txt").string();
    // This load has to come before the file is written below. The same request then succeeds,
    // which shows that the earlier failure is not remembered.
    const engine::Result<std::shared_ptr<const Lexicon>> missing = loadRequestLexicon(request);
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.message().starts_with("lexicon: ")) << missing.message();
    EXPECT_NE(missing.message().find(request.lexicon), std::string::npos) << missing.message();
    quiffle::testing::writeFile(request.lexicon, "trial\ntrail\ncasino\n");
    const engine::Result<std::shared_ptr<const Lexicon>> read = loadRequestLexicon(request);
    ASSERT_TRUE(read) << read.message();
    EXPECT_EQ((*read)->size(), 3u);
}

// A row's Shortfalls are filled by position: stimuli, unmade, those at another position, items,
// lists.
struct ShortfallRow
{
    const char *name;
    Shortfalls shortfalls;
    std::vector<std::string> lines;
};

class ShortfallLines : public ::testing::TestWithParam<ShortfallRow>
{
};

TEST_P(ShortfallLines, SayWhatTheUserShouldKnow)
{
    EXPECT_EQ(shortfallLines(GetParam().shortfalls), GetParam().lines);
}

// The warning depends on the remainder of items by lists: 5 items in 3 lists leave 2 over, while 4
// in 4 and 5 in 1 leave none. Rows with 0 lists expect no warning, so 0 must never be used as the
// divisor. The two "moved" rows hold the singular and the plural wording.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShortfallLines,
    ::testing::Values(
        ShortfallRow{"Nothing", {12, 0, 0, 4, 4}, {}},
        ShortfallRow{"UnmadeAndOneMoved",
                     {12, 2, 1, 4, 0},
                     {"2 of 12 stimuli could not be made; the problem column says why",
                      "1 stimulus is at another position than asked"}},
        ShortfallRow{
            "SeveralMoved", {12, 0, 3, 4, 0}, {"3 stimuli are at other positions than asked"}},
        ShortfallRow{"ItemsNotAMultipleOfTheLists",
                     {15, 0, 0, 5, 3},
                     {"warning: 5 items are not a multiple of 3 lists, so the conditions are "
                      "not equally often in each"}},
        ShortfallRow{"OneListIsAlwaysEven", {5, 0, 0, 5, 1}, {}}),
    rowName);

// Makes a set without a lexicon from bare words, with a fixed seed so that each run gives the same
// stimuli. Passing 0 for `lists` asks for no lists, and a null `watch` makes the set unobserved.
StimulusSet wordsSet(const std::vector<std::string> &words, const char *conditions, int lists,
                     MakingWatch *watch = nullptr)
{
    Request r;
    r.recipe.seed = 7;
    // The result is dereferenced without a check, so callers must pass conditions that parse.
    r.conditions = *parseConditions(conditions);
    r.lists = lists;
    ItemTable table;
    for (const std::string &w : words)
        table.items.push_back({w, {}});
    return makeStimulusSet(r, table, nullptr, 2, watch);
}

// Three items in three conditions give 9 stimuli, counted whether or not they could be made. The
// check that some are unmade keeps the comparison before it from passing as 0 against 0.
TEST(Shortfalls, CountTheSetsStimuli)
{
    const StimulusSet set = wordsSet({"casino", "ox", "animal"}, "base,TL,SL", 3);
    const Shortfalls s = shortfallsOf(set);
    EXPECT_EQ(s.stimuli, 9u);
    EXPECT_EQ(s.unmade, set.unmade());
    EXPECT_GT(s.unmade, 0u) << "'ox' has no inner letters to trade";
    EXPECT_EQ(s.items, 3u);
    EXPECT_EQ(s.lists, 3);
}

TEST(WriteListFile, WritesTheFormatsBytesOrLeavesTheFileAsItWas)
{
    TempFolder folder;
    const StimulusSet set = wordsSet({"casino", "animal"}, "base,TL", 0);
    const std::string path = (folder / "list.json").string();
    ASSERT_TRUE(writeListFile(set, Format::jspsych, path));
    EXPECT_EQ(quiffle::testing::contentsOf(path), *fileBytes(set, Format::jspsych, path));
    // This path treats the file just written as a folder, so opening it must fail whatever rights
    // the user has, which a read-only folder would not ensure.
    const std::string blocked = (folder / "list.json" / "inside.csv").string();
    const engine::Result<> failed = writeListFile(set, Format::long_, blocked);
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.message().find(blocked), std::string::npos) << failed.message();
    // The earlier file stands in the way of the failed write and must still hold its bytes,
    // neither removed nor replaced by a folder.
    EXPECT_EQ(quiffle::testing::contentsOf(path), *fileBytes(set, Format::jspsych, path));
}

// The 200 words are all the same, so the count of 200 shows that repeated items are counted one by
// one. It is a count of items, not of the 600 stimuli they give in three conditions.
TEST(MakingWatch, CountsEveryItemAndAStopEndsTheMakingEarly)
{
    const std::vector<std::string> words(200, "elephant");
    MakingWatch whole;
    const StimulusSet set = wordsSet(words, "base,TL,SL", 0, &whole);
    EXPECT_EQ(whole.itemsDone.load(), words.size());
    EXPECT_EQ(set.stimuli.size(), words.size());
    MakingWatch stopped;
    // The stop is set before the making starts, so the expected count is exactly 0 and does not
    // depend on how fast any thread runs.
    stopped.stop = true;
    (void)wordsSet(words, "base,TL,SL", 0, &stopped);
    EXPECT_EQ(stopped.itemsDone.load(), 0u);
}

struct FaultRow
{
    const char *name;
    const char *conditions;
    bool lexicon;
    bool noAmbiguous;
    bool legalBigrams;
    const char *frequency;
    int lists;
    bool order;
    RequestFault fault;
};

class Faults : public ::testing::TestWithParam<FaultRow>
{
};

TEST_P(Faults, AreNamedOnceForEveryFaceAndSaidByTheCommand)
{
    const FaultRow &row = GetParam();
    Request r;
    r.conditions = *parseConditions(row.conditions);
    // Only the name matters: no such file is made here, and the "None" row still expects no fault.
    r.lexicon = row.lexicon ? "words.dic" : "";
    r.noAmbiguous = row.noAmbiguous;
    r.legalBigrams = row.legalBigrams;
    r.frequencyColumn = row.frequency;
    r.lists = row.lists;
    r.orderBySeed = row.order;
    EXPECT_EQ(requestFault(r), row.fault);
    // The fault and its sentence have to agree: the text is empty exactly when there is no fault,
    // so a new fault without words for it would fail here once it has a row.
    EXPECT_EQ(requestProblem(r).empty(), row.fault == RequestFault::none) << requestProblem(r);
}

// Each faulty row breaks one rule only, so the result does not depend on the order in which the
// rules are checked. "ListsNotConditions" asks for 4 lists with 3 conditions, while "None" has 3
// of each and a lexicon for all the options that need one.
INSTANTIATE_TEST_SUITE_P(
    Rows, Faults,
    ::testing::Values(FaultRow{"None", "base,TL,SL", true, true, true, "f", 3, true,
                               RequestFault::none},
                      FaultRow{"NoAmbiguousWithoutLexicon", "base", false, true, false, "", 0,
                               false, RequestFault::ambiguityWithoutLexicon},
                      FaultRow{"LegalBigramsWithoutLexicon", "base", false, false, true, "", 0,
                               false, RequestFault::bigramsWithoutLexicon},
                      FaultRow{"FrequencyWithoutLexicon", "base", false, false, false, "f", 0,
                               false, RequestFault::frequencyWithoutLexicon},
                      FaultRow{"ListsNotConditions", "base,TL,SL", false, false, false, "", 4,
                               false, RequestFault::listsNotConditions},
                      FaultRow{"OrderWithoutLists", "base,TL", false, false, false, "", 0, true,
                               RequestFault::orderWithoutLists}),
    rowName);

// This case stands apart from the rows because they all fill in conditions. Sharing the fixture's
// name is no clash, since the rows are registered under "Rows/Faults".
TEST(Faults, NoConditionIsOne)
{
    EXPECT_EQ(requestFault(Request{}), RequestFault::noCondition);
}

struct FormatFaultRow
{
    const char *name;
    Format format;
    int lists;
    FormatFault fault;
};

class FormatFaults : public ::testing::TestWithParam<FormatFaultRow>
{
};

// The request has no conditions, which requestFault would refuse, yet two rows expect no fault:
// formatFault judges only how the format and the lists fit together.
TEST_P(FormatFaults, AreNamedOnceForEveryFace)
{
    const FormatFaultRow &row = GetParam();
    Request r;
    r.lists = row.lists;
    EXPECT_EQ(formatFault(r, row.format), row.fault);
    EXPECT_EQ(formatProblem(r, row.format).empty(), row.fault == FormatFault::none);
}

// The lists pull the formats in opposite ways: pcibex is refused without them and wide is refused
// with them, so neither rule can be applied to all formats.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormatFaults,
    ::testing::Values(FormatFaultRow{"PcibexWithLists", Format::pcibex, 2, FormatFault::none},
                      FormatFaultRow{"PcibexWithoutLists", Format::pcibex, 0,
                                     FormatFault::groupsNeedLists},
                      FormatFaultRow{"WideWithLists", Format::wide, 2, FormatFault::wideWithLists},
                      FormatFaultRow{"LongWithLists", Format::long_, 2, FormatFault::none}),
    rowName);

} // namespace
