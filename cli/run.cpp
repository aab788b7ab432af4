#include "run.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "core/engine/csvkey.h"
#include "core/engine/runnotice.h"
#include "core/engine/scramblerun.h"
#include "core/files/keptcopies.h"
#include "datasetmode.h"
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
    const std::optional<std::uint32_t> bytes = parseSeedText(text);
    if (!bytes || *bytes == 0)
        throw UsageError{"invalid QUIFFLE_CLI_BUFFER_BYTES " + quoteName(text)};
    return *bytes;
}

} // namespace

// The run's stream from the input to the output, the key's rows written with the
// piece they belong to, so the key takes no more memory than the text.
void scramble(InputFile &input, OutputFile &output, ProgressBar &bar, engine::ScrambleRun &run,
              OutputFile *key)
{
    // A key on standard output whose reader stops reading (| head) ends the key, not
    // the run: the output file is still written whole.
    bool keyRead = key != nullptr;
    engine::CsvKeySink sink;
    const auto writeRows = [&] {
        if (keyRead) {
            try {
                key->write(sink.rows());
            } catch (const OutputClosed &) {
                keyRead = false;
            }
        }
        sink.rows().clear();
    };
    if (key) {
        run.setKeySink(&sink);
        sink.rows() = engine::answerKeyHeader("quiffle-cli " QUIFFLE_VERSION_TEXT, run.recipe(),
                                              run.startSeed());
        writeRows();
    }
    run.startStream(bufferBytes());
    engine::NoticeWatch watch(run.recipe());
    const auto emit = [&](std::span<const char> bytes) {
        watch.sawOutput({bytes.data(), bytes.size()});
        output.write(bytes);
        writeRows();
    };
    std::uint64_t done = 0;
    try {
        for (;;) {
            const std::span<char> room = run.room();
            const std::size_t n = input.read(room);
            if (n == 0)
                break;
            watch.sawInput({room.data(), n});
            emit(run.push(n));
            done += n;
            bar.update(done);
        }
        emit(run.finish());
    } catch (const std::bad_alloc &) {
        // Only a word that must be held whole makes memory grow.
        throw IoFailure{"cannot scramble " + input.shownName() +
                        ": not enough memory for a word of more than " +
                        std::to_string(run.capacity() / 2) + " bytes"};
    }
    // The text and its key change together: both are on disk, with the copies a write
    // in place keeps, before either takes its name.
    output.prepare();
    if (keyRead)
        key->prepare();
    output.commit();
    if (keyRead)
        key->commit();
    bar.finish(done);
    if (const std::optional<engine::RunNotice> notice = watch.notice())
        std::cerr << "quiffle-cli: " << engine::noticeText(*notice, run.recipe()) << '\n';
}

namespace {

// Opened once, before any output is: a list that cannot be read stops the run.
// Without a seed of its own the run starts from the time of day.
std::unique_ptr<engine::ScrambleRun> openRun(const CommandLine &line)
{
    if (!line.recipe.seed)
        SeedRandom();
    engine::Result<std::unique_ptr<engine::ScrambleRun>> run =
        engine::ScrambleRun::open(line.recipe);
    if (!run)
        throw IoFailure{run.message()};
    return std::move(*run);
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
        if (const std::optional<int> status = runDatasetMode(line))
            return *status;
        const std::unique_ptr<engine::ScrambleRun> run = openRun(line);
        InputFile input(line.input);
        OutputFile output(line.output);
        refuseInputAsOutput(input, output);
        std::unique_ptr<OutputFile> key;
        if (line.key && *line.key != "-")
            refuseKeyOverInputOrOutput(input, line.output, *line.key);
        if (line.key)
            key = std::make_unique<OutputFile>(*line.key);
        if (line.verbose)
            std::cerr << "quiffle-cli: seed " << run->startSeed() << '\n';
        // The bar would garble output shown on the same terminal.
        const bool showBar =
            !line.quiet && input.size() && isatty(STDERR_FILENO) && !output.isTerminal();
        ProgressBar bar(showBar, input.size().value_or(0));
        try {
            scramble(input, output, bar, *run, key.get());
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
