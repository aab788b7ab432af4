// The input, the Latin square and the files' tables.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stimuli/csvtable.h"
#include "core/stimuli/formats.h"
#include "core/stimuli/items.h"
#include "core/stimuli/methods.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::stimuli;
using quiffle::testing::rowName;

namespace {

// Makes a set of `items` words with a fixed seed and no lexicon. The six words come round again,
// so with more than six items a word no longer identifies an item (item 6 is "casino" again) and
// tests must go by the item's index.
StimulusSet setOf(std::size_t items, const std::string &conditions, int lists, bool order)
{
    Request r;
    r.recipe.seed = 3;
    r.conditions = *parseConditions(conditions);
    r.lists = lists;
    r.orderBySeed = order;
    ItemTable table;
    const char *words[] = {"casino", "animal", "judge", "brain", "elephant", "garden"};
    for (std::size_t i = 0; i < items; ++i)
        table.items.push_back({words[i % 6], {}});
    return makeStimulusSet(r, table, nullptr);
}

// `items` must be a multiple of the number of conditions: the test expects items / k of each
// condition in a list, and a remainder would be lost in the division. The rows give 8 / 4 = 2, 12
// / 3 = 4 and 5 / 1 = 5.
struct SquareRow
{
    const char *name;
    std::size_t items;
    const char *conditions;
    bool order;
};

class LatinSquare : public ::testing::TestWithParam<SquareRow>
{
};

TEST_P(LatinSquare, EachListHoldsEveryItemOnceAndEachConditionEquallyOften)
{
    const SquareRow &row = GetParam();
    // This first set has no lists and serves only to learn how many conditions the text parses to.
    // The second one needs that number, as a full square has as many lists as conditions.
    const StimulusSet set = setOf(row.items, row.conditions, 0, false);
    const std::size_t k = set.request.conditions.size();
    StimulusSet listed = setOf(row.items, row.conditions, static_cast<int>(k), row.order);
    const std::vector<Trial> trials = arrangeTrials(listed);
    ASSERT_EQ(trials.size(), row.items * k);
    std::map<int, std::set<std::size_t>> itemsOf;
    std::map<int, std::map<std::size_t, std::size_t>> conditionsOf;
    std::set<std::pair<std::size_t, std::size_t>> pairs;
    for (const Trial &t : trials) {
        // insert reports false in `second` when the item is already in that list's set, which is
        // how a repeat shows.
        EXPECT_TRUE(itemsOf[t.list].insert(t.item).second) << "item twice in a list";
        ++conditionsOf[t.list][t.condition];
        pairs.insert({t.item, t.condition});
        // Items count from 0 and lists from 1, hence the - 1. With k = 4, item 5 in list 3 gets
        // condition (5 + 2) % 4 = 3. The rule uses the item's index and not its place in the list,
        // so it also holds for the row with a seeded order.
        EXPECT_EQ(t.condition, (t.item + static_cast<std::size_t>(t.list - 1)) % k);
    }
    EXPECT_EQ(itemsOf.size(), k);
    for (const auto &[list, counts] : conditionsOf) {
        EXPECT_EQ(counts.size(), k) << "list " << list;
        for (const auto &[condition, n] : counts)
            EXPECT_EQ(n, row.items / k) << "list " << list << " condition " << condition;
    }
    // The set drops repeated pairs, so reaching items * k with that many trials means that no pair
    // came twice.
    EXPECT_EQ(pairs.size(), row.items * k) << "every item in every condition once in all";
}

INSTANTIATE_TEST_SUITE_P(Table, LatinSquare,
                         ::testing::Values(SquareRow{"FourByFour", 8, "base,TL,SL,TL-end", false},
                                           SquareRow{"InSeededOrder", 12, "base,TL,SL", true},
                                           SquareRow{"OneList", 5, "TL", false}),
                         rowName);

// The 24 items in 4 lists give 96 trials, and the fixed seed makes the order the same on each run.
TEST(LatinSquare, TheSeededOrderShufflesWithinEachListOnly)
{
    const StimulusSet set = setOf(24, "base,TL,SL,TL-end", 4, true);
    const std::vector<Trial> trials = arrangeTrials(set);
    bool reordered = false;
    for (std::size_t t = 0; t < trials.size(); ++t) {
        // Trials come list by list: t = 23 is the last of list 1 and t = 24 the first of list 2. A
        // shuffle across lists would break this.
        EXPECT_EQ(trials[t].list, static_cast<int>(t / 24 + 1));
        // In input order, trial t holds item t % 24. One trial out of its place is enough, since a
        // shuffle may leave some items where they were.
        reordered = reordered || trials[t].item != t % 24;
    }
    EXPECT_TRUE(reordered);
}

struct ItemsRow
{
    const char *name;
    std::string text;
    bool csv;
    std::vector<std::string> words;
    std::vector<std::string> columns;
    std::string message;
};

class ReadingItems : public ::testing::TestWithParam<ItemsRow>
{
};

// The name handed to readItems comes with its quotes and opens or stands inside the messages. When
// a row expects a message, its words and columns are not compared.
TEST_P(ReadingItems, GivesTheWordsOrSaysWhyNot)
{
    const ItemsRow &row = GetParam();
    const engine::Result<ItemTable> items = readItems(row.text, row.csv, "'in'");
    if (!row.message.empty()) {
        ASSERT_FALSE(items);
        EXPECT_EQ(items.message(), row.message);
        return;
    }
    ASSERT_TRUE(items) << items.message();
    std::vector<std::string> words;
    for (const Item &item : items->items)
        words.push_back(item.word);
    EXPECT_EQ(words, row.words);
    EXPECT_EQ(items->columns, row.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReadingItems,
    ::testing::Values(
        ItemsRow{"PlainLines",
                 "casino\r\n  animal \n\njudge",
                 false,
                 {"casino", "animal", "judge"},
                 {},
                 ""},
        ItemsRow{"ByteOrderMark",
                 "\xEF\xBB\xBF"
                 "casino\n",
                 false,
                 {"casino"},
                 {},
                 ""},
        ItemsRow{"CsvCarriesItsColumns",
                 "freq,word,label\n12,casino,\"a, b\"\n3,judge,c\n",
                 true,
                 {"casino", "judge"},
                 {"freq", "label"},
                 ""},
        ItemsRow{
            "CsvWithoutWordColumn", "item,freq\n1,2\n", true, {}, {}, "'in' has no 'word' column"},
        ItemsRow{"CsvRowOfAnotherWidth",
                 "word,freq\ncasino\n",
                 true,
                 {},
                 {},
                 "'in' line 2: 1 fields where the header has 2"},
        ItemsRow{"Empty", "\n\n", false, {}, {}, "'in' holds no words"},
        ItemsRow{"Binary", std::string("ab\0cd", 5), false, {}, {}, "'in' is not UTF-8 text"},
        ItemsRow{"UnclosedQuote",
                 "word\n\"casino\n",
                 true,
                 {},
                 {},
                 "cannot read 'in': malformed CSV: a quoted field is not closed before the end"},
        ItemsRow{"StrayQuote",
                 "word\ncasino\nca\"sino\n",
                 true,
                 {},
                 {},
                 "cannot read 'in': malformed CSV at line 3: a quote inside a field that is not "
                 "quoted, or text after a closing quote"}),
    rowName);

// A comma, a quote, a line break or outer spaces make a field quoted, and inner quotes are
// doubled. The empty last field stays bare, so the row ends in a comma before its CRLF.
TEST(Csv, FieldsComeBackAsTheyWent)
{
    const std::vector<std::string> fields{"plain",      "a, comma", "a \"quote\"",
                                          "two\nlines", " spaced ", ""};
    std::string text;
    appendCsvRow(text, fields);
    EXPECT_EQ(text, "plain,\"a, comma\",\"a \"\"quote\"\"\",\"two\nlines\",\" spaced \",\r\n");
    const engine::Result<std::vector<CsvRow>> back = parseCsv(text);
    ASSERT_TRUE(back);
    // The line break inside the quoted field must not start a second row.
    ASSERT_EQ(back->size(), 1u);
    EXPECT_EQ(back->front(), fields);
}

TEST(Formats, LongHasTheDocumentedColumnsAndTheInputsOwn)
{
    Request r;
    r.recipe.seed = 3;
    r.conditions = *parseConditions("base,TL");
    r.lists = 2;
    ItemTable items;
    items.columns = {"freq"};
    // "ox" is too short for TL, so one of its stimuli carries a problem to look for below.
    items.items = {{"casino", {"12"}}, {"ox", {"7"}}};
    const StimulusSet set = makeStimulusSet(r, items, nullptr);
    const Table table = tableFor(set, Format::long_);
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"item", "word", "condition", "list", "stimulus", "length",
                                        "positions", "pattern", "distance", "freq", "problem"}));
    ASSERT_EQ(table.rows.size(), 4u);
    // Row 1 is "ox" in list 1: with two conditions its condition is (1 + 0) % 2 = 1, which is TL.
    // Column 2 is the condition and column 10 the problem, one later than it would be without the
    // input's "freq" column.
    EXPECT_EQ(table.rows[1][2].text, "TL");
    EXPECT_EQ(table.rows[1][10].text, "too short: it needs 4 letters");
    EXPECT_EQ(tableFor(set, Format::pcibex).header.front(), "Group");
    EXPECT_EQ(tableFor(set, Format::gorilla).header.front(), "display");
    // The 39 characters end inside the "condition" key. They are enough to show the layout, the
    // order of keys and that the item is a number without quotes.
    EXPECT_EQ(jsonText(tableFor(set, Format::jspsych), false).substr(0, 39),
              "[\n  {\"item\": 1, \"word\": \"casino\", \"cond");
}

TEST(Formats, TheWorkbookIsTheSameForTheSameTable)
{
    const StimulusSet set = setOf(6, "base,TL", 0, false);
    const engine::Result<std::string> a = xlsxBytes(tableFor(set, Format::psychopy));
    const engine::Result<std::string> b = xlsxBytes(tableFor(set, Format::psychopy));
    ASSERT_TRUE(a) << a.message();
    ASSERT_TRUE(b);
    EXPECT_EQ(a->substr(0, 2), "PK");
    EXPECT_EQ(*a, *b);
}

TEST(Methods, StatesOnlyWhatWasDone)
{
    const std::string plain = methodsParagraph(setOf(4, "base,TL", 0, false), "quiffle-stimuli 1");
    EXPECT_NE(plain.find("from 4 items in 2 conditions"), std::string::npos) << plain;
    EXPECT_NE(plain.find("the seed 3"), std::string::npos);
    EXPECT_NE(plain.find("splitmix64/1"), std::string::npos);
    EXPECT_NE(plain.find("quiffle-stimuli 1"), std::string::npos);
    // This set has no lexicon, no lists and no stimulus that failed, so a mention of any of these
    // would claim something that was not done.
    for (const char *absent : {"lexicon", "Latin square", "OLD20", "could not be made"})
        EXPECT_EQ(plain.find(absent), std::string::npos) << absent;
    const std::string listed = methodsParagraph(setOf(4, "base,TL", 2, true), "q");
    EXPECT_NE(listed.find("Latin square"), std::string::npos);
    EXPECT_NE(listed.find("random order"), std::string::npos);
}

} // namespace
