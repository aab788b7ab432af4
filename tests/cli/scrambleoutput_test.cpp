// What quiffle-cli prints: the core's pass over the whole input, for a given seed,
// however the input arrives and wherever the reads cut it.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"

using namespace clitest;

namespace {

// Root of the recorded fixtures, taken from a macro the build must define; sample.txt and
// sample.seed42.txt are both read from here.
const std::filesystem::path dataDir = QUIFFLE_CLI_DATA_DIR;

TEST(FixedSeed, GivesThisExactOutput)
{
    const Result r = runCli({"--seed", "20240607"},
                            "Scrambled words stay readable, don't they? cards HOUSES book\r\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // Letters move only between the first and last of a word: "Scrambled" becomes "Scbemrald" and
    // "HOUSES" becomes "HOEUSS". In "book" a swap of the two o's would not show. Spaces,
    // punctuation and the final \r\n keep their places.
    EXPECT_EQ(r.out, "Scbemrald wrods saty rleabade, don't tehy? crads HOEUSS book\r\n");
}

// sample.seed42.txt was written by a separate, literal implementation of the
// algorithm, so it pins the draw order independently of the core's own code.
TEST(FixedSeed, SampleFileGivesTheRecordedOutput)
{
    const Result r = runCli({"--seed", "42", (dataDir / "sample.txt").string()});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, readFile(dataDir / "sample.seed42.txt"));
}

TEST(FixedSeed, EqualsTheCorePassForEverySeedAndText)
{
    const std::string sample = readFile(dataDir / "sample.txt");
    std::string everyByte;
    // The counter is an int because an unsigned char would wrap at 255 and never end the loop.
    for (int i = 0; i < 256; ++i)
        everyByte += static_cast<char>(i);
    // The right side is built first, so the result is 256 + 256 + 4 = 516 bytes: byte 0xFF is
    // followed once by 0x00 and once by a letter.
    everyByte += everyByte + "tail";
    // The short texts cover no input at all, input without a word, and a word ended only by the
    // end of input.
    const std::string texts[] = {sample, everyByte, variedText(20000), "", "\n", "word"};
    for (const std::string &text : texts) {
        // 0 and 4294967295 are the two ends of the 32-bit seed range, so the cast below loses
        // nothing.
        for (const char *seed : {"0", "1", "42", "86399999", "4294967295"}) {
            const Result r = runCli({"--seed", seed}, text);
            ASSERT_EQ(r.exitCode, 0) << r.err;
            EXPECT_EQ(r.out, corePass(text, static_cast<std::uint32_t>(std::stoul(seed))))
                << "seed " << seed << ", " << text.size() << " bytes";
        }
    }
}

TEST(FixedSeed, SeedIsReadAsDecimalWithLeadingZeros)
{
    const std::string text = readFile(dataDir / "sample.txt");
    // Read as octal, 00042 would be seed 34 and give the pass of another seed.
    EXPECT_EQ(runCli({"--seed", "00042"}, text).out, corePass(text, 42));
    EXPECT_EQ(runCli({"--seed=42"}, text).out, corePass(text, 42));
    EXPECT_EQ(runCli({"-s42"}, text).out, corePass(text, 42));
    // Bundled short options: q takes no value, so s may follow it and take the next argument as
    // its own.
    EXPECT_EQ(runCli({"-qs", "42"}, text).out, corePass(text, 42));
}

// Small buffers make every word straddle reads, and some words longer than the
// buffer itself; the output must not depend on it.
class Streaming : public ::testing::TestWithParam<std::tuple<std::string, bool>>
{
};

TEST_P(Streaming, EqualsTheWholeInputPass)
{
    const auto [bufferBytes, fromPipe] = GetParam();
    TempDir dir;
    // The 5000 w's exceed even the 4096-byte buffer, so that word cannot fit in one read there.
    const std::string text = variedText(30000) + std::string(5000, 'w') + " end" +
                             std::string(3000, 'q'); // ends inside a long word
    writeFile(dir / "in.txt", text);
    ChildOptions setup;
    setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", bufferBytes}};
    const Result r = fromPipe ? runCli({"--seed", "7"}, text, setup)
                              : runCli({"--seed", "7", (dir / "in.txt").string()}, {}, setup);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Scrambling only reorders bytes, so a lost or repeated byte at a buffer edge already shows in
    // the length.
    EXPECT_EQ(r.out.size(), text.size());
    EXPECT_EQ(r.out, corePass(text, 7));
}

// Seven sizes times two sources give 14 tests. The sizes are strings because they go unchanged
// into the environment and into the test name, such as Buffer64FromPipe.
INSTANTIATE_TEST_SUITE_P(BufferSizes, Streaming,
                         ::testing::Combine(::testing::Values("1", "2", "3", "7", "64", "4096",
                                                              "65536"),
                                            ::testing::Bool()),
                         [](const auto &info) {
                             return "Buffer" + std::get<0>(info.param) +
                                    (std::get<1>(info.param) ? "FromPipe" : "FromFile");
                         });

TEST(InputSources, StdinAndFileGiveTheSameResult)
{
    TempDir dir;
    const std::string text = variedText(200000);
    writeFile(dir / "in.txt", text);
    const std::string expected = corePass(text, 99);
    ChildOptions redirected;
    redirected.stdinPath = dir / "in.txt";

    EXPECT_EQ(runCli({"--seed", "99", (dir / "in.txt").string()}).out, expected);
    EXPECT_EQ(runCli({"--seed", "99"}, text).out, expected) << "stdin as a pipe";
    EXPECT_EQ(runCli({"--seed", "99", "-"}, text).out, expected) << "'-' as a pipe";
    EXPECT_EQ(runCli({"--seed", "99"}, {}, redirected).out, expected) << "stdin from a file";
}

TEST(InputSources, DoubleDashEndsOptions)
{
    TempDir dir;
    writeFile(dir / "-v", "leading dash names\n");
    ChildOptions inDir;
    // The name has to be given relative to the working directory: a full path would not begin with
    // a dash and so would not exercise "--".
    inDir.cwd = dir.path();
    const Result r = runCli({"--seed", "3", "--", "-v"}, {}, inDir);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, corePass("leading dash names\n", 3));
}

TEST(Seed, VerboseReportsTheSeedSoTheRunCanBeRepeated)
{
    const std::string text = readFile(dataDir / "sample.txt");
    const Result first = runCli({"--verbose"}, text);
    ASSERT_EQ(first.exitCode, 0);
    const std::string prefix = "quiffle-cli: seed ";
    // These two checks must stay fatal, since substr below throws if the text is shorter than the
    // prefix.
    ASSERT_TRUE(first.err.starts_with(prefix)) << first.err;
    ASSERT_TRUE(first.err.ends_with("\n"));
    // Drops the prefix and the newline: for "quiffle-cli: seed 5\n" that is 20 - 18 - 1 = 1
    // character, "5".
    const std::string seed = first.err.substr(prefix.size(), first.err.size() - prefix.size() - 1);

    const Result again = runCli({"--seed", seed}, text);
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(runCli({"-v", "--seed", "5"}, text).err, "quiffle-cli: seed 5\n");
}

TEST(Seed, WithoutVerboseNothingIsPrintedOnStderr)
{
    const Result r = runCli({}, "some words go here\n");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    // The seed is not known here, so only the length can be compared.
    EXPECT_EQ(r.out.size(), std::string("some words go here\n").size());
}

} // namespace

namespace {

// Russian, German, Thai and emoji, with a long Cyrillic word and a text that ends
// inside a word.
std::string manyScripts()
{
    std::string text;
    // Some literals are split because a hex escape takes in every hex digit after it: without the
    // break, the d of "dchen" would join \xA4. The lone \xFF is never valid UTF-8.
    const std::string lines[] = {
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\xD1\x81\xD1\x82\xD0\xB2\xD1\x83\xD1"
        "\x8E \xD0\xB2\xD0\xB0\xD1\x81, \xD0\xB4\xD1\x80\xD1\x83\xD0\xB7\xD1\x8C\xD1\x8F!\r\n",
        "M\xC3\xA4"
        "dchen \xC3\xBC"
        "ber Stra\xC3\x9F"
        "en, Cafe\xCC\x81 cards\n",
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 "
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9 \xFF\n"};
    for (int i = 0; text.size() < 30000; ++i)
        text += lines[i % 3];
    // Two letters of two bytes each, 3000 times, make one word of 12000 bytes; the 1-byte and
    // 5-byte buffers also cut inside letters.
    for (int i = 0; i < 3000; ++i)
        text += "\xD0\xB6\xD1\x91";
    return text + " \xD0\xBA\xD0\xBE\xD0\xBD\xD0\xB5\xD1\x86";
}

// Under --letters=unicode the output is the core's pass of that rule, whatever the
// buffer; --letters=ascii is the default rule.
TEST(LetterRule, EachRuleGivesItsCorePassInAnyBuffer)
{
    const std::string text = manyScripts();
    const std::string unicode = coreUnicodePass(text, 11);
    // If both rules gave the same result for this text, the comparisons below could not tell which
    // one ran.
    EXPECT_NE(unicode, corePass(text, 11));
    for (const char *buffer : {"1", "5", "64", "65536"}) {
        ChildOptions setup;
        setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", buffer}};
        const Result r = runCli({"--letters=unicode", "--seed", "11"}, text, setup);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out, unicode) << "buffer " << buffer;
        EXPECT_EQ(runCli({"--letters", "ascii", "-s11"}, text, setup).out, corePass(text, 11));
    }
}

// Words of the alphabets the walk reads itself (Russian, Arabic with its vowel
// marks, Hindi with its viramas, accented Latin) and of those ICU reads (Thai, Han),
// from a file and through a pipe, read in blocks that cut characters, marks and words
// anywhere: the core's pass of the whole text every time.
TEST(LetterRule, EveryAlphabetFromAFileAndAPipeInAnyBlocks)
{
    const std::string lines[] = {
        "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82\xD1\x81\xD1\x82\xD0\xB2\xD1\x83"
        "\xD1\x8E \xD0\xB2\xD0\xB0\xD1\x81, Linux\xD0\xBE\xD0\xB2\xD1\x8B\xD0\xB9!\n",
        "\xD8\xB9\xD8\xB0\xD8\xB1\xD9\x8B\xD8\xA7\xD8\x8C \xD8\xA7\xD9\x84\xD9\x85\xD8\xB3"
        "\xD8\xAA\xD8\xAE\xD8\xAF\xD9\x85 \xD9\x85\xD9\x8F\xD8\xAD\xD9\x8E\xD9\x85\xD9\x91"
        "\xD8\xAF\n",
        "\xE0\xA4\xB9\xE0\xA4\xBF\xE0\xA4\x82\xE0\xA4\xA6\xE0\xA5\x80 \xE0\xA4\xB8\xE0\xA5"
        "\x8D\xE0\xA4\xB5\xE0\xA4\xA4\xE0\xA4\x82\xE0\xA4\xA4\xE0\xA5\x8D\xE0\xA4\xB0 "
        "\xE0\xA4\x95\xE0\xA4\xBE\xE0\xA4\xB0\xE0\xA5\x8D\xE0\xA4\xAF\xE0\xA4\x95\xE0\xA5"
        "\x8D\xE0\xA4\xB0\xE0\xA4\xAE\xE0\xA5\xA4\r\n",
        "Cafe\xCC\x81s d\xC3\xA9j\xC3\xA0 \xC5\x91r\xC3\xBClt, "
        "\xE0\xB8\xA0\xE0\xB8\xB2\xE0\xB8\xA9\xE0\xB8\xB2\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2"
        "\xE0\xB8\x81\xE0\xB8\xB2\xE0\xB8\xA3 \xE4\xB8\xAD\xE6\x96\x87\xE5\xAD\x97 \xFF\n"};
    std::string text;
    for (int i = 0; text.size() < 300000; ++i)
        text += lines[(i * 7) % 4];
    text += "\xD0\xB4\xD1\x80\xD1\x83\xD0\xB7\xD1\x8C\xD1\x8F"; // ends inside a word
    const std::string expected = coreUnicodePass(text, 23);
    TempDir dir;
    writeFile(dir / "in.txt", text);
    for (const char *buffer : {"1", "7", "333", "4097", "1048576"}) {
        ChildOptions setup;
        setup.env = {{"QUIFFLE_CLI_BUFFER_BYTES", buffer}};
        const Result file =
            runCli({"--letters=unicode", "--seed=23", (dir / "in.txt").string()}, {}, setup);
        ASSERT_EQ(file.exitCode, 0) << file.err;
        EXPECT_EQ(file.out, expected) << "file, buffer " << buffer;
        EXPECT_EQ(runCli({"--letters=unicode", "--seed=23"}, text, setup).out, expected)
            << "pipe, buffer " << buffer;
    }
}

TEST(LetterRule, AsciiTextIsTheSameUnderBothRules)
{
    std::string text = variedText(20000);
    // The cast matters where char is signed: byte 0x80 would be -128 there and never pass the
    // test.
    for (char &c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            c = '.';
    EXPECT_EQ(runCli({"--letters=unicode", "--seed=5"}, text).out, corePass(text, 5));
}

} // namespace
