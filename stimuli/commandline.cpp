/*
 * Turns the program's arguments into a CommandLine, or throws a UsageError with the message to
 * show. parseCommandLine() walks the arguments in order and sorts them into operands and options;
 * parseOption() looks an option up in the table and runs its handler, which checks the value and
 * stores it. Rules about how settings combine are checked once, after the last argument. A request
 * for help or the version ends the reading early and skips those checks.
 */
#include "commandline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "core/engine/recipefields.h"
#include "core/stimuli/items.h"

namespace quiffle::stimuli::program {

namespace {

struct Option
{
    // '\0' for an option that has only a long name.
    char shortName;
    std::string_view name;
    bool takesValue;
    // Gets an empty value when takesValue is false.
    void (*apply)(CommandLine &line, std::string_view value);
};

// Builds messages such as: invalid order 'x' (input or seed). It always throws, so callers may go
// on as if the value were good.
[[noreturn]] void invalid(std::string_view what, std::string_view value, std::string_view after)
{
    throw UsageError{std::string(what) + " '" + std::string(value) + "'" + std::string(after)};
}

// Refuses the empty value that "--output=" gives. The result is a view of `value`, so it lasts
// only as long as the argument does.
std::string_view fileName(std::string_view value, std::string_view option)
{
    if (value.empty())
        throw UsageError{"option '--" + std::string(option) + "' needs a file name"};
    return value;
}

// The seed and the letter rule read as quiffle-cli reads them, with its messages.
void applyRecipeField(CommandLine &line, std::string_view flag, std::string_view value)
{
    // The pointer is used without a test, so `flag` must name a field of the recipe table.
    const engine::RecipeField *field = engine::recipeFieldByFlag(flag);
    if (!field->parse(value, line.request.recipe))
        throw UsageError{engine::invalidValueMessage(*field, value)};
}

int listCount(std::string_view value)
{
    int k = 0;
    const char *end = value.data() + value.size();
    // from_chars would accept a minus sign, so only digits are let through. The test for empty is
    // needed because all_of is true of an empty range. "012" gives 12. For "99999999999"
    // from_chars overflows and leaves k at 0, which the range test then refuses.
    const bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                      [](char c) { return c >= '0' && c <= '9'; });
    // from_chars reads up to `end`, not to a terminator.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    if (!digits || std::from_chars(value.data(), end, k).ptr != end || k < 1 || k > 12)
        invalid("invalid number of lists", value, " (a whole number from 1 to 12)");
    return k;
}

// The size has to grow with the table. Order matters only to findOption(), which returns the first
// match.
const std::array<Option, 19> options{{
    {'o', "output", true,
     [](CommandLine &l, std::string_view v) { l.output = fileName(v, "output"); }},
    {'f', "format", true,
     [](CommandLine &l, std::string_view v) {
         const std::optional<Format> f = formatNamed(v);
         if (!f)
             invalid("invalid format", v, " (long, wide, psychopy, jspsych, pcibex or gorilla)");
         l.format = *f;
     }},
    {'c', "conditions", true,
     [](CommandLine &l, std::string_view v) {
         engine::Result<std::vector<Condition>> c = parseConditions(v);
         if (!c)
             throw UsageError{c.message()};
         // Replaces the default conditions set by parseCommandLine() and does not add to them.
         l.request.conditions = std::move(*c);
     }},
    {'\0', "position", true,
     [](CommandLine &l, std::string_view v) {
         const std::optional<Position> p = positionNamed(v);
         if (!p)
             invalid("invalid position", v,
                     " (middle, inner-initial, inner-final or a letter's number from 1)");
         l.request.position = *p;
     }},
    {'\0', "only", true,
     [](CommandLine &l, std::string_view v) {
         const std::optional<MovableLetters> only = movableLettersNamed(v);
         if (!only)
             invalid("invalid kind of letters", v, " (consonants, vowels or any)");
         l.request.only = *only;
     }},
    {'\0', "sl-shape", false, [](CommandLine &l, std::string_view) { l.request.keepShape = true; }},
    {'\0', "lexicon", true,
     [](CommandLine &l, std::string_view v) { l.request.lexicon = fileName(v, "lexicon"); }},
    {'\0', "no-ambiguous", false,
     [](CommandLine &l, std::string_view) { l.request.noAmbiguous = true; }},
    {'\0', "legal-bigrams", false,
     [](CommandLine &l, std::string_view) { l.request.legalBigrams = true; }},
    {'\0', "frequency", true,
     [](CommandLine &l, std::string_view v) {
         // Catches "--frequency=", where a value is present but empty.
         if (v.empty())
             throw UsageError{"option '--frequency' needs a column's name"};
         l.request.frequencyColumn = v;
     }},
    {'\0', "lists", true,
     [](CommandLine &l, std::string_view v) { l.request.lists = listCount(v); }},
    {'\0', "order", true,
     [](CommandLine &l, std::string_view v) {
         if (v != "input" && v != "seed")
             invalid("invalid order", v, " (input or seed)");
         // Only "input" and "seed" get this far, so false means input order.
         l.request.orderBySeed = v == "seed";
     }},
    {'\0', "methods", true,
     [](CommandLine &l, std::string_view v) { l.methods = std::string(fileName(v, "methods")); }},
    {'\0', "csv", false, [](CommandLine &l, std::string_view) { l.csvInput = true; }},
    {'s', "seed", true, [](CommandLine &l, std::string_view v) { applyRecipeField(l, "seed", v); }},
    {'\0', "letters", true,
     [](CommandLine &l, std::string_view v) { applyRecipeField(l, "letters", v); }},
    {'v', "verbose", false, [](CommandLine &l, std::string_view) { l.verbose = true; }},
    {'h', "help", false, [](CommandLine &l, std::string_view) { l.help = true; }},
    {'V', "version", false, [](CommandLine &l, std::string_view) { l.version = true; }},
}};

// Callers search by one key and leave the other empty. The guards keep an empty key from matching:
// without them, a search by long name would stop at the first entry whose short name is '\0'.
// Names must match in full, so "--out" is unknown.
const Option *findOption(std::string_view name, char shortName)
{
    for (const Option &o : options)
        if ((shortName != '\0' && o.shortName == shortName) || (!name.empty() && o.name == name))
            return &o;
    return nullptr;
}

// Reads one option with its value; returns how many further arguments it took.
std::size_t parseOption(CommandLine &line, const std::string &arg,
                        std::span<const std::string_view> rest)
{
    const bool isLong = arg.starts_with("--");
    // For "--seed=7" this is 6, so `shown` is "--seed" and the value "7". For "-s7" it is npos,
    // `shown` is "-s" and the value is again "7".
    const std::size_t equals = isLong ? arg.find('=') : std::string::npos;
    const std::string shown = isLong ? arg.substr(0, equals) : arg.substr(0, 2);
    const Option *option =
        isLong ? findOption(std::string_view(shown).substr(2), '\0') : findOption({}, arg[1]);
    if (!option)
        invalid("unknown option", shown, "");
    // Optional, to tell "--output=", whose value is empty, from "--output", whose value is the
    // next argument.
    std::optional<std::string> value;
    if (isLong && equals != std::string::npos)
        value = arg.substr(equals + 1);
    else if (!isLong && arg.size() > 2)
        value = arg.substr(2);
    if (!option->takesValue) {
        if (value && isLong)
            invalid("option", shown, " takes no value");
        // For "-vs 7" this applies v, then the call below reads "-s", takes "7" from `rest` and
        // returns 1.
        option->apply(line, {});
        // "-vh": the letters after a flag are flags of their own.
        return value ? parseOption(line, "-" + std::string(*value), rest) : 0;
    }
    if (value) {
        option->apply(line, *value);
        return 0;
    }
    if (rest.empty())
        invalid("missing value for option", shown, "");
    // Taken whatever it looks like: in "--output -x" the file name is "-x".
    option->apply(line, rest.front());
    return 1;
}

// Both functions return an empty text when nothing is wrong. The request is checked by itself
// first, then against the format.
void checkRequest(const CommandLine &line)
{
    if (std::string why = requestProblem(line.request); !why.empty())
        throw UsageError{why};
    if (std::string why = formatProblem(line.request, line.format); !why.empty())
        throw UsageError{why};
}

} // namespace

CommandLine parseCommandLine(std::span<const std::string_view> args)
{
    CommandLine line;
    // Set before the loop so that --conditions can replace them.
    line.request.conditions = defaultConditions();
    std::vector<std::string_view> operands;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" counts as an operand, as does an empty argument, and so does anything after
        // "--".
        if (optionsEnded || arg == "-" || !arg.starts_with('-'))
            operands.push_back(arg);
        else if (arg == "--")
            optionsEnded = true;
        else
            i += parseOption(line, std::string(arg), args.subspan(i + 1));
        // Tested after each argument, so "--help --bogus" succeeds, while "--bogus --help" has
        // already thrown.
        if (line.help || line.version)
            return line;
    }
    if (operands.size() > 1)
        invalid("extra operand", operands[1], " (only one FILE can be given)");
    if (!operands.empty())
        line.input = std::string(operands.front());
    // Waits for the operand, since a CSV file name turns this on even without --csv.
    line.csvInput = line.csvInput || isCsvName(line.input);
    checkRequest(line);
    return line;
}

std::string versionText()
{
    return "quiffle-stimuli " QUIFFLE_VERSION_TEXT "\n";
}

} // namespace quiffle::stimuli::program
