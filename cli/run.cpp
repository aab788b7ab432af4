#include "run.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "core/files/keptcopies.h"
#include "core/scramble/answerkey.h"
#include "core/scramble/optionspass.h"
#include "core/scramble/random.h"
#include "core/scramble/streamscrambler.h"
#include "core/scramble/wordlist.h"
#include "files.h"
#include "progressbar.h"

namespace quiffle::cli {

namespace {

// Large enough that the system calls cost little beside the scrambling, small
// enough to stay in the processor's caches between reading and writing.
constexpr std::size_t defaultBufferBytes = 1 << 20;

// Tests set QUIFFLE_CLI_BUFFER_BYTES to a few bytes so that words straddle reads;
// it is not meant for users and not documented. Read with the seed's strict rule.
std::size_t bufferBytes()
{
    const char *text = std::getenv("QUIFFLE_CLI_BUFFER_BYTES");
    if (!text)
        return defaultBufferBytes;
    const std::optional<std::uint32_t> bytes = parseSeed(text);
    if (!bytes || *bytes == 0)
        throw UsageError{"invalid QUIFFLE_CLI_BUFFER_BYTES " + quoteName(text)};
    return *bytes;
}

// Any stream with StreamScrambler's calls: the rule's own, or the options' pass.
template <class Stream>
void scramble(InputFile &input, OutputFile &output, ProgressBar &bar, Stream &scrambler,
              OptionsRun *keyed, OutputFile *key)
{
    std::uint64_t done = 0;
    // The rows of a piece go out with it, so the key takes no more memory than the text.
    const auto writeRows = [&] {
        if (keyed && key) {
            key->write(keyed->keyRows());
            keyed->keyRows().clear();
        }
    };
    try {
        for (;;) {
            const std::size_t n = input.read(scrambler.room());
            if (n == 0)
                break;
            output.write(scrambler.push(n));
            writeRows();
            done += n;
            bar.update(done);
        }
        output.write(scrambler.finish());
        writeRows();
    } catch (const std::bad_alloc &) {
        // Only a word that must be held whole makes memory grow.
        throw IoFailure{"cannot scramble " + input.shownName() +
                        ": not enough memory for a word of more than " +
                        std::to_string(scrambler.capacity() / 2) + " bytes"};
    }
    output.commit();
    if (key)
        key->commit();
    bar.finish(done);
}

// The options' pass when an option differs from the rule or a key is wanted;
// otherwise the rule's own stream, untouched.
void scramble(const CommandLine &line, InputFile &input, OutputFile &output, ProgressBar &bar,
              const WordList *list, OutputFile *key)
{
    if (line.options.isDefault() && !key) {
        StreamScrambler scrambler(bufferBytes(), line.letters);
        scramble(input, output, bar, scrambler, nullptr, nullptr);
        return;
    }
    OptionsRun run(line.options, line.letters, list, key != nullptr);
    if (key)
        key->write(answerKeyHeader("quiffle-cli " QUIFFLE_VERSION_TEXT, randomSeed(), line.letters,
                                   line.options));
    OptionsStream scrambler(bufferBytes(), run);
    scramble(input, output, bar, scrambler, &run, key);
}

// Read once, before any output is opened: a list that cannot be read stops the run.
std::unique_ptr<WordList> loadWordList(const ScrambleOptions &options)
{
    if (options.wordList.empty())
        return nullptr;
    auto list = std::make_unique<WordList>();
    if (const std::string why = readWordList(options.wordList, *list); !why.empty())
        throw IoFailure{"word list: " + why};
    return list;
}

void seedGenerator(const CommandLine &line)
{
    if (line.seed)
        setRandomSeed(*line.seed);
    else
        SeedRandom();
    if (line.verbose)
        std::cerr << "quiffle-cli: seed " << randomSeed() << '\n';
}

void report(const std::string &message)
{
    std::cerr << "quiffle-cli: " << message << '\n';
}

int printText(const std::string &text)
{
    try {
        OutputFile output(std::nullopt);
        output.write(text);
        return exitSuccess;
    } catch (const IoFailure &failure) {
        report(failure.message);
        return exitIoFailure;
    } catch (const OutputClosed &) {
        return exitSuccess;
    }
}

// A save cut short by a crash or a kill, told of once.
void tellOfKeptCopies()
{
    for (const KeptCopy &kept : takeKeptCopies())
        report("saving " + quoteName(kept.file) +
               " was stopped before it finished, so the file may be incomplete; its "
               "previous text is kept in " +
               quoteName(kept.copy));
}

} // namespace

int run(const CommandLine &line)
{
    installSignalHandlers();
    if (line.help || line.version)
        return printText(line.help ? helpText() : VersionText());
    tellOfKeptCopies();
    try {
        bufferBytes(); // a bad override is refused before anything is opened
        const bool keyToStandardOutput = line.key && *line.key == "-";
        if (keyToStandardOutput && (!line.output || *line.output == "-"))
            throw UsageError{"the key can go to standard output only when --output names a file"};
        const std::unique_ptr<WordList> list = loadWordList(line.options);
        InputFile input(line.input);
        OutputFile output(line.output);
        refuseInputAsOutput(input, output);
        std::unique_ptr<OutputFile> key;
        if (line.key && *line.key != "-")
            refuseKeyOverInputOrOutput(input, line.output, *line.key);
        if (line.key)
            key = std::make_unique<OutputFile>(*line.key);
        seedGenerator(line);
        // The bar would garble output shown on the same terminal.
        const bool showBar =
            !line.quiet && input.size() && isatty(STDERR_FILENO) && !output.isTerminal();
        ProgressBar bar(showBar, input.size().value_or(0));
        try {
            scramble(line, input, output, bar, list.get(), key.get());
        } catch (...) {
            bar.abandon();
            throw;
        }
    } catch (const UsageError &error) {
        report(error.message + "; try 'quiffle-cli --help'");
        return exitUsage;
    } catch (const IoFailure &failure) {
        report(failure.message);
        return exitIoFailure;
    } catch (const OutputClosed &) {
        return exitSuccess;
    } catch (const std::runtime_error &error) {
        // ICU without its break rules: nothing is written, OUT stays as it was.
        report(error.what());
        return exitIoFailure;
    }
    return exitSuccess;
}

} // namespace quiffle::cli
