// Presets: the options of a study that people repeat, under a name. The built-in
// ones name their source; a user's own are kept in the settings file. A preset is
// written as quiffle-cli's flags and read back through the recipe's table, so it
// sets what those flags set and nothing else.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/recipe.h"
#include "core/engine/result.h"
#include "core/settings/profilefile.h"

namespace quiffle::engine {

struct Preset
{
    std::string name;   // no spaces: quiffle-cli --preset=NAME
    std::string flags;  // "--mode=swap --gap=0 --min-length=5 --share=40"
    std::string source; // where the condition comes from; empty for a user's own
    bool builtIn = false;

    bool operator==(const Preset &) const = default;
};

std::span<const Preset> builtInPresets();

// The preset over `recipe`: which words change and how is the preset's alone (the
// options it does not name take their defaults), while the seed, the letter rule
// and the word list stay, unless it names a word list. Fails on a flag that is not
// such an option of the recipe's table, or a value it does not take.
Result<Recipe> applyPreset(const Preset &preset, Recipe recipe);

// The flags that make the recipe's options again: every field of which words change
// and how, the word list only when there is one.
std::string presetFlags(const Recipe &recipe);

// Why a name cannot be a user's preset; empty when it can. A name of a built-in
// preset is refused, whatever its case.
std::string refusedPresetName(std::string_view name);

// The preset of that name, built-in or among `saved`, names compared without case.
std::optional<Preset> findPreset(std::string_view name, std::span<const Preset> saved);

// The user's presets in the settings file: keys Preset1, Preset2... of the section
// [Presets], each "name flags". An entry that cannot be read is left out.
inline constexpr std::string_view presetsSection = "Presets";
inline constexpr int mostSavedPresets = 99;
std::vector<Preset> readSavedPresets(const ProfileFile &file);
// Writes the list whole: Preset1 to PresetN, and the keys after them that hold a
// value emptied.
FileError writeSavedPresets(ProfileFile &file, const std::vector<Preset> &presets);

// Adds a preset, or replaces the user's one of that name; fails with the reason for
// a name refusedPresetName() refuses, or a list that is full.
Result<std::vector<Preset>> withPreset(std::vector<Preset> saved, Preset preset);
std::vector<Preset> withoutPreset(std::vector<Preset> saved, std::string_view name);

// "name<TAB>flags<TAB>source" for quiffle-cli --list-presets, one a line.
std::string presetLines(std::span<const Preset> saved);

} // namespace quiffle::engine
