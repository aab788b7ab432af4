/*
 * Holds the table from which both the parsing and the help of the dataset options are drawn. The
 * parser looks a flag up with datasetOptionNamed() and calls its row's apply function, which
 * checks the value and stores it in DatasetFlags or throws UsageError. Each row judges its own
 * value only; rules between options or about the format wait for checkFlags(), when the whole line
 * is known. A new option is a new row, and its help lines come with it.
 */
#include "datasetoptions.h"

#include <array>

#include "commandline.h"
#include "core/options/scrambleoptions.h"
#include "files.h"

namespace quiffle::cli {

namespace {

// Accepts 1 to most, both included: for --jobs, "1" and "1024" pass, while "0" and "1025" are
// refused with the range in the message. The type of the bound sets the type of the result.
// Parsing gives 32 bits at most, so a bound beyond that could not be reached.
template <class Number>
Number boundedNumber(std::string_view value, Number most, std::string_view what)
{
    const std::optional<std::uint32_t> number = parseSeedText(value);
    if (!number || *number < 1 || *number > most)
        throw UsageError{"invalid " + std::string(what) + " " + quoteName(value) + " (1 to " +
                         std::to_string(most) + ")"};
    return static_cast<Number>(*number);
}

// Passes a name through if it is not empty. The result still points into the argument's text, so
// callers store it in a string of their own.
std::string_view named(std::string_view value, std::string_view option)
{
    if (value.empty())
        throw UsageError{"option '--" + std::string(option) + "' needs a name"};
    return value;
}

// The rows stand in the order --help shows them. The count must match them: too small does not
// compile, and too large leaves blank rows with an empty name and a null apply. The functions are
// plain pointers, so the lambdas cannot capture anything. Of an option given twice the last value
// holds, except that fields and columns add up. --format and --blocks set the same member, so the
// later of the two wins.
constexpr std::array<DatasetOption, 9> options{{
    {"format", true,
     "      --format=FORMAT  read and write FILE as 'text' (plain text, as above),\n"
     "                    'jsonl' (JSON Lines), 'csv' or 'tsv'. The default comes\n"
     "                    from FILE's name: .jsonl and .ndjson, .csv, .tsv; any\n"
     "                    other name, and standard input, are plain text.\n",
     [](std::string_view value, DatasetFlags &flags) {
         // An unknown name has to throw: an empty format left in the flags would mean that none
         // was given, and the input's name would decide instead.
         flags.format = dataset::formatNamed(value);
         if (!flags.format)
             throw UsageError{"invalid format " + quoteName(value) +
                              " (text, jsonl, csv, tsv or blocks)"};
     }},
    {"blocks", false,
     "      --blocks      scramble plain text as independent blocks, on every core\n"
     "                    (--jobs): a block ends at the first line break after each\n"
     "                    1 MiB of input, so the cut depends on the bytes alone, and\n"
     "                    block b (from 0) starts from the seed of record b, variant\n"
     "                    0 (below). The same for every --jobs; another output than\n"
     "                    without --blocks, where a text is one chain (the cut is\n"
     "                    named blocks/1 in the key). The same as --format=blocks.\n",
     [](std::string_view, DatasetFlags &flags) { flags.format = dataset::DatasetFormat::blocks; }},
    {"field", true,
     "      --field=PATH  JSON Lines: scramble the string at PATH in each record;\n"
     "                    may be repeated. PATH is keys joined by '.', each\n"
     "                    followed by '[]' for every element of an array:\n"
     "                    'prompt', 'messages[].content', 'turns[]'.\n",
     [](std::string_view value, DatasetFlags &flags) { flags.fields.emplace_back(value); }},
    {"column", true,
     "      --column=NAME|NUMBER  CSV and TSV: scramble this column, named as\n"
     "                    in the header row or counted from 1; may be repeated.\n"
     "                    A file of one column needs none.\n",
     [](std::string_view value, DatasetFlags &flags) {
         // Kept as text, whether a name or a number; which of the two it is does not matter until
         // the record format is made.
         flags.columns.emplace_back(named(value, "column"));
     }},
    {"variants", true,
     "      --variants=N  write each record N times in a row (1 to 100000), each\n"
     "                    copy scrambled from its own seed and carrying its variant\n"
     "                    number (from 0) and that seed. Plain text writes N files:\n"
     "                    -o must hold '{n}', which becomes the variant's number.\n",
     [](std::string_view value, DatasetFlags &flags) {
         flags.variants = boundedNumber(value, mostVariants, "number of variants");
     }},
    {"variant-field", true,
     "      --variant-field=NAME  the name of the variant's number: a JSON field\n"
     "                    at the end of each object, a column at the end of each\n"
     "                    row (default: variant).\n",
     [](std::string_view value, DatasetFlags &flags) {
         // A clash with the seed's name is not looked for here, as --seed-field may still follow
         // on the line.
         flags.variantField = named(value, "variant-field");
     }},
    {"seed-field", true,
     "      --seed-field=NAME  the same for the variant's seed (default: seed).\n",
     [](std::string_view value, DatasetFlags &flags) {
         flags.seedField = named(value, "seed-field");
     }},
    {"jobs", true,
     "      --jobs=N      scramble the records on N threads (1 to 1024; default:\n"
     "                    every processor this process may run on). The output is\n"
     "                    the same for every N.\n",
     [](std::string_view value, DatasetFlags &flags) {
         flags.jobs = boundedNumber(value, mostJobs, "number of jobs");
     }},
    {"skip-bad", false,
     "      --skip-bad    copy a record that cannot be read unchanged and go on,\n"
     "                    instead of stopping; the number skipped is told.\n",
     [](std::string_view, DatasetFlags &flags) { flags.skipBad = true; }},
}};

} // namespace

// Takes the flag without its dashes and matches it whole, so a shortened name is not found. The
// pointer leads into the table and stays valid throughout the program; null means that the flag is
// not one of these, which the caller must check.
const DatasetOption *datasetOptionNamed(std::string_view name)
{
    for (const DatasetOption &option : options)
        if (option.name == name)
            return &option;
    return nullptr;
}

// Joins the rows with nothing between them, so each row's help must end in its own line break.
std::string datasetOptionsHelp()
{
    std::string help;
    for (const DatasetOption &option : options)
        help += option.help;
    return help;
}

} // namespace quiffle::cli
