// A worksheet for the classroom as a value: the title, the instruction and the parts
// the teacher chose, and for each version (A, B, C...) its scrambled text, its word
// bank and its answer key, made by a run of the recipe from the version's own seed.
// The layers that lay it out, print it and export it read only this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/derivedseed.h"
#include "core/engine/recipe.h"
#include "core/engine/result.h"
#include "core/engine/wordspans.h"

namespace quiffle {
class WordList;
}

namespace quiffle::worksheet {

inline constexpr int fewestVersions = 1;
inline constexpr int mostVersions = 26; // A to Z
// A sheet is read on paper: a text this long is about a hundred large-print pages.
inline constexpr std::size_t longestText = std::size_t{256} * 1024;

// How the sheet is set: the faces and spacing of each are the printing layer's.
enum class Layout {
    normal,
    large,    // large print
    dyslexia, // dyslexia-friendly
};

// "normal", "large", "dyslexia": quiffle-cli's --layout values.
std::string_view layoutName(Layout layout);
std::optional<Layout> layoutNamed(std::string_view name);

// What the sheet shows beside the text.
struct SheetParts
{
    bool nameLine = true;       // a line for the pupil's name and the date
    bool numberedLines = false; // the text's printed lines numbered in the margin
    bool wordBank = false;      // the changed words' originals, in alphabetical order

    bool operator==(const SheetParts &) const = default;
};

// What the teacher asks for.
struct Request
{
    std::string title;
    std::string instruction;
    SheetParts parts;
    int versions = 1;
};

// One line of the answer key: the changed word's number in reading order (from 1),
// its scrambled form and its original.
struct KeyEntry
{
    std::size_t number = 0;
    std::string scrambled;
    std::string original;

    bool operator==(const KeyEntry &) const = default;
};

struct Version
{
    char letter = 'A';
    std::uint32_t seed = 0; // this version's own: versionSeed(worksheet seed, index)
    std::string text;       // the scrambled text
    std::vector<engine::WordSpan> changed;
    std::vector<std::string> wordBank;
    std::vector<KeyEntry> key;
    // quiffle-cli's flags that make this version's text again from the original.
    std::string repeatFlags;
};

struct Worksheet
{
    std::string title;
    std::string instruction;
    SheetParts parts;
    std::uint32_t seed = 0; // the worksheet's: every version's seed derives from it
    engine::Recipe recipe;  // without its seed
    std::string original;
    std::vector<Version> versions;
};

// 'A' for the first version (index 0) up to 'Z'.
char versionLetter(int index);

// Version `index` (0 for A) starts from the derivation's seed of record 0, variant
// `index`: the same whatever the number of versions asked for.
constexpr std::uint32_t versionSeed(std::uint32_t seed, int index)
{
    return engine::derivedSeed(seed, 0, static_cast<std::uint64_t>(index));
}

// Distinct words in alphabetical order (ICU's root collation, then bytes).
std::vector<std::string> alphabetical(std::vector<std::string> words);

// The worksheet of `text` from `seed`. The recipe's word list is read unless `list`
// is given. Fails with a message for a count of versions outside 1-26, an empty or
// too long text, or a word list that cannot be read.
engine::Result<Worksheet> makeWorksheet(std::string_view text, const engine::Recipe &recipe,
                                        std::uint32_t seed, const Request &request,
                                        std::shared_ptr<const WordList> list = nullptr);

} // namespace quiffle::worksheet
