// Presets: each built-in gives the options it names and leaves the seed, the letter
// rule and a word list alone; a user's presets go through the settings file and come
// back the same; a name of a built-in is refused, and entries that cannot be read
// are left out.
#include "core/engine/presets.h"

#include <gtest/gtest.h>

#include "tests/support/rows.h"
#include "tests/support/testfiles.h"

using namespace quiffle;
using namespace quiffle::engine;

namespace {

struct BuiltInRow
{
    // Names the test case, where GoogleTest allows no hyphen; the preset's own name has hyphens
    // and so is held separately.
    const char *name;
    const char *preset;
    ScrambleOptions expected;
};

// Starts from the default options, so a field that a row does not mention is expected at its
// default after the preset is applied.
ScrambleOptions optionsWith(void (*set)(ScrambleOptions &))
{
    ScrambleOptions options;
    set(options);
    return options;
}

class BuiltInPreset : public ::testing::TestWithParam<BuiltInRow>
{
};

TEST_P(BuiltInPreset, GivesTheOptionsItNames)
{
    // The list of saved presets is empty, so what is found has to be a built-in.
    const std::optional<Preset> preset = findPreset(GetParam().preset, {});
    ASSERT_TRUE(preset);
    EXPECT_TRUE(preset->builtIn);
    EXPECT_FALSE(preset->source.empty());
    // Starts from values unlike the defaults, to show that a preset sets its options anew and does
    // not merely add to them. A row for rayner2006 names no gap, for instance, so the 2 given here
    // must be gone afterwards.
    Recipe before;
    before.seed = 5;
    before.letters = LetterRule::unicode;
    before.options.sharePercent = 10;
    before.options.minimumLength = 9;
    before.options.only = MovableLetters::vowels;
    before.options.gap = 2;
    before.options.mode = ChangeMode::substitute;
    before.options.wordList = "/usr/share/hunspell/en_US.dic";
    const Result<Recipe> after = applyPreset(*preset, before);
    ASSERT_TRUE(after.ok()) << after.message();
    ScrambleOptions expected = GetParam().expected;
    // The word list is the one option carried over from the recipe before; the remaining ones must
    // equal the row's.
    expected.wordList = before.options.wordList;
    EXPECT_EQ(after->options, expected) << preset->flags;
    EXPECT_EQ(after->seed, before.seed);
    EXPECT_EQ(after->letters, before.letters);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BuiltInPreset,
    ::testing::Values(
        BuiltInRow{"rayner2006_internal", "rayner2006-internal",
                   optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::swap;
                       o.minimumLength = 5;
                       o.sharePercent = 40;
                   })},
        BuiltInRow{"rayner2006_final", "rayner2006-final", optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::swapEnd;
                       o.minimumLength = 5;
                       o.sharePercent = 40;
                   })},
        BuiltInRow{"rayner2006_initial", "rayner2006-initial", optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::swapStart;
                       o.minimumLength = 5;
                       o.sharePercent = 40;
                   })},
        BuiltInRow{"perea2004_consonants", "perea2004-consonants",
                   optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::swap;
                       o.gap = 1;
                       o.only = MovableLetters::consonants;
                   })},
        BuiltInRow{"perea2004_vowels", "perea2004-vowels", optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::swap;
                       o.gap = 1;
                       o.only = MovableLetters::vowels;
                   })},
        BuiltInRow{"perea2004_substituted", "perea2004-substituted",
                   optionsWith([](ScrambleOptions &o) {
                       o.mode = ChangeMode::substitute;
                       o.gap = 1;
                       o.only = MovableLetters::consonants;
                   })}),
    quiffle::testing::rowName);

TEST(SavedPresets, GoThroughTheSettingsFileAndComeBackTheSame)
{
    const quiffle::testing::TempFolder folder;
    ProfileFile file(folder / "quiffle.ini");
    Recipe odd;
    odd.options.mode = ChangeMode::swap;
    odd.options.gap = 2;
    // The space and the apostrophe have to survive both the quoting in the flags and the settings
    // file.
    odd.options.wordList = "/home/me/my lists/teacher's words.txt";
    Recipe half;
    half.options.sharePercent = 50;
    std::vector<Preset> saved;
    for (const Preset &preset : {Preset{"odd-swaps", presetFlags(odd), "", false},
                                 Preset{"half", presetFlags(half), "", false}}) {
        // withPreset returns a new list and leaves saved alone, so the result is stored before the
        // next one is added. The second preset is thus added to a list that holds the first.
        Result<std::vector<Preset>> added = withPreset(saved, preset);
        ASSERT_TRUE(added.ok()) << added.message();
        saved = *added;
    }
    ASSERT_TRUE(writeSavedPresets(file, saved).ok());
    // Read through a new ProfileFile on the same path, so the presets must come from what was
    // written and not from anything the first object remembers.
    const std::vector<Preset> read = readSavedPresets(ProfileFile(folder / "quiffle.ini"));
    EXPECT_EQ(read, saved);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(applyPreset(read[0], Recipe{})->options, odd.options);

    // The name is given in capitals, so a preset must be found for removal whatever its case.
    ASSERT_TRUE(writeSavedPresets(file, withoutPreset(read, "ODD-SWAPS")).ok());
    const std::vector<Preset> left = readSavedPresets(file);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, "half");
    // "gone" would come back if the key were missing, so an empty string shows that the key is
    // there without a value. The read above found one preset, so such an entry does not count as
    // one.
    EXPECT_EQ(file.read(presetsSection, "Preset2", "gone"), "") << "the old last key is emptied";
}

TEST(SavedPresets, ThatCannotBeReadAreLeftOut)
{
    const quiffle::testing::TempFolder folder;
    // One entry of the seven can be used. The others have no flag, an unknown mode, a built-in's
    // name, a quote left open, a name already taken in another case, and a seed, which a preset
    // does not hold.
    quiffle::testing::writeFile(
        folder / "quiffle.ini",
        "[Presets]\r\nPreset1=no flags at all\r\n"
        "Preset2=flying --mode=fly\r\nPreset3=rayner2006-final --share=1\r\n"
        "Preset4=open --word-list='never closed\r\n"
        "Preset5=good --share=20\r\nPreset6=GOOD --share=30\r\n"
        "Preset7=seeded --seed=4\r\n");
    const std::vector<Preset> read = readSavedPresets(ProfileFile(folder / "quiffle.ini"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].name, "good");
    // Of "good" and "GOOD" the first one stays: its share is 20, where the later entry has 30.
    EXPECT_EQ(read[0].flags, "--share=20");
}

struct NameRow
{
    const char *name;
    std::string preset;
};

class RefusedName : public ::testing::TestWithParam<NameRow>
{
};

TEST_P(RefusedName, IsRefusedWithAMessage)
{
    // The list is empty and the flags are ones a preset can have, so a refusal can only be due to
    // the name.
    Result<std::vector<Preset>> added =
        withPreset({}, {GetParam().preset, "--share=20", "", false});
    EXPECT_FALSE(added.ok());
    EXPECT_FALSE(added.message().empty());
}

// The second row differs from a built-in only in case and must be refused like the exact name.
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values(NameRow{"a_built_in", "rayner2006-internal"},
                                           NameRow{"a_built_in_in_other_case", "Perea2004-VOWELS"},
                                           NameRow{"with_a_space", "my preset"},
                                           NameRow{"empty", ""},
                                           NameRow{"with_a_quote", "teacher's"}),
                         quiffle::testing::rowName);

TEST(PresetLines, GiveTheNameWhatItSetsAndItsSourceOneALine)
{
    const std::string lines = presetLines(std::vector<Preset>{{"mine", "--share=20", "", false}});
    // The three columns are separated by tabs. The flags are written out in full, including a gap
    // of 0 and letters of any kind.
    EXPECT_NE(lines.find("rayner2006-internal\t--mode=swap --gap=0 --min-length=5 --share=40 "
                         "--only=any\tRayner et al. 2006"),
              std::string::npos)
        << lines;
    // A saved preset has no source of its own, so the last column says where it is kept instead.
    EXPECT_NE(lines.find("mine\t--share=20\tsaved in the settings\n"), std::string::npos);
}

} // namespace
