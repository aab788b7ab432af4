// The record pipeline: the same bytes however the input arrives and however many
// threads take its batches, the first bad record in input order named, and the key's
// header for a dataset.
#include "core/dataset/datasetrun.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dataset/datasetkey.h"
#include "core/dataset/datasetrequest.h"
#include "tests/support/rows.h"

using namespace quiffle;
using namespace quiffle::dataset;

namespace {

// Hands the text out `step` bytes at a time.
class TextInput : public DatasetInput
{
public:
    // step must be above zero: with zero each read would return 0, which is also what read returns
    // once the text is used up.
    TextInput(std::string text, std::size_t step) : text_(std::move(text)), step_(step) {}
    std::size_t read(std::span<char> buffer) override
    {
        // The smallest of the buffer, the step and what is left, so at_ cannot pass the end and
        // the subtraction cannot wrap. With a large buffer, ten bytes at a step of 7 come as 7,
        // then 3, then 0 from there on.
        const std::size_t n = std::min({buffer.size(), step_, text_.size() - at_});
        std::copy_n(text_.data() + at_, n, buffer.data());
        at_ += n;
        return n;
    }

private:
    std::string text_;
    std::size_t step_;
    std::size_t at_ = 0;
};

class TextOutput : public DatasetOutput
{
public:
    void write(std::string_view bytes) override { text += bytes; }
    void writeKey(std::string_view rows) override { key += rows; }
    std::string text;
    std::string key;
};

std::string fixture(const char *name)
{
    // Binary mode keeps CR LF as two bytes on platforms that would translate it, and the tests
    // depend on those bytes. A file that does not open gives an empty string.
    std::ifstream in(std::string(QUIFFLE_DATASET_FIXTURES) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds only what must not change the output. A row's {1, 1} sets threads and step and leaves the
// batches at the pipeline's own size; {4, 7, 1} sets all three.
struct Setup
{
    unsigned jobs = 1;
    std::size_t step = std::size_t(1) << 20;
    std::size_t batchBytes = DatasetRun{}.batchBytes;
};

TextOutput run(const DatasetRequest &request, const std::string &text, const Setup &setup,
               DatasetResult *result = nullptr)
{
    DatasetRun run;
    // The seed is fixed, so two calls with the same request and text may differ only through
    // setup.
    run.recipe.seed = 99;
    run.variants = request.variantFields ? 3 : 1;
    run.variantFields = request.variantFields;
    run.jobs = setup.jobs;
    run.key = true;
    run.batchBytes = setup.batchBytes;
    auto format = makeRecordFormat(request);
    EXPECT_TRUE(format.ok()) << format.message();
    TextInput input(text, setup.step);
    TextOutput output;
    const DatasetResult done = runDataset(run, **format, input, output);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function has to
    // return its output.
    EXPECT_EQ(done.stop, DatasetResult::Stop::none) << done.message;
    if (result)
        *result = done;
    return output;
}

struct ArrivalCase
{
    const char *name;
    const char *fixture;
    DatasetRequest request;
    Setup setup;
};

class Arrival : public ::testing::TestWithParam<ArrivalCase>
{
};

// A byte at a time: every record, line end (a CR LF cut between its bytes) and
// quoted line break is cut by a read somewhere.
TEST_P(Arrival, GivesTheBytesOfTheWholeInputAtOnce)
{
    const ArrivalCase &c = GetParam();
    const std::string text = fixture(c.fixture);
    const TextOutput whole = run(c.request, text, {});
    const TextOutput pieces = run(c.request, text, c.setup);
    EXPECT_EQ(pieces.text, whole.text);
    EXPECT_EQ(pieces.key, whole.key);
    // A run that merely copied its input would pass both comparisons above; this one catches it.
    EXPECT_NE(whole.text, text);
}

const DatasetRequest jsonl{
    DatasetFormat::jsonl, {"prompt", "turns[][]"}, {}, true, "variant", "seed"};
const DatasetRequest csv{DatasetFormat::csv, {}, {"prompt"}, true, "variant", "seed"};
const DatasetRequest tsv{DatasetFormat::tsv, {}, {"prompt", "notes"}, false, "variant", "seed"};

// Rows with {1, 1} test the reads alone, on one thread with the default batch size. Those with a
// third number cut the batches to one byte as well, so four threads share many batches and their
// results must be put back in input order.
INSTANTIATE_TEST_SUITE_P(
    Table, Arrival,
    ::testing::Values(ArrivalCase{"jsonl_a_byte_a_read", "hard.jsonl", jsonl, {1, 1}},
                      ArrivalCase{
                          "jsonl_seven_bytes_on_four_threads", "hard.jsonl", jsonl, {4, 7, 1}},
                      ArrivalCase{"csv_a_byte_a_read", "hard.csv", csv, {1, 1}},
                      ArrivalCase{"csv_three_bytes_on_four_threads", "hard.csv", csv, {4, 3, 1}},
                      ArrivalCase{"tsv_a_byte_a_read", "hard.tsv", tsv, {1, 1}}),
    quiffle::testing::rowName);

// Batches finish in any order; the run stops at the bad record that comes first.
TEST(BadRecords, TheFirstInInputOrderStopsTheRun)
{
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += i == 150 || i == 350 ? "{\"prompt\":\n" : "{\"prompt\":\"several words here\"}\n";
    // Thread timing differs between runs, so one pass proves little; five give a wrong order more
    // chances to show.
    for (int attempt = 0; attempt < 5; ++attempt) {
        DatasetRun setup;
        setup.recipe.seed = 1;
        setup.jobs = 8;
        setup.batchBytes = 1;
        auto format = makeRecordFormat({DatasetFormat::jsonl, {"prompt"}, {}, false, {}, {}});
        TextInput input(text, 1 << 20);
        TextOutput output;
        const DatasetResult result = runDataset(setup, **format, input, output);
        EXPECT_EQ(result.stop, DatasetResult::Stop::badRecord);
        EXPECT_TRUE(result.message.starts_with("line 151")) << result.message;
        // The 150 good records and the bad one itself. Records after it are not counted, even if
        // another thread has already finished them.
        EXPECT_EQ(result.counts.records, 151u);
    }
}

struct NoticeRow
{
    const char *name;
    std::vector<std::string> prompts; // a record each
    std::optional<engine::RunNotice::Kind> said;
};

class DatasetNotice : public ::testing::TestWithParam<NoticeRow>
{
};

// What a run that changed nothing (or left another alphabet) says is the same in one
// batch and in batches of a record each on four threads; the strings are separate
// texts, so words cut between them are no longer word.
TEST_P(DatasetNotice, IsTheSameForEveryBatchAndThread)
{
    std::string text;
    // Prompts go in unescaped, so a row may not use quotes, backslashes or control characters.
    for (const std::string &p : GetParam().prompts)
        text += "{\"prompt\":\"" + p + "\"}\n";
    for (const auto &[jobs, batchBytes] : {std::pair<unsigned, std::size_t>{1, 1 << 20}, {4, 1}}) {
        DatasetRun setup;
        setup.recipe.seed = 5;
        setup.jobs = jobs;
        setup.batchBytes = batchBytes;
        auto format = makeRecordFormat({DatasetFormat::jsonl, {"prompt"}, {}, false, {}, {}});
        TextInput input(text, 1 << 20);
        TextOutput output;
        const DatasetResult result = runDataset(setup, **format, input, output);
        ASSERT_TRUE(result.counts.seen);
        const std::optional<engine::RunNotice> notice = result.counts.seen->notice();
        // Only the kind is compared. A run without a notice gives nullopt, which matches a row
        // whose said is nullopt.
        EXPECT_EQ(notice ? std::optional(notice->kind) : std::nullopt, GetParam().said)
            << jobs << " jobs";
    }
}

using Kind = engine::RunNotice::Kind;
// In russian_after_english_changed the changed English and the untouched Russian lie in different
// batches on the second pass, so otherAlphabetLeft can come only from the counts of all batches
// joined. Words like "the" have a single inner letter, so nothing can move: tooShort.
INSTANTIATE_TEST_SUITE_P(
    Table, DatasetNotice,
    ::testing::Values(
        NoticeRow{"english", {"Reading", "scrambled sentences"}, std::nullopt},
        NoticeRow{"russian",
                  {"\u041f\u0440\u0438\u0432\u0435\u0442", "\u0434\u0435\u043b\u0430"},
                  Kind::otherAlphabet},
        NoticeRow{"russian_after_english_changed",
                  {"Reading sentences", "one", "\u041f\u0440\u0438\u0432\u0435\u0442"},
                  Kind::otherAlphabetLeft},
        NoticeRow{"short_words_cut_between_strings", {"the", "cat", "sat"}, Kind::tooShort},
        NoticeRow{"no_letters", {"12 34", "!?"}, Kind::noLetters}),
    quiffle::testing::rowName);

TEST(KeyHeader, NamesTheDatasetAndRepeatsItsFlags)
{
    engine::Recipe recipe;
    // An empty value marks a switch: skip-bad is expected as a bare flag in the command line and
    // as yes in its own row.
    const std::vector<DatasetSetting> settings{
        {"format", "jsonl"}, {"field", "my prompt"}, {"variants", "20"}, {"skip-bad", ""}};
    const std::string header = datasetKeyHeader("quiffle-cli 1", recipe, 42, settings);
    EXPECT_NE(header.find(" --format=jsonl --field='my prompt' --variants=20 --skip-bad\r\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("# field,my prompt\r\n# variants,20\r\n# skip-bad,yes\r\n"),
              std::string::npos)
        << header;
    EXPECT_NE(header.find("# record seeds,splitmix64/1"), std::string::npos);
    // The column names have to end the header, since the key's rows follow them.
    EXPECT_TRUE(header.ends_with("\r\nrecord,variant,field,line,column,original,scrambled,"
                                 "distance,displaced,max_shift,open_bigrams\r\n"))
        << header;
}

} // namespace
