// quiffle-cli --preset and --list-presets: a built-in preset scrambles as its flags
// do, the line's own options win over it wherever they stand, a saved preset is read
// from the settings file, and an unknown one is a usage error.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "clirunner.h"
#include "core/engine/presets.h"

using namespace clitest;

namespace {

const std::string story = "The little fox jumped over the sleeping garden wall beside the "
                          "wonderful cottages and their remarkable gardens.\n";

TEST(Presets, AreListedOneALineWithWhatTheySetAndTheirSource)
{
    const Result r = runCli({"--list-presets"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::stringstream lines(r.out);
    int count = 0;
    // The count goes up after each line read, so the newline that ends the last line adds no extra
    // one. Two tabs part a line into three fields: name, flags and source.
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 2) << line;
    // Saved presets are listed too, so this holds only while the run finds none in its settings.
    EXPECT_EQ(count, static_cast<int>(quiffle::engine::builtInPresets().size()));
    EXPECT_NE(r.out.find("rayner2006-internal\t--mode=swap"), std::string::npos);
}

TEST(Presets, ScrambleAsTheirFlagsAndTheLineWinsOverThem)
{
    // Both runs need the same seed, since a different one could change the output even with equal
    // options.
    const Result preset = runCli({"--preset=rayner2006-internal", "--seed=7"}, story);
    const Result flags = runCli({"--mode=swap", "--min-length=5", "--share=40", "--seed=7"}, story);
    ASSERT_EQ(preset.exitCode, 0) << preset.err;
    EXPECT_EQ(preset.out, flags.out);
    // Were the preset applied where it stands, its --share=40 would overwrite the 100 given before
    // it; this order is the one that shows the line's own option wins.
    const Result before =
        runCli({"--share=100", "--preset=rayner2006-internal", "--seed=7"}, story);
    const Result after = runCli({"--preset=rayner2006-internal", "--share=100", "--seed=7"}, story);
    // No --share here, so the comparisons below also need the default to act as 100.
    const Result all = runCli({"--mode=swap", "--min-length=5", "--seed=7"}, story);
    EXPECT_EQ(before.out, all.out);
    EXPECT_EQ(after.out, all.out);
}

TEST(Presets, SavedInTheSettingsFileAreFoundByName)
{
    TempDir dir;
    // The first word of the value is the preset's name and the rest its flags; the lines end in
    // CRLF, which must not end up in the last flag.
    writeFile(dir / "quiffle.ini", "[Presets]\r\nPreset1=ends --mode=swap-end --share=100\r\n");
    const std::string settings = "--settings=" + (dir / "quiffle.ini").string();
    const Result listed = runCli({settings, "--list-presets"});
    EXPECT_NE(listed.out.find("ends\t--mode=swap-end --share=100\tsaved in the settings\n"),
              std::string::npos)
        << listed.out;
    // Saved as "ends" but asked for as "Ends": the lookup ignores case.
    const Result saved = runCli({settings, "--preset=Ends", "--seed=3"}, story);
    const Result flags = runCli({"--mode=swap-end", "--seed=3"}, story);
    ASSERT_EQ(saved.exitCode, 0) << saved.err;
    EXPECT_EQ(saved.out, flags.out);
}

TEST(Presets, ThatAreNotThereAreAUsageError)
{
    const Result r = runCli({"--preset=rayner2099"}, story);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("unknown preset 'rayner2099'"), std::string::npos) << r.err;
    // The story was supplied, yet none of it may be printed, scrambled or not, once the preset is
    // refused.
    EXPECT_EQ(r.out, "");
}

} // namespace
