// The letter rule of every alphabet on the translated manual pages that Debian
// packages (manpages-ru, -de, -fr, -zh).
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/text/utf8.h"
#include "tests/core/letters/unicodecheck.h"
#include "tests/support/literalunicodescrambler.h"
#include "tests/support/rows.h"

using namespace quiffle;

namespace {

// Runs the Unicode scrambler over real translated manual pages and holds it to the literal
// reference rule. Each row names a language's man folder, whose gzipped pages are unpacked and
// joined into one text. That text is scrambled by both implementations from the same seed, and the
// outputs and the generator's final state must agree. Further checks cover valid UTF-8, what each
// word keeps and how many words change.
struct Language
{
    const char *name;
    const char *package;
    const char *folder; // under /usr/share/man
};

// Reads the output of a gzip child process until fread returns 0; if the pipe cannot be opened,
// the result is empty.
std::string gunzip(const std::filesystem::path &file)
{
    std::string text;
    const std::string command = "gzip -dc '" + file.string() + "'";
    if (FILE *pipe = popen(command.c_str(), "r")) {
        char buffer[65536];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

// About `bytes` of the pages in a language folder, in name order.
std::string manualPages(const std::filesystem::path &folder, std::size_t bytes)
{
    std::vector<std::filesystem::path> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".gz")
            files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting makes each run pick the same pages.
    std::sort(files.begin(), files.end());
    std::string text;
    for (const auto &file : files) {
        // The size is tested before a page is added, so the last page goes in whole and the text
        // may exceed `bytes`.
        if (text.size() >= bytes)
            break;
        const std::string page = gunzip(file);
        // Invalid pages are left out because the test later expects valid UTF-8 from the scrambled
        // text.
        if (isValidUtf8(page))
            text += page;
    }
    return text;
}

class TranslatedManualPages : public ::testing::TestWithParam<Language>
{
};

TEST_P(TranslatedManualPages, EveryWordKeepsItsLettersAndNearlyAllChange)
{
    const std::filesystem::path folder = std::string("/usr/share/man/") + GetParam().folder;
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << GetParam().package << " is not installed (apt-get install -y "
                     << "--no-install-recommends " << GetParam().package << ")";
    const std::string text = manualPages(folder, 1'500'000);
    ASSERT_GT(text.size(), 200'000u);

    setRandomSeed(2024);
    const std::string result = scrambleUnicodeText(text);
    // Must be read before the reseeding below, which overwrites the state the first pass left.
    const std::uint32_t seedAfter = randomSeed();
    setRandomSeed(2024);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both long texts.
    EXPECT_TRUE(result == reference::literalUnicodeText(text)) << "differs from the literal rule";
    EXPECT_EQ(randomSeed(), seedAfter);
    EXPECT_TRUE(isValidUtf8(result));
    const unicodecheck::WordCounts counts = unicodecheck::expectKeeps(text, result);
    EXPECT_GT(counts.changeable, 10'000u);
    // A shuffle can give back the same word, so a few may stay: of 20,000 changeable words, at
    // least 19,801 must change.
    EXPECT_GT(static_cast<double>(counts.changed), 0.99 * static_cast<double>(counts.changeable));
}

INSTANTIATE_TEST_SUITE_P(Packages, TranslatedManualPages,
                         ::testing::Values(Language{"Russian", "manpages-ru", "ru"},
                                           Language{"German", "manpages-de", "de"},
                                           Language{"French", "manpages-fr", "fr"},
                                           Language{"Chinese", "manpages-zh", "zh_CN"}),
                         quiffle::testing::rowName);

} // namespace
