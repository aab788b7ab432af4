// quiffle-cli on datasets: the datasetFixtures' hard cases checked by Python's own json and
// csv readers (checkdataset.py), the same bytes for every number of threads, bad
// records refused or skipped, command lines refused with what to do instead, and
// plain text written once for each variant.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/engine/derivedseed.h"
#include "tests/support/rows.h"

using namespace clitest;

namespace {

const std::filesystem::path datasetDataDir = QUIFFLE_CLI_DATA_DIR;
// Built from datasetDataDir, so it has to stay below it: globals of one file are initialised in
// the order they are defined.
const std::filesystem::path datasetFixtures = datasetDataDir / "datasets";

// Runs the Python checker on a finished output. Its verdict is the exit code, 0 for a dataset that
// holds, and its explanation arrives in err, which the caller prints on failure.
Result checkDataset(const std::vector<std::string> &args)
{
    std::vector<std::string> argv{"python3", QUIFFLE_CLI_CHECK_DATASET};
    argv.insert(argv.end(), args.begin(), args.end());
    return runCommand(argv);
}

// One run of the program and the matching call of the checker. args and check describe the same
// options in two spellings, "--field=prompt" for the program and "--field", "prompt" for the
// checker, so a row is changed in both places.
struct DatasetFixtureCase
{
    const char *name;
    const char *fixture;
    std::vector<std::string> args;  // beyond the seed, the output and the key
    std::vector<std::string> check; // checkdataset.py's, beyond the files and the seed
};

class DatasetFixture : public ::testing::TestWithParam<DatasetFixtureCase>
{
};

// Every byte outside the strings named stays, the strings hold the rule, each seed
// is the documented derivation, and that seed given to a plain run of one string's
// text gives that string's copy.
TEST_P(DatasetFixture, ChangesOnlyTheStringsNamedAndEachSeedReproducesItsString)
{
    const DatasetFixtureCase &c = GetParam();
    TempDir dir;
    const std::string input = (datasetFixtures / c.fixture).string();
    // The checker is told the format by name: "hard.jsonl" has the extension ".jsonl", and
    // substr(1) drops the dot to leave "jsonl".
    const std::string format = std::filesystem::path(c.fixture).extension().string().substr(1);
    // The seed 7 appears here and again in the checker's arguments; the two must agree, because
    // the checker tests the seeds derived from it.
    std::vector<std::string> args{"--seed=7", input, "-o", (dir / "out").string(),
                                  "--key=" + (dir / "key.csv").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = runCli(args);
    // Fatal, since without a successful run there is no output or key for the checker to read.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The checker also receives the path of the executable, which it needs for the plain runs that
    // reproduce single strings.
    std::vector<std::string> checked{format,    input,   (dir / "out").string(),
                                     "--seed",  "7",     "--cli",
                                     cliPath(), "--key", (dir / "key.csv").string()};
    checked.insert(checked.end(), c.check.begin(), c.check.end());
    const Result verdict = checkDataset(checked);
    EXPECT_EQ(verdict.exitCode, 0) << verdict.err;
}

// The rows cover the three fixtures hard.jsonl, hard.csv and hard.tsv. Options that alter the
// scrambling itself, such as --mode=swap, reach the checker wrapped as --flag=--mode=swap. Columns
// given by number count from 1, so --column=2 is the prompt column of hard.csv.
INSTANTIATE_TEST_SUITE_P(
    Table, DatasetFixture,
    ::testing::Values(
        DatasetFixtureCase{
            "jsonl_one_field", "hard.jsonl", {"--field=prompt"}, {"--field", "prompt"}},
        DatasetFixtureCase{"jsonl_arrays_objects_and_variants",
                           "hard.jsonl",
                           {"--field=prompt", "--field=messages[].content", "--field=turns[][]",
                            "--field=meta.tags[]", "--variants=3"},
                           {"--field", "prompt", "--field", "messages[].content", "--field",
                            "turns[][]", "--field", "meta.tags[]", "--variants", "3"}},
        DatasetFixtureCase{"jsonl_every_alphabet_and_own_names",
                           "hard.jsonl",
                           {"--letters=unicode", "--field=prompt", "--variants=2",
                            "--variant-field=v", "--seed-field=s"},
                           {"--letters", "unicode", "--field", "prompt", "--variants", "2",
                            "--variant-field", "v", "--seed-field", "s"}},
        DatasetFixtureCase{
            "jsonl_options",
            "hard.jsonl",
            {"--mode=swap", "--gap=1", "--share=50", "--field=prompt", "--variants=2"},
            {"--field", "prompt", "--variants", "2", "--flag=--mode=swap", "--flag=--gap=1",
             "--flag=--share=50"}},
        DatasetFixtureCase{"csv_by_name_with_variants",
                           "hard.csv",
                           {"--column=prompt", "--variants=2"},
                           {"--column", "prompt", "--variants", "2"}},
        DatasetFixtureCase{"csv_by_number_and_name",
                           "hard.csv",
                           {"--column=2", "--column=notes"},
                           {"--column", "2", "--column", "notes"}},
        DatasetFixtureCase{"tsv_with_variants",
                           "hard.tsv",
                           {"--column=prompt", "--variants=2"},
                           {"--column", "prompt", "--variants", "2"}}),
    quiffle::testing::rowName);

// Builds a dataset large enough to be split into many batches. Each record takes 90 bytes from the
// varied text and the next starts 97 bytes further on, so neighbours differ and do not overlap.
// With 200000 bytes asked for, the loop makes 2061 records, with ids 0 to 2060; the bound of 120
// keeps each 90-byte cut inside the text.
std::string manyDatasetRecords(bool csv)
{
    std::string text = csv ? "id,prompt\r\n" : "";
    const std::string words = variedText(200000);
    for (std::size_t at = 0, id = 0; at + 120 < words.size(); at += 97, ++id) {
        // Line breaks, tabs, quotes and bytes above 127 become spaces, so the prompt needs no
        // escaping in JSON or CSV. An accented letter of two bytes turns into two spaces, which
        // keeps the length at 90.
        std::string prompt = words.substr(at, 90);
        // One line of ASCII, so that no cut splits a character.
        for (char &c : prompt)
            if (c == '\r' || c == '\n' || c == '"' || c == '\t' || (c & 0x80) != 0)
                c = ' ';
        // The CSV prompt is quoted because the text contains commas, as in "HOUSES, ", which would
        // otherwise split the field.
        text += csv ? std::to_string(id) + ",\"" + prompt + "\"\r\n"
                    : "{\"id\":" + std::to_string(id) + ",\"prompt\":\"" + prompt + "\"}\n";
    }
    return text;
}

// An empty batchBytes leaves the environment variable out of the child's setup, so that the run
// uses the default batch size.
struct DatasetJobsCase
{
    const char *name;
    bool csv;
    const char *batchBytes; // "": the default
};

class DatasetJobs : public ::testing::TestWithParam<DatasetJobsCase>
{
};

// Batches of every size, down to one variant of one record, on one thread or eight.
TEST_P(DatasetJobs, GiveTheSameBytesForEveryNumberOfThreads)
{
    const DatasetJobsCase &c = GetParam();
    TempDir dir;
    const std::filesystem::path input = dir / (c.csv ? "in.csv" : "in.jsonl");
    writeFile(input, manyDatasetRecords(c.csv));
    // Each call writes an output and a key named after it, so the runs can be compared file by
    // file. The seed and the four variants are the same in each; the number of jobs and the batch
    // size are what may differ.
    const auto run = [&](const std::string &jobs, const char *batchBytes, const std::string &out) {
        ChildOptions setup;
        if (*batchBytes)
            setup.env = {{"QUIFFLE_DATASET_BATCH_BYTES", batchBytes}};
        const Result r =
            runCli({"--seed=3", input.string(), c.csv ? "--column=prompt" : "--field=prompt",
                    "--variants=4", "--jobs=" + jobs, "-o", (dir / out).string(),
                    "--key=" + (dir / (out + ".key")).string()},
                   {}, setup);
        // An EXPECT, because an ASSERT in a lambda would leave the lambda alone and not the test.
        EXPECT_EQ(r.exitCode, 0) << r.err;
    };
    // The reference is one thread with default batches. In the rows whose batchBytes is empty,
    // "one" repeats that run exactly and "eight" changes the threads alone; in the others "one"
    // shows the effect of the batch size by itself.
    run("1", "", "reference");
    run("1", c.batchBytes, "one");
    run("8", c.batchBytes, "eight");
    for (const char *out : {"one", "eight"}) {
        // Both files are compared: the key could come out in another order even where the dataset
        // is right.
        EXPECT_EQ(readFile(dir / out), readFile(dir / "reference")) << out;
        EXPECT_EQ(readFile(dir / (std::string(out) + ".key")), readFile(dir / "reference.key"))
            << out;
    }
}

// A JSON record here is 111 to 114 bytes long, depending on the digits of its id, so 3000 bytes is
// about 26 times the size of one record, while a limit of 1 is smaller than any record.
INSTANTIATE_TEST_SUITE_P(Table, DatasetJobs,
                         ::testing::Values(DatasetJobsCase{"jsonl_default_batches", false, ""},
                                           DatasetJobsCase{"jsonl_a_variant_a_batch", false, "1"},
                                           DatasetJobsCase{"jsonl_few_records_a_batch", false,
                                                           "3000"},
                                           DatasetJobsCase{"csv_default_batches", true, ""},
                                           DatasetJobsCase{"csv_a_variant_a_batch", true, "1"}),
                         quiffle::testing::rowName);

// One unreadable record after a readable one. Both tests below write goodRecord followed by bad to
// a file, so bad is the end of the input, and message is a part of what the program must print on
// standard error.
struct BadRecordCase
{
    const char *name;
    const char *fileName;
    std::string goodRecord; // a header and a record, or a record
    std::string bad;
    std::vector<std::string> args;
    const char *message;
};

class DatasetBadRecord : public ::testing::TestWithParam<BadRecordCase>
{
};

// The output file exists beforehand with known content, so a run that truncated or replaced it
// before meeting the bad record would be caught. The good record comes first, so there is
// something to write by then.
TEST_P(DatasetBadRecord, StopsTheRunWithItsLineAndLeavesTheOutputAsItWas)
{
    const BadRecordCase &c = GetParam();
    TempDir dir;
    writeFile(dir / c.fileName, c.goodRecord + c.bad);
    writeFile(dir / "out", "previous output");
    std::vector<std::string> args{"--seed=1", (dir / c.fileName).string(), "-o",
                                  (dir / "out").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = runCli(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_EQ(readFile(dir / "out"), "previous output");
}

// The same inputs with --skip-bad and no -o, so the dataset arrives in r.out. The run must
// succeed, name the count and pass the bad bytes through.
TEST_P(DatasetBadRecord, WithSkipBadIsCopiedUnchangedAndCounted)
{
    const BadRecordCase &c = GetParam();
    TempDir dir;
    writeFile(dir / c.fileName, c.goodRecord + c.bad);
    std::vector<std::string> args{"--seed=1", "--skip-bad", (dir / c.fileName).string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = runCli(args);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The expected text stops before the line number, which differs between rows: 2 for the JSON
    // records and 3 for the CSV ones.
    EXPECT_NE(r.err.find("1 record could not be read and was copied unchanged (the first on line"),
              std::string::npos)
        << r.err;
    // find() gives the first occurrence. When that is exactly bad.size() bytes before the end, the
    // record is both last and present once, even in the row that asks for two variants.
    EXPECT_EQ(r.out.find(c.bad), r.out.size() - c.bad.size()) << "once, at the end: " << r.out;
    // Compares as many leading bytes as the good record has; the run must have changed them, so a
    // program that copied everything would fail here.
    EXPECT_NE(r.out.substr(0, c.goodRecord.size()), c.goodRecord) << "the good record is scrambled";
}

const std::string goodRecord = "{\"prompt\":\"several scrambled words\"}\n";
const std::string csvHeader = "prompt\nseveral scrambled words\n";

// Columns in the messages count from 1. In {"prompt":"caf the opening quote of the value is column
// 11 and c, a, f are 12 to 14, so the broken byte is at 15; in words "here" the stray quote
// follows five letters and a space, at 7. The CSV rows name no column because their header has
// just one. The row with a "seed" field is sound JSON and is refused because --variants=2 adds a
// field of that name.
INSTANTIATE_TEST_SUITE_P(
    Table, DatasetBadRecord,
    ::testing::Values(
        BadRecordCase{"json_missing_brace",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"words\"\n",
                      {"--field=prompt"},
                      "line 2"},
        BadRecordCase{"json_bad_utf8",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"caf\xC3\"}\n",
                      {"--field=prompt"},
                      "line 2, column 15: the record is not well-formed UTF-8"},
        BadRecordCase{"json_unclosed_string",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"words}\n",
                      {"--field=prompt"},
                      "line 2"},
        BadRecordCase{"json_lone_surrogate",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"words \\ud800\"}\n",
                      {"--field=prompt"},
                      "half of a surrogate pair"},
        BadRecordCase{"json_not_an_object",
                      "in.jsonl",
                      goodRecord,
                      "[\"several words\"]\n",
                      {"--field=prompt"},
                      "line 2: the record is not a JSON object"},
        BadRecordCase{"json_two_values",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"words\"} {}\n",
                      {"--field=prompt"},
                      "line 2"},
        BadRecordCase{"json_variant_field_taken",
                      "in.jsonl",
                      goodRecord,
                      "{\"prompt\":\"words\",\"seed\":1}\n",
                      {"--field=prompt", "--variants=2"},
                      "the record has a field \"seed\" already"},
        BadRecordCase{"csv_unclosed_quote",
                      "in.csv",
                      csvHeader,
                      "\"never closed words\n",
                      {},
                      "line 3: a quoted field is not closed before the end of the input"},
        BadRecordCase{"csv_stray_quote",
                      "in.csv",
                      csvHeader,
                      "words \"here\" oops\n",
                      {},
                      "line 3, column 7: a quote is out of place"},
        BadRecordCase{"csv_bad_utf8",
                      "in.csv",
                      csvHeader,
                      "caf\xC3 words\n",
                      {},
                      "line 3: the field of column \"prompt\" is not well-formed UTF-8"}),
    quiffle::testing::rowName);

// A command line that must be refused: args are added after the fixture and an output name, and
// message is a part of the expected explanation.
struct DatasetUsageCase
{
    const char *name;
    const char *fixture;
    std::vector<std::string> args;
    const char *message;
};

class DatasetUsage : public ::testing::TestWithParam<DatasetUsageCase>
{
};

// Exit status 2 separates a refused command line from the status 1 of a bad record. The folder
// must stay empty, which rules out a leftover temporary file as well as the output itself.
TEST_P(DatasetUsage, IsRefusedWithWhatToDoAndWritesNothing)
{
    const DatasetUsageCase &c = GetParam();
    TempDir dir;
    std::vector<std::string> args{(datasetFixtures / c.fixture).string(), "-o",
                                  (dir / "out").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const Result r = runCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(dir.names().empty());
    // Matters most for the row with --key=-, where the key would go to standard output.
    EXPECT_EQ(r.out, "") << "not even a key's header";
}

// Numeric rows sit just outside the allowed range: 0 and 100001 for variants, 0 for jobs, and
// column 4 of a header with three. Where --field or --column is missing, the message has to list
// the names the user can choose from, so those rows depend on the contents of the fixtures. The
// sample text lies one folder above them, hence "../sample.txt".
INSTANTIATE_TEST_SUITE_P(
    Table, DatasetUsage,
    ::testing::Values(
        DatasetUsageCase{"json_without_field_lists_the_strings",
                         "hard.jsonl",
                         {},
                         "the first record's strings are prompt, meta.source, meta.tags[]"},
        DatasetUsageCase{"json_without_field_and_a_key_on_standard_output",
                         "hard.jsonl",
                         {"--key=-"},
                         "name the strings to scramble with --field=PATH"},
        DatasetUsageCase{"csv_of_columns_without_column",
                         "hard.csv",
                         {},
                         "the header's columns are 1 \"id\", 2 \"prompt\", 3 \"notes\""},
        DatasetUsageCase{"csv_unknown_column",
                         "hard.csv",
                         {"--column=answer"},
                         "the header has no column \"answer\""},
        DatasetUsageCase{"csv_column_past_the_header",
                         "hard.csv",
                         {"--column=4"},
                         "the header has no column \"4\""},
        DatasetUsageCase{"field_of_csv", "hard.csv", {"--field=prompt"}, "option '--field' names"},
        DatasetUsageCase{
            "column_of_json", "hard.jsonl", {"--column=prompt"}, "option '--column' names"},
        DatasetUsageCase{"bad_path", "hard.jsonl", {"--field=meta..tags"}, "invalid field path"},
        DatasetUsageCase{"no_variants", "hard.jsonl", {"--variants=0"}, "(1 to 100000)"},
        DatasetUsageCase{"too_many_variants", "hard.jsonl", {"--variants=100001"}, "(1 to 100000)"},
        DatasetUsageCase{"no_jobs", "hard.jsonl", {"--jobs=0"}, "(1 to 1024)"},
        DatasetUsageCase{"unknown_format", "hard.jsonl", {"--format=xml"}, "invalid format 'xml'"},
        DatasetUsageCase{"one_name_for_both",
                         "hard.jsonl",
                         {"--field=prompt", "--variant-field=n", "--seed-field=n"},
                         "two field names"},
        DatasetUsageCase{"numbered_dataset_output",
                         "hard.jsonl",
                         {"--field=prompt", "-o", "out-{n}"},
                         "'{n}' in a file name is for plain text"},
        DatasetUsageCase{"text_variants_in_one_file",
                         "../sample.txt",
                         {"--variants=2"},
                         "name them with '{n}' in --output"}),
    quiffle::testing::rowName);

// `... -o out.jsonl --key=- | head`: the key ends where its reader left, and the
// output is still written whole.
TEST(ClosedPipe, UnderADatasetsKeyStillWritesTheOutputFile)
{
    TempDir dir;
    std::string text;
    // Eight copies make 16488 records, whose key is far larger than a pipe's buffer, so the
    // program is still writing it when the reader leaves.
    for (int i = 0; i < 8; ++i)
        text += manyDatasetRecords(false);
    writeFile(dir / "in.jsonl", text);
    // The list ends in "-o" on purpose: each of the two runs appends its own file name next.
    const std::vector<std::string> args{"--seed=5",       (dir / "in.jsonl").string(),
                                        "--field=prompt", "--variants=3",
                                        "--jobs=4",       "-o"};
    // The reference run has no key, so no pipe closes early under it.
    std::vector<std::string> whole{args};
    whole.push_back((dir / "whole.jsonl").string());
    ASSERT_EQ(runCli(whole).exitCode, 0);
    std::vector<std::string> argv{cliPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.insert(argv.end(), {(dir / "out.jsonl").string(), "--key=-"});
    // Started as a Child and not through runCli, because the test has to close the output while
    // the program runs.
    Child child(argv);
    // Waits for the first bytes of the key, so that the pipe closes after writing has begun and
    // not before.
    EXPECT_FALSE(child.readSomeOutput(10).empty());
    child.closeOutput();
    const Result r = child.finish();
    // becomeChild restores the default action of SIGPIPE, so a program that did not deal with the
    // closed pipe would be ended by that signal and show it here.
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // EXPECT_TRUE on a comparison keeps two files of several megabytes out of the failure message.
    EXPECT_TRUE(readFile(dir / "out.jsonl") == readFile(dir / "whole.jsonl"))
        << "out.jsonl was not written whole";
}

// Each variant of plain text is the plain run of its derived seed.
TEST(TextVariants, WriteAFileAndAKeyForEachVariant)
{
    TempDir dir;
    const std::string sample = (datasetDataDir / "sample.txt").string();
    const Result r =
        runCli({"--seed=11", sample, "--variants=3", "-o", (dir / "out-{n}.txt").string(), "--key",
                (dir / "key-{n}.csv").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (int v = 0; v < 3; ++v) {
        // Variants count from 0, both in the derivation and in the names that {n} makes:
        // out-0.txt, out-1.txt and out-2.txt for the run's seed 11.
        const std::uint32_t seed = quiffle::engine::derivedSeed(11, 0, v);
        const std::string n = std::to_string(v);
        // The expected text is a separate run with the derived seed and no variants, printed to
        // standard output.
        EXPECT_EQ(readFile(dir / ("out-" + n + ".txt")),
                  runCli({"--seed", std::to_string(seed), sample}).out)
            << v;
        // Each key must state the derived seed of its own variant, so that one file can be
        // reproduced from its key.
        EXPECT_NE(readFile(dir / ("key-" + n + ".csv")).find("# seed," + std::to_string(seed)),
                  std::string::npos);
    }
    // Three outputs and three keys make 6; a leftover temporary file or a literal "{n}" name would
    // raise the count.
    EXPECT_EQ(dir.names().size(), 6u);
}

TEST(Summary, CountsTheRecordsStringsWordsAndChangesTheKeyLists)
{
    TempDir dir;
    // Three records, with an empty line that must not be counted as one. Two of them have a
    // prompt, of 3 and 2 words, so two variants give 2 x 2 = 4 strings and (3 + 2) x 2 = 10 words.
    // The third has no prompt.
    writeFile(dir / "in.jsonl", "{\"prompt\":\"Hello wonderful world\"}\n\n"
                                "{\"prompt\":\"Scrambled texts\",\"id\":2}\n{\"id\":3}\n");
    const Result r = runCli({"-v", "--seed=5", (dir / "in.jsonl").string(), "--field=prompt",
                             "--variants=2", "--key", (dir / "key.csv").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string key = readFile(dir / "key.csv");
    // The key opens with other lines, so the row of column names is found by its start, with the
    // newline before it showing that it begins a line.
    const std::size_t columns = key.find("\nrecord,variant,field,");
    // Counts line ends from the column names onward and takes one off for that row itself, which
    // leaves one for each changed word. The number is read from the key, so the test checks that
    // summary and key agree without fixing how many words change.
    const auto rows =
        std::count(key.begin() + static_cast<std::ptrdiff_t>(columns) + 1, key.end(), '\n') - 1;
    EXPECT_NE(r.err.find("quiffle-cli: 3 records, 2 variants each: 4 strings, 10 words, " +
                         std::to_string(rows) + " changed\n"),
              std::string::npos)
        << r.err;
    // The record without a prompt is counted once, although two variants were asked for.
    EXPECT_NE(r.err.find("1 record holds none of the strings named"), std::string::npos) << r.err;
}

} // namespace
