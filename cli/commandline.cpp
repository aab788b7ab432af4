#include "commandline.h"

#include <charconv>
#include <vector>

#include "files.h"

namespace quiffle::cli {

namespace {

enum class Option { Seed, Output, Letters, Verbose, Quiet, Help, Version };

struct OptionName
{
    char shortName;
    std::string_view longName;
    Option option;
    bool takesValue;
};

constexpr OptionName optionNames[] = {
    {'s', "seed", Option::Seed, true},        {'o', "output", Option::Output, true},
    {'v', "verbose", Option::Verbose, false}, {'q', "quiet", Option::Quiet, false},
    {'h', "help", Option::Help, false},       {'V', "version", Option::Version, false},
    {'\0', "letters", Option::Letters, true}, // long form only
};

const OptionName *findShort(char c)
{
    for (const OptionName &name : optionNames)
        if (name.shortName == c && c != '\0')
            return &name;
    return nullptr;
}

const OptionName *findLong(std::string_view longName)
{
    for (const OptionName &name : optionNames)
        if (name.longName == longName)
            return &name;
    return nullptr;
}

// "<what> '<subject>'<after>"
[[noreturn]] void usage(std::string_view what, std::string_view subject,
                        std::string_view after = {})
{
    throw UsageError{std::string(what) + " " + quoteName(subject) + std::string(after)};
}

// Applies one option; returns true when the rest of the line need not be read.
bool apply(CommandLine &line, const OptionName &name, std::string_view value)
{
    switch (name.option) {
    case Option::Seed:
        line.seed = parseSeed(value);
        if (!line.seed)
            usage("invalid seed", value, " (a whole number from 0 to 4294967295)");
        break;
    case Option::Output:
        line.output = std::string(value);
        break;
    case Option::Letters:
        if (const std::optional<LetterRule> rule = letterRuleNamed(value))
            line.letters = *rule;
        else
            usage("invalid letter rule", value, " (ascii or unicode)");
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
               std::size_t &consumed)
{
    const std::size_t equals = arg.find('=');
    const std::string_view nameText = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const OptionName *name = findLong(nameText);
    if (!name)
        usage("unknown option", arg.substr(0, equals));
    const std::string_view shown = arg.substr(0, equals);
    if (!name->takesValue) {
        if (equals != arg.npos)
            usage("option", shown, " takes no value");
        return apply(line, *name, {});
    }
    if (equals != arg.npos)
        return apply(line, *name, arg.substr(equals + 1));
    if (rest.empty())
        usage("missing value for option", shown);
    consumed = 1;
    return apply(line, *name, rest.front());
}

// A cluster of short options such as "-vq", "-s42" or "-o out.txt".
bool parseShort(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
                std::size_t &consumed)
{
    for (std::size_t i = 1; i < arg.size(); ++i) {
        const OptionName *name = findShort(arg[i]);
        if (!name)
            usage("unknown option", std::string("-") + arg[i]);
        if (!name->takesValue) {
            if (apply(line, *name, {}))
                return true;
            continue;
        }
        if (i + 1 < arg.size())
            return apply(line, *name, arg.substr(i + 1));
        if (rest.empty())
            usage("missing value for option", std::string("-") + arg[i]);
        consumed = 1;
        return apply(line, *name, rest.front());
    }
    return false;
}

} // namespace

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    std::uint32_t value = 0;
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    CommandLine line;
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
            stop = parseLong(line, arg, args.subspan(i + 1), consumed);
        else
            stop = parseShort(line, arg, args.subspan(i + 1), consumed);
        if (stop)
            return line;
        i += consumed;
    }
    if (operands.size() > 1)
        usage("extra operand", operands[1], " (only one FILE can be given)");
    if (!operands.empty())
        line.input = std::string(operands.front());
    return line;
}

std::string VersionText()
{
    return "quiffle-cli " QUIFFLE_VERSION_TEXT "\n";
}

} // namespace quiffle::cli
