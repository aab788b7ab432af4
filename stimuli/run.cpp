/*
 * Turns a parsed command line into an exit status and, unless help or the version was asked for, a
 * stimulus list. run() answers those two requests itself and leaves the rest to make(), which
 * settles the seed, loads the lexicon and the items, builds the set, renders the bytes and then
 * saves them. Failures travel as exceptions: checked() turns a failed engine result into a
 * FileFailure, and run() maps each kind it catches to a message and a status.
 */
#include "run.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>

#include <unistd.h>

#include "core/stimuli/listfiles.h"
#include "core/stimuli/listmaking.h"
#include "core/stimuli/methods.h"

namespace quiffle::stimuli::program {

namespace {

// A file that cannot be read or written; exit status 1.
struct FileFailure
{
    std::string message;
};

void report(const std::string &message)
{
    std::cerr << "quiffle-stimuli: " << message << '\n';
}

void writeStandardOutput(std::string_view bytes)
{
    // write() may take part of the bytes, so the rest is offered again; EINTR means that a signal
    // came before anything was written.
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileFailure{std::string("cannot write standard output: ") + std::strerror(errno)};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

template <class T> T checked(engine::Result<T> result)
{
    if (!result)
        throw FileFailure{result.message()};
    return std::move(*result);
}

void make(CommandLine &line)
{
    // The drawn seed is stored in the request, so the set is made from the same number that is
    // reported.
    if (!line.request.recipe.seed) {
        line.request.recipe.seed = newSeed();
        report("seed " + std::to_string(*line.request.recipe.seed));
    } else if (line.verbose) {
        report("seed " + std::to_string(*line.request.recipe.seed));
    }
    std::shared_ptr<const Lexicon> lexicon = checked(loadRequestLexicon(line.request));
    ItemTable items = checked(loadItemFile(line.input, line.csvInput));
    const StimulusSet set = makeStimulusSet(line.request, std::move(items), lexicon);
    // Every file's bytes first: a run that fails writes none of them.
    const std::string list = checked(fileBytes(set, line.format, line.output));
    const std::string methods = line.methods ? methodsParagraph(set, methodsProgram()) : "";
    std::vector<FileToSave> files;
    if (line.output != "-")
        files.push_back({line.output, list});
    if (line.methods)
        files.push_back({*line.methods, methods});
    // With output "-" the callback writes the list, and files holds at most the methods paragraph.
    const engine::Result<> saved = saveFiles(files, [&] {
        if (line.output == "-")
            writeStandardOutput(list);
    });
    if (!saved)
        throw FileFailure{saved.message()};
    // Items that could not be made are no failure: they are reported and the exit status stays 0.
    for (const std::string &shortfall : shortfallLines(shortfallsOf(set)))
        report(shortfall);
}

} // namespace

int run(CommandLine line)
{
    try {
        if (line.help || line.version) {
            writeStandardOutput(line.help ? helpText() : versionText());
            return exitSuccess;
        }
        // The names are compared as typed, so --methods=- is refused too while FILE or OUT is left
        // at its default "-".
        if (line.methods && (*line.methods == line.output || *line.methods == line.input))
            throw UsageError{"--methods must name a file of its own"};
        make(line);
    } catch (const UsageError &error) {
        report(error.message + "; try 'quiffle-stimuli --help'");
        return exitUsage;
    } catch (const FileFailure &failure) {
        report(failure.message);
        return exitFileFailure;
    } catch (const std::bad_alloc &) {
        report("not enough memory for the list");
        return exitFileFailure;
    } catch (const std::runtime_error &error) {
        // ICU without its break rules.
        report(error.what());
        return exitFileFailure;
    }
    return exitSuccess;
}

} // namespace quiffle::stimuli::program
