/*
 * Turns a parsed command line into one of three runs. runDatasetMode() settles the format and has
 * checkFlags() refuse flags that do not fit it. A format other than plain text then goes to
 * runDataset(), where records pass from Source through the dataset engine to Sink, which feeds the
 * output and its key. Plain text with --variants goes to runTextVariants(), which repeats a whole
 * run for each copy, and other plain text is handed back to the caller. Both runs fix one run seed
 * first and derive everything else from it, so verbose messages, keys and text agree.
 */
#include "datasetmode.h"

#include <cstdlib>
#include <iostream>
#include <new>
#include <utility>

#include <unistd.h>

#include "core/dataset/datasetkey.h"
#include "core/dataset/datasetrequest.h"
#include "core/dataset/datasetrun.h"
#include "core/engine/derivedseed.h"
#include "run.h"

namespace quiffle::cli {

namespace {

using dataset::DatasetFormat;

// Stands for the variant's number in the names given to --output and --key.
constexpr std::string_view variantMark = "{n}";

// An explicit --format or --blocks wins over the file's name. Standard input has no name to go by,
// so "-" is passed on as an empty path.
DatasetFormat formatOf(const CommandLine &line)
{
    return line.dataset.format.value_or(
        dataset::formatForPath(line.input == "-" ? std::string_view() : line.input));
}

// False for a name that is not given as well as for one without the mark, so callers need not test
// for the option first.
bool numbered(const std::optional<std::string> &path)
{
    return path && path->find(variantMark) != std::string::npos;
}

// Replaces every mark, not just the first: with variant 3, "{n}/story-{n}.txt" becomes
// "3/story-3.txt". The search resumes at the digits just put in, which cannot form a new mark, so
// the loop ends.
std::string withVariant(std::string path, std::uint64_t variant)
{
    for (std::size_t at = 0; (at = path.find(variantMark, at)) != std::string::npos;)
        path.replace(at, variantMark.size(), std::to_string(variant));
    return path;
}

// Refuses combinations that no single option can judge by itself, as they depend on the settled
// format or on two flags together. It looks only at the command line and runs before a file is
// opened, so a refusal leaves the disk untouched.
void checkFlags(const CommandLine &line, DatasetFormat format)
{
    const DatasetFlags &flags = line.dataset;
    const bool table = format == DatasetFormat::csv || format == DatasetFormat::tsv;
    if (!flags.fields.empty() && format != DatasetFormat::jsonl)
        throw UsageError{"option '--field' names strings of JSON Lines (--format=jsonl)"};
    if (!flags.columns.empty() && !table)
        throw UsageError{"option '--column' names columns of CSV or TSV (--format=csv or tsv)"};
    // Checked even without --variants. Giving just one name can also clash: --variant-field=seed
    // meets the default of the other.
    if (flags.variantField == flags.seedField)
        throw UsageError{"the variant's number and its seed need two field names"};
    if (format == DatasetFormat::blocks && flags.variants)
        throw UsageError{"--blocks makes one output of a text: --variants of plain text "
                         "write a file each, without --blocks"};
    // From here on the rules differ: a dataset or a text in blocks makes a single output, so a
    // numbered name would never be filled in.
    if (format != DatasetFormat::text) {
        if (numbered(line.output) || numbered(line.key))
            throw UsageError{"'{n}' in a file name is for plain text: a dataset's variants are "
                             "written in one file"};
        return;
    }
    // Without --variants a mark in a plain text's file name is not refused; runDatasetMode()
    // leaves such a run to its caller, and withVariant() is not applied.
    if (!flags.variants)
        return;
    if (!numbered(line.output))
        throw UsageError{"--variants of plain text writes a file for each variant: name them "
                         "with '{n}' in --output, as -o story-{n}.txt"};
    // A key is optional, but one fixed name would have each variant's key replace the one before.
    if (line.key && !numbered(line.key))
        throw UsageError{"--variants of plain text writes a key for each variant: name them "
                         "with '{n}' in --key"};
    if (line.input == "-")
        throw UsageError{"--variants of plain text reads FILE once for each variant, and "
                         "standard input cannot be read again"};
}

// The seed of the run, from which those of the records are derived: without one of
// its own, the time of day's, as a plain run's.
std::uint32_t runSeed(const CommandLine &line)
{
    if (line.recipe.seed)
        return *line.recipe.seed;
    SeedRandom();
    return randomSeed();
}

// The recipe with its seed filled in, as a copy: the command line stays as it was given, and
// runTextVariants() can make one for each variant.
engine::Recipe seededRecipe(const CommandLine &line, std::uint32_t seed)
{
    engine::Recipe recipe = line.recipe;
    recipe.seed = seed;
    return recipe;
}

// The recipe's lists read and its kept spans compiled, once for every record.
engine::Prepared prepared(const engine::Recipe &recipe)
{
    engine::Result<engine::Prepared> read = engine::prepare(recipe);
    if (!read)
        throw IoFailure{read.message()};
    return *read;
}

// Tests set QUIFFLE_DATASET_BATCH_BYTES to a few bytes so that every record is a
// batch of its own; it is not meant for users and not documented.
std::size_t batchBytes()
{
    const char *text = std::getenv("QUIFFLE_DATASET_BATCH_BYTES");
    const std::optional<std::uint32_t> bytes = text ? parseSeedText(text) : std::nullopt;
    // Zero is refused along with text that is no number. When the variable is unset, the size is
    // DatasetRun's own default, read from a temporary so that the number is kept in one place.
    if (text && (!bytes || *bytes == 0))
        throw UsageError{"invalid QUIFFLE_DATASET_BATCH_BYTES " + quoteName(text)};
    return bytes ? *bytes : dataset::DatasetRun{}.batchBytes;
}

// Feeds the input to the dataset engine and moves the progress bar by the bytes handed over. It
// only refers to the file and the bar, so both must outlive it.
class Source : public dataset::DatasetInput
{
public:
    Source(InputFile &input, ProgressBar &bar) : input_(input), bar_(bar) {}
    std::size_t read(std::span<char> buffer) override
    {
        const std::size_t n = input_.read(buffer);
        done_ += n;
        bar_.update(done_);
        return n;
    }
    // The bytes read so far, with which runDataset() finishes the bar.
    std::uint64_t done() const { return done_; }

private:
    InputFile &input_;
    ProgressBar &bar_;
    std::uint64_t done_ = 0;
};

// A key on standard output whose reader stops reading (| head) ends the key, not the
// run: the output file is still written whole. The key's header waits for the first
// output, so that a run stopped by its first record writes nothing anywhere.
class Sink : public dataset::DatasetOutput
{
public:
    // The key may be null for a run without one; the header is then empty too. Neither file is
    // owned here: runDataset() keeps both alive until after commit().
    Sink(OutputFile &output, OutputFile *key, std::string keyHeader)
        : output_(output), key_(key), keyHeader_(std::move(keyHeader))
    {
    }
    void write(std::string_view bytes) override
    {
        // The exchange empties the header before it is written, so it goes out once. Rows given to
        // writeKey() before the first write() would land above the header, so output has to come
        // first.
        if (!keyHeader_.empty())
            writeKey(std::exchange(keyHeader_, {}));
        // OutputClosed is not caught here as it is for the key: a closed output ends the run.
        output_.write({bytes.data(), bytes.size()});
    }
    void writeKey(std::string_view rows) override
    {
        try {
            if (key_)
                key_->write({rows.data(), rows.size()});
        } catch (const OutputClosed &) {
            // Later rows are then dropped without another attempt, and commit() passes over the
            // key.
            key_ = nullptr;
        }
    }
    // The text and its key change together: both are on disk, with the copies a
    // write in place keeps, before either takes its name.
    void commit()
    {
        output_.prepare();
        if (key_)
            key_->prepare();
        output_.commit();
        if (key_)
            key_->commit();
    }

private:
    OutputFile &output_;
    OutputFile *key_;
    std::string keyHeader_;
};

// The dataset's flags as the key's header records them and its repeat line gives them.
std::vector<dataset::DatasetSetting> settingsOf(const CommandLine &line, DatasetFormat format)
{
    const DatasetFlags &flags = line.dataset;
    // The settled format is recorded even if it came from the file's name, so repeating the run
    // does not depend on that name.
    std::vector<dataset::DatasetSetting> settings{{"format", std::string(formatName(format))}};
    for (const std::string &field : flags.fields)
        settings.emplace_back("field", field);
    for (const std::string &column : flags.columns)
        settings.emplace_back("column", column);
    // The two field names are recorded only along with --variants, defaults included. --jobs is
    // not recorded at all, since the output is the same for every number of threads.
    if (flags.variants) {
        settings.emplace_back("variants", std::to_string(*flags.variants));
        settings.emplace_back("variant-field", flags.variantField);
        settings.emplace_back("seed-field", flags.seedField);
    }
    if (flags.skipBad)
        settings.emplace_back("skip-bad", "");
    return settings;
}

// Messages go to standard error, so they never mix with a text or key on standard output.
void tell(const std::string &message)
{
    std::cerr << "quiffle-cli: " << message << '\n';
}

// "1 record", "2 records".
std::string counted(std::uint64_t count, const std::string &noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

void summarise(const CommandLine &line, const dataset::DatasetCounts &counts)
{
    const auto one = [](std::uint64_t count, const char *singular, const char *plural) {
        return std::string(count == 1 ? singular : plural);
    };
    // Skipped records are told whether or not --verbose is given, because the output then holds
    // text that was not scrambled.
    if (counts.skipped)
        tell(counted(counts.skipped, "record") + " could not be read and " +
             one(counts.skipped, "was", "were") + " copied unchanged (the first on line " +
             std::to_string(counts.firstSkippedLine) + ")");
    if (!line.verbose)
        return;
    // --variants=1 reads like a run without the option here: "variants each" is added only from 2
    // on.
    const std::uint64_t variants = line.dataset.variants.value_or(1);
    tell(counted(counts.records, "record") +
         (variants > 1 ? ", " + std::to_string(variants) + " variants each" : std::string()) +
         ": " + counted(counts.strings, "string") + ", " + counted(counts.words, "word") + ", " +
         std::to_string(counts.wordsChanged) + " changed");
    if (counts.withoutStrings)
        tell(counted(counts.withoutStrings, "record") + " " +
             one(counts.withoutStrings, "holds", "hold") + " none of the strings named and " +
             one(counts.withoutStrings, "is", "are") + " copied as " +
             one(counts.withoutStrings, "it is", "they are"));
}

// Gathers all the engine needs for a run. The recipe must already hold its seed. Reading the lists
// and the batch size can throw, so runDataset() calls this before it opens its files.
dataset::DatasetRun runOf(const CommandLine &line, const engine::Recipe &recipe, bool key)
{
    dataset::DatasetRun run;
    run.recipe = recipe;
    run.prepared = prepared(recipe);
    run.variants = line.dataset.variants.value_or(1);
    // Set by the option being given, not by its number: --variants=1 writes one copy of each
    // record but still adds the variant and seed fields.
    run.variantFields = line.dataset.variants.has_value();
    run.jobs = line.dataset.jobs.value_or(dataset::availableProcessors());
    run.skipBad = line.dataset.skipBad;
    run.key = key;
    // Words are counted only for the verbose summary, the one place that prints them.
    run.countWords = line.verbose;
    run.batchBytes = batchBytes();
    return run;
}

// A run its first record stopped (exit status 2) or a bad record (1).
void stopAt(const dataset::DatasetResult &result, const InputFile &input)
{
    if (result.stop == dataset::DatasetResult::Stop::usage)
        throw UsageError{result.message};
    if (result.stop == dataset::DatasetResult::Stop::badRecord)
        throw IoFailure{input.shownName() + ": " + result.message +
                        " (--skip-bad copies such records unchanged and goes on)"};
}

// The steps are ordered so that failures come early: flags and lists first, then the files, then
// the run, and the commit only after a run that was not stopped.
int runDataset(const CommandLine &line, DatasetFormat format)
{
    const DatasetFlags &flags = line.dataset;
    engine::Result<std::unique_ptr<dataset::RecordFormat>> made =
        dataset::makeRecordFormat({format, flags.fields, flags.columns, flags.variants.has_value(),
                                   flags.variantField, flags.seedField});
    if (!made)
        throw UsageError{made.message()};
    // Taken once and passed on. Without a seed on the line, a second call could give another one,
    // and the key would then name a seed the records were not derived from.
    const std::uint32_t seed = runSeed(line);
    const engine::Recipe recipe = seededRecipe(line, seed);
    dataset::DatasetRun run = runOf(line, recipe, line.key.has_value());
    InputFile input(line.input);
    OutputFile output(line.output);
    refuseInputAsOutput(input, output);
    std::unique_ptr<OutputFile> key;
    if (const std::string keyName = line.key.value_or(std::string()); !keyName.empty()) {
        // "-" is standard output here, while the check would take it for the path of a file.
        if (keyName != "-")
            refuseKeyOverInputOrOutput(input, line.output, keyName);
        key = std::make_unique<OutputFile>(keyName);
    }
    Sink sink(output, key.get(),
              key ? dataset::datasetKeyHeader("quiffle-cli " QUIFFLE_VERSION_TEXT, recipe, seed,
                                              settingsOf(line, format))
                  : std::string());
    if (line.verbose)
        tell("seed " + std::to_string(seed));
    // The bar needs a known size, which a pipe or an empty file does not have. It is also left out
    // when the output is a terminal, where it would run into the text.
    const bool showBar =
        !line.quiet && input.size() && isatty(STDERR_FILENO) && !output.isTerminal();
    ProgressBar bar(showBar, input.size().value_or(0));
    Source source(input, bar);
    try {
        const dataset::DatasetResult result = dataset::runDataset(run, **made, source, sink);
        // Has to come before the commit: it throws for a stopped run, and neither the output nor
        // the key is then committed.
        stopAt(result, input);
        sink.commit();
        bar.finish(source.done());
        summarise(line, result.counts);
        // Told after the commit and without regard to --verbose.
        if (result.counts.seen)
            if (const std::optional<engine::RunNotice> notice = result.counts.seen->notice())
                tell(engine::noticeText(*notice, recipe));
    } catch (const std::bad_alloc &) {
        // The bar is given up before the error travels on to be reported. This handler must stand
        // before the general one, which would pass the exception on without naming the input.
        bar.abandon();
        throw IoFailure{"cannot scramble " + input.shownName() + ": not enough memory"};
    } catch (...) {
        bar.abandon();
        throw;
    }
    return exitSuccess;
}

// Each variant is a plain run of its own seed, written to its own file.
int runTextVariants(const CommandLine &line)
{
    const std::uint32_t seed = runSeed(line);
    // The lists are read once and shared by all variants; only the seed in the recipe differs
    // between them.
    const engine::Prepared lists = prepared(line.recipe);
    if (line.verbose)
        tell("seed " + std::to_string(seed));
    // checkFlags() has made sure of the number, the output's name and the key's.
    const std::uint64_t variants = line.dataset.variants.value_or(1);
    const std::string output = line.output.value_or(std::string());
    for (std::uint64_t variant = 0; variant < variants; ++variant) {
        // The number of variants plays no part in the seed, so variant 3 is the same with
        // --variants=4 as with --variants=100, given the same run seed.
        const std::uint32_t own = engine::derivedSeed(seed, 0, variant);
        engine::ScrambleRun run(seededRecipe(line, own), lists);
        // Opened afresh for each variant, to read the text from its start again.
        InputFile input(line.input);
        // Must stay above the next line, which declares a file under the same name as the pattern
        // and hides it for the rest of the loop's body.
        const std::string name = withVariant(output, variant);
        OutputFile output(name);
        refuseInputAsOutput(input, output);
        std::unique_ptr<OutputFile> key;
        if (line.key) {
            const std::string keyName = withVariant(line.key.value_or(std::string()), variant);
            refuseKeyOverInputOrOutput(input, name, keyName);
            key = std::make_unique<OutputFile>(keyName);
        }
        if (line.verbose)
            tell("variant " + std::to_string(variant) + ", seed " + std::to_string(own) + ": " +
                 quoteName(name));
        ProgressBar bar(!line.quiet && input.size() && isatty(STDERR_FILENO),
                        input.size().value_or(0));
        try {
            scramble(input, output, bar, run, key.get());
        } catch (...) {
            bar.abandon();
            throw;
        }
    }
    return exitSuccess;
}

} // namespace

// The format is settled once and handed down, so the checks and the run cannot disagree on it.
// Text in blocks counts as a dataset here, since only plain text proper is left to the two cases
// below.
std::optional<int> runDatasetMode(const CommandLine &line)
{
    const DatasetFormat format = formatOf(line);
    checkFlags(line, format);
    if (format != DatasetFormat::text)
        return runDataset(line, format);
    if (line.dataset.variants)
        return runTextVariants(line);
    return std::nullopt;
}

} // namespace quiffle::cli
