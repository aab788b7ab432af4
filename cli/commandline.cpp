/*
 * Turns the argument list into a CommandLine, or throws a UsageError with a one-line message at
 * the first thing it cannot accept. The main loop sorts arguments into operands and options; the
 * long and short parsers look each option up in one table, find its value and hand both to a
 * single function that stores the result. That function's true return travels back to the loop and
 * ends parsing at once, which is how help and version skip everything after them. Checks that need
 * the whole line, on operand count and on gap against mode, run after the loop.
 */
#include "commandline.h"

#include <charconv>
#include <vector>

#include "files.h"

namespace quiffle::cli {

namespace {

// Adding an option takes three matching edits: a value here, a row in optionNames and a case in
// apply(). With a row but no case, the option would be accepted and have no effect.
enum class Option {
    Seed,
    Output,
    Letters,
    Mode,
    Gap,
    MinLength,
    Share,
    Only,
    WordList,
    Key,
    Verbose,
    Quiet,
    Help,
    Version
};

struct OptionName
{
    // '\0' marks an option that has a long form only.
    char shortName;
    std::string_view longName;
    Option option;
    // When false, both parsers pass apply() an empty value, and parseLong() refuses an attached
    // one such as "--quiet=1".
    bool takesValue;
};

// Both lookups scan from the top and take the first match, so a letter or long name must not
// appear twice; otherwise the order of the rows does not matter.
constexpr OptionName optionNames[] = {
    {'s', "seed", Option::Seed, true},
    {'o', "output", Option::Output, true},
    {'v', "verbose", Option::Verbose, false},
    {'q', "quiet", Option::Quiet, false},
    {'h', "help", Option::Help, false},
    {'V', "version", Option::Version, false},
    // Long forms only.
    {'\0', "letters", Option::Letters, true},
    {'\0', "mode", Option::Mode, true},
    {'\0', "gap", Option::Gap, true},
    {'\0', "min-length", Option::MinLength, true},
    {'\0', "share", Option::Share, true},
    {'\0', "only", Option::Only, true},
    {'\0', "word-list", Option::WordList, true},
    {'\0', "key", Option::Key, true},
};

// The test for '\0' matters because the long-only rows carry that letter: without it, a NUL byte
// inside a cluster would match the first of them, "letters".
const OptionName *findShort(char c)
{
    for (const OptionName &name : optionNames)
        if (name.shortName == c && c != '\0')
            return &name;
    return nullptr;
}

// Only the complete name matches, so an abbreviation such as "--verb" gives null and is reported
// as unknown.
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
    // Quoting through quoteName() keeps the message on one line even when the argument holds a
    // line break. Callers rely on this never returning: parseLong() and parseShort() dereference
    // the looked-up name right after the call that handles null.
    throw UsageError{std::string(what) + " " + quoteName(subject) + std::string(after)};
}

// A value that is given must name something: an empty one is refused.
std::string_view fileName(std::string_view value, std::string_view option)
{
    // "--key=" arrives here as an empty value and gives "option '--key' needs a file name"; the
    // option is passed without its dashes.
    if (value.empty())
        throw UsageError{"option '--" + std::string(option) + "' needs a file name"};
    return value;
}

// Applies one option; returns true when the rest of the line need not be read.
bool apply(CommandLine &line, const OptionName &name, std::string_view value, bool &gapGiven)
{
    // Each value is checked as it is met, so a bad one throws even if the same option comes again
    // later. Among valid repeats the last wins: "--seed=1 --seed=2" leaves 2.
    switch (name.option) {
    case Option::Mode:
        if (const std::optional<ChangeMode> mode = changeModeNamed(value))
            line.options.mode = *mode;
        else
            usage("invalid mode", value, " (shuffle, swap, swap-start, swap-end or substitute)");
        break;
    case Option::Gap:
        if (const std::optional<int> gap = parseGap(value))
            line.options.gap = *gap;
        else
            usage("invalid gap", value, " (0, 1 or 2 letters between the two that trade places)");
        // The mode may still change further along the line, so this only records that a gap was
        // given; parseCommandLine() judges the pair at the end.
        gapGiven = true;
        break;
    case Option::MinLength:
        if (const std::optional<int> length = parseMinimumLength(value))
            line.options.minimumLength = *length;
        else
            usage("invalid minimum length", value, " (a whole number of letters from 1 to 999)");
        break;
    case Option::Share:
        if (const std::optional<int> share = parseSharePercent(value))
            line.options.sharePercent = *share;
        else
            usage("invalid share", value, " (a whole percentage from 0 to 100)");
        break;
    case Option::Only:
        if (const std::optional<MovableLetters> only = movableLettersNamed(value))
            line.options.only = *only;
        else
            usage("invalid letters to move", value, " (consonants, vowels or any)");
        break;
    case Option::WordList:
        // Copied into a string because the value is only a view of the caller's argument text.
        line.options.wordList = std::string(fileName(value, "word-list"));
        break;
    case Option::Key:
        line.key = std::string(fileName(value, "key"));
        break;
    case Option::Seed:
        // Both sides are optional, so the parsed result is stored first and tested in place; a
        // failed parse throws before the line can be returned.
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
               std::size_t &consumed, bool &gapGiven)
{
    const std::size_t equals = arg.find('=');
    // For "--gap=1" the '=' is at 5, so the name is the 3 characters from position 2, "gap", and
    // the value starts at 6. Without '=' the name runs to the end of the argument.
    const std::string_view nameText = arg.substr(2, equals == arg.npos ? arg.npos : equals - 2);
    const OptionName *name = findLong(nameText);
    if (!name)
        usage("unknown option", arg.substr(0, equals));
    const std::string_view shown = arg.substr(0, equals);
    if (!name->takesValue) {
        if (equals != arg.npos)
            usage("option", shown, " takes no value");
        return apply(line, *name, {}, gapGiven);
    }
    // An attached value is used even when empty: "--seed=" passes "" to apply() and leaves the
    // next argument alone.
    if (equals != arg.npos)
        return apply(line, *name, arg.substr(equals + 1), gapGiven);
    if (rest.empty())
        usage("missing value for option", shown);
    // Tells the loop in parseCommandLine() to step over the argument used as the value. That
    // argument is taken whatever it looks like, so "--seed --quiet" tries "--quiet" as the seed
    // and fails.
    consumed = 1;
    return apply(line, *name, rest.front(), gapGiven);
}

// A cluster of short options such as "-vq", "-s42" or "-o out.txt".
bool parseShort(CommandLine &line, std::string_view arg, std::span<const std::string_view> rest,
                std::size_t &consumed, bool &gapGiven)
{
    // Starts at 1 to pass the dash. In "-vs42", 'v' is applied and the loop goes on; 's' takes a
    // value, so the remaining "42" is its value and the cluster ends there.
    for (std::size_t i = 1; i < arg.size(); ++i) {
        const OptionName *name = findShort(arg[i]);
        if (!name)
            usage("unknown option", std::string("-") + arg[i]);
        if (!name->takesValue) {
            if (apply(line, *name, {}, gapGiven))
                return true;
            continue;
        }
        // Everything after the letter belongs to the value, an '=' included: "-s=42" gives "=42",
        // which parseSeed() refuses.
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

std::optional<std::uint32_t> parseSeed(std::string_view text)
{
    std::uint32_t value = 0;
    // The first character must be a digit, so "", "-1", "+5" and " 7" are refused before any
    // conversion.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Two separate failures: "4294967296" sets an out-of-range error, while "42x" converts without
    // error but stops at the 'x', before the end of the text. Leading zeros are accepted, so "007"
    // gives 7.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Options and operands may be mixed in any order until "--". The argument text has to stay alive
// during the call only, as the result holds its own copies.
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
        // The order of these tests matters: a lone "-" must count as an operand before the dash
        // tests see it, and "--" must be caught before the prefix test would treat it as a long
        // option with an empty name. After "--", even "-v" is a file name.
        if (optionsEnded || arg == "-" || !arg.starts_with('-'))
            operands.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else if (arg.starts_with("--"))
            stop = parseLong(line, arg, args.subspan(i + 1), consumed, gapGiven);
        else
            stop = parseShort(line, arg, args.subspan(i + 1), consumed, gapGiven);
        // Returns before the checks below, so "--help a b" is accepted. Errors before the help
        // option still count: "--bogus --help" throws, "--help --bogus" does not.
        if (stop)
            return line;
        i += consumed;
    }
    if (operands.size() > 1)
        usage("extra operand", operands[1], " (only one FILE can be given)");
    // Has to wait until every argument is read, since "--gap=1 --mode=swap" sets the gap first.
    // The flag is needed because an explicit "--gap=0" stores the same number as the documented
    // default.
    if (gapGiven && !line.options.usesGap())
        throw UsageError{"option '--gap' applies to --mode=swap and --mode=substitute only"};
    // With no operand, input keeps its initial "-", standard input.
    if (!operands.empty())
        line.input = std::string(operands.front());
    return line;
}

std::string VersionText()
{
    // The pieces are joined by the compiler as adjacent literals, so QUIFFLE_VERSION_TEXT must
    // expand to a string literal; a number or a variable there would not compile.
    return "quiffle-cli " QUIFFLE_VERSION_TEXT "\n";
}

} // namespace quiffle::cli
