/*
 * Turns the program's arguments into a CommandLine and later lays a named preset under the options
 * that were given. An argument that is an option is looked up among the program's own names, the
 * recipe's fields and, for long names, the dataset options, and its value is stored as soon as it
 * is read. Rules that involve several options wait until the last argument has been seen, because
 * options may come in any order. applyPreset belongs after parseCommandLine: it replays the
 * recorded recipe fields over the preset. Bad usage leaves as a thrown UsageError, so no caller in
 * between has to pass an error on.
 */
#include "commandline.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include <unistd.h>

#include "core/engine/algorithms.h"
#include "core/engine/recipefields.h"
#include "core/settings/settingslocation.h"
#include "files.h"

namespace quiffle::cli {

namespace {

// The program's own options; those of a run's recipe come from the recipe's table.
enum class Option {
    Output,
    Key,
    Verbose,
    Quiet,
    Help,
    Version,
    Worksheet,
    Title,
    Instruction,
    Versions,
    Layout,
    NoNameLine,
    NumberedLines,
    WordBank,
    Preset,
    ListPresets,
    Settings,
};

struct OptionName
{
    char shortName;
    std::string_view longName;
    Option option;
    bool takesValue;
};

// A short name of '\0' marks an option that has only its long form.
constexpr OptionName optionNames[] = {
    {'o', "output", Option::Output, true},
    {'v', "verbose", Option::Verbose, false},
    {'q', "quiet", Option::Quiet, false},
    {'h', "help", Option::Help, false},
    {'V', "version", Option::Version, false},
    {'\0', "key", Option::Key, true},
    {'\0', "worksheet", Option::Worksheet, true},
    {'\0', "title", Option::Title, true},
    {'\0', "instruction", Option::Instruction, true},
    {'\0', "versions", Option::Versions, true},
    {'\0', "layout", Option::Layout, true},
    {'\0', "no-name-line", Option::NoNameLine, false},
    {'\0', "numbered-lines", Option::NumberedLines, false},
    {'\0', "word-bank", Option::WordBank, false},
    {'\0', "preset", Option::Preset, true},
    {'\0', "list-presets", Option::ListPresets, false},
    {'\0', "settings", Option::Settings, true},
};

// One of the program's options, one of the recipe's fields, or a dataset option.
struct Named
{
    // findShort and findLong set exactly one of the three pointers. takesValue relies on that: it
    // reads `own` without a test once the other two are null.
    const OptionName *own = nullptr;
    const engine::RecipeField *field = nullptr;
    const DatasetOption *dataset = nullptr;
    bool takesValue() const
    {
        return field ? !field->isSwitch : (dataset ? dataset->takesValue : own->takesValue);
    }
};

std::optional<Named> findShort(char c)
{
    // Without this test a '\0' inside an argument would match the first entry that has no short
    // name.
    if (c == '\0')
        return std::nullopt;
    // The program's own names are searched first, so they win over a recipe field with the same
    // letter.
    for (const OptionName &name : optionNames)
        if (name.shortName == c)
            return Named{&name, nullptr};
    if (const engine::RecipeField *field = engine::recipeFieldByShortFlag(c))
        return Named{nullptr, field};
    return std::nullopt;
}

std::optional<Named> findLong(std::string_view longName)
{
    for (const OptionName &name : optionNames)
        if (name.longName == longName)
            return Named{&name, nullptr};
    if (const engine::RecipeField *field = engine::recipeFieldByFlag(longName))
        return Named{nullptr, field};
    if (const DatasetOption *option = datasetOptionNamed(longName))
        return Named{nullptr, nullptr, option};
    return std::nullopt;
}

// "<what> '<subject>'<after>"
[[noreturn]] void usage(std::string_view what, std::string_view subject,
                        std::string_view after = {})
{
    throw UsageError{std::string(what) + " " + quoteName(subject) + std::string(after)};
}

// A value that is given must name something: an empty one is refused.
std::string_view fileName(std::string_view value, std::string_view option)
{
    if (value.empty())
        throw UsageError{"option '--" + std::string(option) + "' needs a file name"};
    return value;
}

// Parses the value straight into the line's recipe and also records it as text, which lets
// applyPreset put it back on top of a preset.
void applyField(CommandLine &line, const engine::RecipeField &field, std::string_view value,
                bool &gapGiven)
{
    if (field.isPath)
        fileName(value, field.flag);
    // A switch carries no value on the line, so it is parsed as "yes". When a value is refused,
    // the message ends with the field's own explanation if it has one, otherwise with what the
    // field expects.
    if (!field.parse(field.isSwitch ? "yes" : value, line.recipe))
        usage(field.invalid, value,
              field.explain ? field.explain(value) : std::string(field.expected));
    gapGiven = gapGiven || field.flag == "gap";
    // The value is copied into a string of its own, and the order of the line is kept, so a field
    // given twice is replayed in the same order.
    line.fieldsGiven.emplace_back(&field, field.isSwitch ? "yes" : std::string(value));
}

// What the line has said so far that the end of the parse checks.
struct Seen
{
    bool gap = false;
    std::string sheetOption; // the first option of a worksheet, "--title" say
};

// Ignores the case of A to Z in `text` only, so `end` must be given in lower case: "Sheet.PDF"
// ends with ".pdf", but nothing ends with ".PDF".
bool endsWith(std::string_view text, std::string_view end)
{
    if (text.size() < end.size())
        return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        const char c = text[text.size() - end.size() + i];
        if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != end[i])
            return false;
    }
    return true;
}

// Any worksheet option creates the worksheet, so "--title" may come before "--worksheet". A
// worksheet that still has no path at the end of the parse is refused there.
WorksheetOptions &sheetOf(CommandLine &line)
{
    if (!line.worksheet)
        line.worksheet.emplace();
    return *line.worksheet;
}

// The options of a worksheet; false for any other.
bool applySheet(CommandLine &line, Option option, std::string_view value)
{
    switch (option) {
    case Option::Worksheet:
        // fileName runs first and throws on an empty value, so the second test sees a real name.
        if (!endsWith(fileName(value, "worksheet"), ".pdf") && !endsWith(value, ".odt"))
            usage("invalid worksheet file name", value, " (a name ending in .pdf or .odt)");
        sheetOf(line).path = std::string(value);
        return true;
    case Option::Title:
        sheetOf(line).title = std::string(value);
        return true;
    case Option::Instruction:
        sheetOf(line).instruction = std::string(value);
        return true;
    case Option::Versions: {
        const std::optional<std::uint32_t> count = parseSeedText(value);
        // The range is tested while the count is still unsigned; after that the cast to int cannot
        // overflow.
        if (!count || *count < worksheet::fewestVersions || *count > worksheet::mostVersions)
            usage("invalid number of versions", value, " (a whole number from 1 to 26)");
        sheetOf(line).versions = static_cast<int>(*count);
        return true;
    }
    case Option::Layout: {
        const std::optional<worksheet::Layout> layout = worksheet::layoutNamed(value);
        if (!layout)
            usage("invalid layout", value, " (normal, large or dyslexia)");
        sheetOf(line).layout = *layout;
        return true;
    }
    case Option::NoNameLine:
        sheetOf(line).parts.nameLine = false;
        return true;
    case Option::NumberedLines:
        sheetOf(line).parts.numberedLines = true;
        return true;
    case Option::WordBank:
        sheetOf(line).parts.wordBank = true;
        return true;
    default:
        return false;
    }
}

// Applies one option; returns true when the rest of the line need not be read.
bool apply(CommandLine &line, const Named &name, std::string_view value, Seen &seen)
{
    if (name.field) {
        applyField(line, *name.field, value, seen.gap);
        return false;
    }
    if (name.dataset) {
        name.dataset->apply(value, line.dataset);
        return false;
    }
    // The sheet options are tried before the switch below, which therefore handles only the
    // others. The first one besides --worksheet is remembered, to be named in the error if no
    // worksheet file is given.
    if (applySheet(line, name.own->option, value)) {
        if (name.own->option != Option::Worksheet && seen.sheetOption.empty())
            seen.sheetOption = "--" + std::string(name.own->longName);
        return false;
    }
    switch (name.own->option) {
    case Option::Key:
        line.key = std::string(fileName(value, "key"));
        break;
    case Option::Output:
        line.output = std::string(value);
        break;
    case Option::Verbose:
        line.verbose = true;
        break;
    case Option::Quiet:
        line.quiet = true;
        break;
    case Option::Help:
        line.help = true;
        // True ends the whole parse, so later arguments are not even looked at: "--help
        // --nonsense" is accepted, while "--nonsense --help" fails on its first argument.
        return true;
    case Option::Version:
        line.version = true;
        return true;
    case Option::Preset:
        if (value.empty())
            usage("missing name for option", "--preset");
        line.preset = std::string(value);
        break;
    case Option::ListPresets:
        line.listPresets = true;
        break;
    case Option::Settings:
        line.settings = std::string(fileName(value, "settings"));
        break;
    default:
        break;
    }
    return false;
}

// "--name" or "--name=value"; the first of `rest` is consumed when the
// option needs a value and none was attached.
bool parseLong(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
               std::size_t &consumed, Seen &seen)
{
    const std::size_t equals = arg.find('=');
    // For "--title=Quiz" the sign is at 7, so five characters from 2 give "title" and the value
    // starts at 8. Only the first '=' divides, so a value may contain others.
    const std::string_view nameText = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const std::optional<Named> name = findLong(nameText);
    if (!name)
        usage("unknown option", arg.substr(0, equals));
    const std::string_view shown = arg.substr(0, equals);
    if (!name->takesValue()) {
        if (equals != arg.npos)
            usage("option", shown, " takes no value");
        return apply(line, *name, {}, seen);
    }
    // An attached value counts even when it is empty: "--title=" sets an empty title and leaves
    // the next argument alone.
    if (equals != arg.npos)
        return apply(line, *name, arg.substr(equals + 1), seen);
    if (rest.empty())
        usage("missing value for option", shown);
    // Tells parseCommandLine to step over the next argument. It is taken as the value whatever it
    // looks like: "--title --quiet" sets the title to "--quiet".
    consumed = 1;
    return apply(line, *name, rest.front(), seen);
}

// A cluster of short options such as "-vq", "-s42" or "-o out.txt".
bool parseShort(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
                std::size_t &consumed, Seen &seen)
{
    // Switches are applied one by one until a letter needs a value, which then takes all that is
    // left: "-vofile" is verbose with the output "file". In "-vo" nothing is left, so the next
    // argument is the value.
    for (std::size_t i = 1; i < arg.size(); ++i) {
        const std::optional<Named> name = findShort(arg[i]);
        if (!name)
            usage("unknown option", std::string("-") + arg[i]);
        if (!name->takesValue()) {
            if (apply(line, *name, {}, seen))
                return true;
            continue;
        }
        if (i + 1 < arg.size())
            return apply(line, *name, arg.substr(i + 1), seen);
        if (rest.empty())
            usage("missing value for option", std::string("-") + arg[i]);
        consumed = 1;
        return apply(line, *name, rest.front(), seen);
    }
    return false;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    CommandLine line;
    Seen seen;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::size_t consumed = 0;
        bool stop = false;
        // A lone "-" and an empty argument count as operands, and after "--" everything does, even
        // text that starts with a dash.
        if (optionsEnded || arg == "-" || !arg.starts_with('-'))
            operands.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else if (arg.starts_with("--"))
            stop = parseLong(line, arg, args.subspan(i + 1), consumed, seen);
        else
            stop = parseShort(line, arg, args.subspan(i + 1), consumed, seen);
        // Leaves before the checks below, so help and version are not held up by a missing
        // worksheet file or a second operand.
        if (stop)
            return line;
        // Skips the value an option took from the next argument; the loop's own step passes the
        // option itself.
        i += consumed;
    }
    if (operands.size() > 1)
        usage("extra operand", operands[1], " (only one FILE can be given)");
    // The path can be empty only if --worksheet was never given, since that option refuses an
    // empty name. Some other sheet option then created the worksheet, so there is a name to show.
    if (line.worksheet && line.worksheet->path.empty())
        throw UsageError{"option '" + seen.sheetOption + "' applies to --worksheet only"};
    const DatasetFlags &records = line.dataset;
    if (line.worksheet && (records.format || !records.fields.empty() || !records.columns.empty() ||
                           records.variants || records.jobs || records.skipBad))
        throw UsageError{"a worksheet is made of a plain text: --worksheet takes no dataset "
                         "options (its versions are --versions)"};
    if (line.worksheet && (line.output || line.key))
        throw UsageError{"a worksheet holds its own answer key: --worksheet takes no --output "
                         "or --key"};
    // Kept for applyPreset, which repeats the gap check against the final recipe.
    line.gapGiven = seen.gap;
    // With a preset the gap is checked once the preset's mode is known.
    if (seen.gap && !line.preset && !line.recipe.options.usesGap())
        throw UsageError{"option '--gap' applies to --mode=swap and --mode=substitute only"};
    if (!operands.empty())
        line.input = std::string(operands.front());
    return line;
}

std::string VersionText()
{
    return "quiffle-cli " QUIFFLE_VERSION_TEXT "\n" + engine::algorithmsText();
}

} // namespace quiffle::cli

namespace quiffle::cli {

// Reads the file named by --settings if there is one. Otherwise the place is worked out from the
// program's own folder, whether that folder can be written to, and the user's configuration
// folder.
std::vector<engine::Preset> savedPresets(const CommandLine &line)
{
    if (line.settings)
        return engine::readSavedPresets(ProfileFile(*line.settings));
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    // readlink writes no terminator and returns the length, or -1 on failure, so the buffer is cut
    // to the length and becomes empty on an error.
    self.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    const std::string folder = folderOf(self);
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    const char *home = std::getenv("HOME");
    const std::string path =
        settingsFileLocation(folder + "quiffle", ::access(folder.c_str(), W_OK) == 0,
                             configHome(xdg ? xdg : "", home ? home : ""));
    return engine::readSavedPresets(ProfileFile(path));
}

// Builds the recipe in layers: what the line gave, the preset over it, then the line's fields once
// more. An option on the line thus wins wherever it stands: "--gap=2" holds against a preset with
// another gap, before or after "--preset". Without a preset nothing changes.
void applyPreset(CommandLine &line)
{
    if (!line.preset)
        return;
    const std::vector<engine::Preset> saved = savedPresets(line);
    const std::optional<engine::Preset> preset = engine::findPreset(*line.preset, saved);
    if (!preset)
        usage("unknown preset", *line.preset, " (quiffle-cli --list-presets lists them)");
    engine::Result<engine::Recipe> recipe = engine::applyPreset(*preset, line.recipe);
    if (!recipe)
        throw UsageError{recipe.message()};
    // The result can be dropped because applyField has already parsed the same text and would have
    // thrown had it been refused.
    for (const auto &[field, value] : line.fieldsGiven)
        (void)field->parse(value, *recipe);
    line.recipe = *recipe;
    // Only now is the final mode known, as it may come from the preset or from the line.
    if (line.gapGiven && !line.recipe.options.usesGap())
        throw UsageError{"option '--gap' applies to --mode=swap and --mode=substitute only"};
}

} // namespace quiffle::cli
