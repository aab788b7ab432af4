#include "commandline.h"

#include <optional>
#include <vector>

#include "core/engine/algorithms.h"
#include "core/engine/recipefields.h"
#include "files.h"

namespace quiffle::cli {

namespace {

// The program's own options; those of a run's recipe come from the recipe's table.
enum class Option { Output, Key, Verbose, Quiet, Help, Version };

struct OptionName
{
    char shortName;
    std::string_view longName;
    Option option;
    bool takesValue;
};

constexpr OptionName optionNames[] = {
    {'o', "output", Option::Output, true},    {'v', "verbose", Option::Verbose, false},
    {'q', "quiet", Option::Quiet, false},     {'h', "help", Option::Help, false},
    {'V', "version", Option::Version, false}, {'\0', "key", Option::Key, true},
};

// One of the program's options, or one of the recipe's fields.
struct Named
{
    const OptionName *own = nullptr;
    const engine::RecipeField *field = nullptr;
    bool takesValue() const { return field ? !field->isSwitch : own->takesValue; }
};

std::optional<Named> findShort(char c)
{
    if (c == '\0')
        return std::nullopt;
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

void applyField(CommandLine &line, const engine::RecipeField &field, std::string_view value,
                bool &gapGiven)
{
    if (field.isPath)
        fileName(value, field.flag);
    if (!field.parse(field.isSwitch ? "yes" : value, line.recipe))
        usage(field.invalid, value,
              field.explain ? field.explain(value) : std::string(field.expected));
    gapGiven = gapGiven || field.flag == "gap";
}

// Applies one option; returns true when the rest of the line need not be read.
bool apply(CommandLine &line, const Named &name, std::string_view value, bool &gapGiven)
{
    if (name.field) {
        applyField(line, *name.field, value, gapGiven);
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
        return true;
    case Option::Version:
        line.version = true;
        return true;
    }
    return false;
}

// "--name" or "--name=value"; the first of `rest` is consumed when the
// option needs a value and none was attached.
bool parseLong(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
               std::size_t &consumed, bool &gapGiven)
{
    const std::size_t equals = arg.find('=');
    const std::string_view nameText = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const std::optional<Named> name = findLong(nameText);
    if (!name)
        usage("unknown option", arg.substr(0, equals));
    const std::string_view shown = arg.substr(0, equals);
    if (!name->takesValue()) {
        if (equals != arg.npos)
            usage("option", shown, " takes no value");
        return apply(line, *name, {}, gapGiven);
    }
    if (equals != arg.npos)
        return apply(line, *name, arg.substr(equals + 1), gapGiven);
    if (rest.empty())
        usage("missing value for option", shown);
    consumed = 1;
    return apply(line, *name, rest.front(), gapGiven);
}

// A cluster of short options such as "-vq", "-s42" or "-o out.txt".
bool parseShort(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
                std::size_t &consumed, bool &gapGiven)
{
    for (std::size_t i = 1; i < arg.size(); ++i) {
        const std::optional<Named> name = findShort(arg[i]);
        if (!name)
            usage("unknown option", std::string("-") + arg[i]);
        if (!name->takesValue()) {
            if (apply(line, *name, {}, gapGiven))
                return true;
            continue;
        }
        if (i + 1 < arg.size())
            return apply(line, *name, arg.substr(i + 1), gapGiven);
        if (rest.empty())
            usage("missing value for option", std::string("-") + arg[i]);
        consumed = 1;
        return apply(line, *name, rest.front(), gapGiven);
    }
    return false;
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    CommandLine line;
    bool gapGiven = false;
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::size_t consumed = 0;
        bool stop = false;
        if (optionsEnded || arg == "-" || !arg.starts_with('-'))
            operands.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else if (arg.starts_with("--"))
            stop = parseLong(line, arg, args.subspan(i + 1), consumed, gapGiven);
        else
            stop = parseShort(line, arg, args.subspan(i + 1), consumed, gapGiven);
        if (stop)
            return line;
        i += consumed;
    }
    if (operands.size() > 1)
        usage("extra operand", operands[1], " (only one FILE can be given)");
    if (gapGiven && !line.recipe.options.usesGap())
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
