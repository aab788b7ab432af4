// The adapters on their own: --field paths, the strings a JSON record names (their
// bytes and their decoded text), JSON's escapes on the way back, the fields of a CSV
// row, and the file names that choose a format.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dataset/csvrow.h"
#include "core/dataset/datasetformat.h"
#include "core/dataset/datasetrequest.h"
#include "core/dataset/fieldpath.h"
#include "core/dataset/jsonlformat.h"
#include "core/text/jsonstring.h"
#include "tests/support/rows.h"

using namespace quiffle::dataset;

namespace {

struct PathCase
{
    const char *name;
    const char *text;
    std::vector<PathStep> steps; // none: refused
};

class Paths : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(Paths, ReadAsKeysAndEveryElement)
{
    const std::optional<FieldPath> path = parseFieldPath(GetParam().text);
    // Empty steps mean refusal, so the test ends here: there is no path to compare.
    if (GetParam().steps.empty()) {
        EXPECT_FALSE(path);
        return;
    }
    ASSERT_TRUE(path);
    EXPECT_EQ(path->steps, GetParam().steps);
}

// The step that [] stands for: no key, and the flag for every element set. Steps with a key leave
// that flag at its default.
const PathStep each{{}, true};

// "turns[][]" gives three steps, the key turns and then each twice. Refused are an empty key ("",
// "a..b", "a."), a path that starts with an array, a bracket without its partner, and text
// straight after []. A space is an ordinary character of a key.
INSTANTIATE_TEST_SUITE_P(
    Table, Paths,
    ::testing::Values(
        PathCase{"one_key", "prompt", {{"prompt"}}},
        PathCase{"dotted", "meta.source", {{"meta"}, {"source"}}},
        PathCase{"array_of_objects", "messages[].content", {{"messages"}, each, {"content"}}},
        PathCase{"nested_arrays", "turns[][]", {{"turns"}, each, each}},
        PathCase{"spaces_in_a_key", "my key", {{"my key"}}}, PathCase{"empty", "", {}},
        PathCase{"empty_key", "a..b", {}}, PathCase{"trailing_dot", "a.", {}},
        PathCase{"leading_array", "[]", {}}, PathCase{"half_bracket", "a[", {}},
        PathCase{"text_after_array", "a[]b", {}}, PathCase{"stray_bracket", "a]b", {}}),
    quiffle::testing::rowName);

struct TargetCase
{
    const char *name;
    std::string record;
    std::vector<std::string> fields;
    // Each string found: its field, its raw bytes and its decoded text.
    std::vector<std::vector<std::string>> found;
};

class JsonTargets : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(JsonTargets, AreTheStringsAtThePathsWithTheirBytesAndDecodedText)
{
    const TargetCase &c = GetParam();
    const auto format = makeRecordFormat({DatasetFormat::jsonl, c.fields, {}, false, {}, {}});
    ASSERT_TRUE(format.ok()) << format.message();
    std::string header;
    // An empty message means success. The codec below reads the same record again, for in JSONL
    // the first line is data and not a header.
    ASSERT_TRUE((*format)->takeFirstRecord(c.record, header).message.empty());
    const std::unique_ptr<RecordCodec> codec = (*format)->codec();
    RecordTargets targets;
    std::string fault;
    ASSERT_TRUE(codec->read(c.record, targets, fault)) << fault;
    std::vector<std::vector<std::string>> found;
    found.reserve(targets.strings.size());
    // begin and end are byte offsets into the record, end one past the last byte. The raw bytes
    // keep their quotes; the decoded text has none.
    for (const TargetString &t : targets.strings)
        found.push_back({t.field, c.record.substr(t.begin, t.end - t.begin), std::string(t.text)});
    EXPECT_EQ(found, c.found);
    // variantAt is the place of a closing brace, which need not be the record's last byte: in
    // spaces_around_the_string a CR LF follows it.
    EXPECT_EQ(c.record[targets.variantAt], '}');
}

INSTANTIATE_TEST_SUITE_P(
    Table, JsonTargets,
    ::testing::Values(
        TargetCase{"escapes_decoded",
                   R"({"p":"a\"b\\c\/d\n\u00e9\ud83d\ude00"})",
                   {"p"},
                   {{"p", R"("a\"b\\c\/d\n\u00e9\ud83d\ude00")", "a\"b\\c/d\n\u00e9\U0001F600"}}},
        TargetCase{"spaces_around_the_string",
                   "{ \"p\" :  \"two words\"  , \"q\":1 }\r\n",
                   {"p"},
                   {{"p", "\"two words\"", "two words"}}},
        TargetCase{"arrays_named_with_their_indexes",
                   R"({"m":[{"c":"x","r":"y"},{"r":"z"},{"c":"w"}],"t":[["a","b"],[],["c"]]})",
                   {"m[].c", "t[][]"},
                   {{"m[0].c", "\"x\"", "x"},
                    {"m[2].c", "\"w\"", "w"},
                    {"t[0][0]", "\"a\"", "a"},
                    {"t[0][1]", "\"b\"", "b"},
                    {"t[2][0]", "\"c\"", "c"}}},
        TargetCase{"not_strings_left_alone",
                   R"({"p":null,"q":{"p":"deeper"},"r":["s"],"s":7})",
                   {"p", "r", "s"},
                   {}},
        TargetCase{"a_key_twice",
                   R"({"p":"first","p":"second"})",
                   {"p"},
                   {{"p", "\"first\"", "first"}, {"p", "\"second\"", "second"}}},
        TargetCase{
            "escaped_key", R"({"p\u0072ompt":"yes"})", {"prompt"}, {{"prompt", "\"yes\"", "yes"}}}),
    quiffle::testing::rowName);

struct FaultCase
{
    const char *name;
    std::string record;
    const char *fault;
};

class JsonFaults : public ::testing::TestWithParam<FaultCase>
{
};

TEST_P(JsonFaults, SayWhatIsWrongWhereItCanTell)
{
    // The variant's field names are v and s, so the v in the last row's record clashes; no other
    // row has either.
    const auto format = makeRecordFormat({DatasetFormat::jsonl, {"p"}, {}, true, "v", "s"});
    ASSERT_TRUE(format.ok());
    RecordTargets targets;
    std::string fault;
    // The codec is a temporary that dies with this statement; fault is the test's own string and
    // keeps the message.
    EXPECT_FALSE((*format)->codec()->read(GetParam().record, targets, fault));
    EXPECT_EQ(fault, GetParam().fault);
}

// Columns count from 1. In the first row {"p":"ab takes eight bytes, so the sequence that is cut
// short starts at column 9. In bad_number the 0 of 01 is the fourteenth byte, and JSON allows no
// leading zero.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonFaults,
    ::testing::Values(
        FaultCase{"bad_utf8_in_a_string", "{\"p\":\"ab\xE2\x82\"}",
                  "column 9: the record is not well-formed UTF-8"},
        FaultCase{"bad_escape", R"({"p":"a\qb"})",
                  "a string holds an escape that JSON does not have, or half of a surrogate pair"},
        FaultCase{"control_character", "{\"p\":\"a\tb\"}",
                  "a string holds a control character that is not escaped"},
        FaultCase{"bad_number", R"({"p":"x","n":01})",
                  "column 14: a number is not written as JSON writes numbers, or is too large for "
                  "a double"},
        FaultCase{"not_an_object", R"("p")", "the record is not a JSON object"},
        FaultCase{"something_after", R"({"p":"x"} 1)",
                  "the record's brackets do not close, or something follows its object"},
        FaultCase{"variant_name_taken", R"({"p":"x","v":1})",
                  "the record has a field \"v\" already; name the variant's fields otherwise "
                  "with --variant-field and --seed-field"}),
    quiffle::testing::rowName);

struct EscapeCase
{
    const char *name;
    std::string text;
    std::string json;
};

class JsonEscapes : public ::testing::TestWithParam<EscapeCase>
{
};

std::string repeated(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST_P(JsonEscapes, AreOnlyThoseJsonNeeds)
{
    // The bracket shows that appendJsonString adds to what out already holds and does not replace
    // it.
    std::string out = "[";
    quiffle::appendJsonString(out, GetParam().text);
    EXPECT_EQ(out, "[" + GetParam().json);
}

// The slash, 0x7F and characters outside ASCII stay as they are. other_controls passes the length
// 3 because its text ends in a zero byte, where a plain literal would stop. In
// escapes_at_block_edges the escapes fall at offsets 0, 15, 16 and 32: both ends of the first
// block, the start of the second and the start of the tail. Seventeen quotes are one full block
// and one byte over.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonEscapes,
    ::testing::Values(
        EscapeCase{"plain", "plain words", "\"plain words\""},
        EscapeCase{"quotes_and_backslashes", "a\"b\\c/d", R"("a\"b\\c/d")"},
        EscapeCase{"named_controls", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        EscapeCase{"other_controls", std::string("\x01\x1F\0", 3), R"("\u0001\u001f\u0000")"},
        EscapeCase{"not_ascii_as_it_is", "caf\u00e9 \U0001F600 \x7F",
                   "\"caf\u00e9 \U0001F600 \x7F\""},
        // Sixteen bytes at a time: escapes at the edges of a block and past the last.
        EscapeCase{"escapes_at_block_edges", "\"123456789abcde\"\n123456789abcdef\t12",
                   R"("\"123456789abcde\"\n123456789abcdef\t12")"},
        EscapeCase{"every_byte_of_a_block", std::string(17, '"'),
                   "\"" + repeated("\\\"", 17) + "\""}),
    quiffle::testing::rowName);

struct RowCase
{
    const char *name;
    char delimiter;
    std::string row;
    std::vector<std::vector<std::string>> fields; // raw bytes and decoded text
    std::size_t end;                              // where the line end starts
};

class CsvRows : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(CsvRows, AreFieldsWithTheirBytesAndText)
{
    const RowCase &c = GetParam();
    CsvRowParser parser(c.delimiter);
    for (int twice = 0; twice < 2; ++twice) { // a parser reads one row after another
        // The row is new on each pass and the parser is not, so anything the parser kept from the
        // first pass would show in the second.
        CsvRow row;
        ASSERT_TRUE(parser.fields(c.row, row));
        std::vector<std::vector<std::string>> fields;
        fields.reserve(row.fields.size());
        for (const CsvField &f : row.fields)
            fields.push_back({c.row.substr(f.begin, f.end - f.begin), f.text});
        EXPECT_EQ(fields, c.fields);
        EXPECT_EQ(row.end, c.end);
    }
}

// In quoted_with_doubled_quotes the first field takes 9 bytes, the comma is at 9 and z at 10, so
// the CR is at 11. A break inside quotes belongs to its field, so line_breaks_inside_quotes ends
// at 10 and not at 4. CR LF, LF and a lone CR each end a row; with none of them end is the row's
// size, 7 in no_line_end. Spaces around a field are kept.
INSTANTIATE_TEST_SUITE_P(
    Table, CsvRows,
    ::testing::Values(
        RowCase{"plain", ',', "a,b,c\n", {{"a", "a"}, {"b", "b"}, {"c", "c"}}, 5},
        RowCase{"quoted_with_doubled_quotes",
                ',',
                "\"x \"\"y\"\"\",z\r\n",
                {{"\"x \"\"y\"\"\"", "x \"y\""}, {"z", "z"}},
                11},
        RowCase{"line_breaks_inside_quotes",
                ',',
                "1,\"a\nb\r\nc\"\n",
                {{"1", "1"}, {"\"a\nb\r\nc\"", "a\nb\r\nc"}},
                10},
        RowCase{"empty_fields_and_spaces", ',', ", x ,\r", {{"", ""}, {" x ", " x "}, {"", ""}}, 5},
        RowCase{"no_line_end", ',', "a,\"b,c\"", {{"a", "a"}, {"\"b,c\"", "b,c"}}, 7},
        RowCase{"tabs", '\t', "a b\t\"c\td\"\n", {{"a b", "a b"}, {"\"c\td\"", "c\td"}}, 9}),
    quiffle::testing::rowName);

struct FormatCase
{
    const char *name;
    const char *path;
    DatasetFormat format;
};

class FormatFromName : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFromName, FollowsTheEndingInAnyCase)
{
    EXPECT_EQ(formatForPath(GetParam().path), GetParam().format);
}

// Only the last ending counts, so a.b.csv is CSV. A name that is nothing but an ending counts as
// having none, and an ending that is not known, .json among them, falls back to text, as the empty
// path does.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatFromName,
    ::testing::Values(FormatCase{"jsonl", "data/train.jsonl", DatasetFormat::jsonl},
                      FormatCase{"ndjson_capitals", "LOG.NDJSON", DatasetFormat::jsonl},
                      FormatCase{"csv", "a.b.csv", DatasetFormat::csv},
                      FormatCase{"tsv", "x.Tsv", DatasetFormat::tsv},
                      FormatCase{"json_is_text", "x.json", DatasetFormat::text},
                      FormatCase{"ending_alone", ".csv", DatasetFormat::text},
                      FormatCase{"standard_input", "", DatasetFormat::text},
                      FormatCase{"text", "story.txt", DatasetFormat::text}),
    quiffle::testing::rowName);

} // namespace
