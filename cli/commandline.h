// The command line of quiffle-cli: what it asks for, or why it cannot be understood.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/presets.h"
#include "core/engine/recipe.h"
#include "core/engine/recipefields.h"
#include "core/worksheet/worksheet.h"
#include "datasetoptions.h"

namespace quiffle::cli {

// A worksheet instead of a scrambled copy: quiffle-worksheet makes it.
struct WorksheetOptions
{
    std::string path; // ends in .pdf or .odt
    std::optional<std::string> title;
    std::optional<std::string> instruction;
    int versions = 1;
    worksheet::Layout layout = worksheet::Layout::normal;
    worksheet::SheetParts parts;
};

struct CommandLine
{
    std::string input = "-";           // "-" is standard input
    std::optional<std::string> output; // none or "-" is standard output
    engine::Recipe recipe;             // the seed, the letter rule and the options
    std::optional<std::string> key;    // the answer key's file
    std::optional<WorksheetOptions> worksheet;
    // A preset's options under those the line gives (applyPreset() puts them in).
    std::optional<std::string> preset;
    std::vector<std::pair<const engine::RecipeField *, std::string>> fieldsGiven;
    bool gapGiven = false;
    std::optional<std::string> settings; // where saved presets are read; none: the window's
    bool listPresets = false;            // print the presets and stop
    DatasetFlags dataset;                // records and variants
    bool verbose = false;
    bool quiet = false;
    bool help = false;    // print the help and stop; the rest is not checked
    bool version = false; // print the version and stop
};

// A command line that cannot be understood; exit status 2.
struct UsageError
{
    std::string message;
};

// Throws UsageError.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// The presets saved in the settings file the line names, or else in the window
// program's (quiffle beside this program, by the window's rule of where it lives).
std::vector<engine::Preset> savedPresets(const CommandLine &line);

// Puts the line's preset into its recipe, the options the line gives over it.
// Throws UsageError for a preset that is not there.
void applyPreset(CommandLine &line);

std::string helpText();
std::string VersionText();

} // namespace quiffle::cli
