#include "run.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <memory>
#include <new>
#include <stdexcept>

#include <unistd.h>

#include "core/engine/generator.h"
#include "core/stimuli/listfiles.h"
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
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw FileFailure{std::string("cannot write standard output: ") + std::strerror(errno)};
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::shared_ptr<const Lexicon> loadLexicon(const Request &request)
{
    if (request.lexicon.empty())
        return nullptr;
    engine::Result<std::shared_ptr<const Lexicon>> lexicon =
        Lexicon::load(request.lexicon, request.recipe.letters, request.frequencyColumn);
    if (!lexicon)
        throw FileFailure{"lexicon: " + lexicon.message()};
    return *lexicon;
}

ItemTable loadItems(const CommandLine &line)
{
    engine::Result<std::string> bytes = readListFile(line.input);
    if (!bytes)
        throw FileFailure{bytes.message()};
    engine::Result<ItemTable> items = readItems(*bytes, line.csvInput, shownName(line.input));
    if (!items)
        throw FileFailure{items.message()};
    return std::move(*items);
}

// What a user should know of a list that was made: what could not be made, what
// moved, and lists that cannot hold each condition equally often.
void tellShortfalls(const StimulusSet &set)
{
    std::size_t total = 0;
    for (const std::vector<Stimulus> &item : set.stimuli)
        total += item.size();
    if (const std::size_t unmade = set.unmade(); unmade > 0)
        report(std::to_string(unmade) + " of " + std::to_string(total) +
               " stimuli could not be made; the problem column says why");
    if (const std::size_t moved = set.moved(); moved > 0)
        report(
            std::to_string(moved) +
            (moved == 1 ? " stimulus is at another position" : " stimuli are at other positions") +
            " than asked");
    const std::size_t items = set.items.items.size();
    const auto lists = static_cast<std::size_t>(set.request.lists);
    if (lists > 1 && items % lists != 0)
        report("warning: " + std::to_string(items) + " items are not a multiple of " +
               std::to_string(lists) + " lists, so the conditions are not equally often in each");
}

std::string checkedBytes(engine::Result<std::string> bytes)
{
    if (!bytes)
        throw FileFailure{bytes.message()};
    return std::move(*bytes);
}

void make(CommandLine &line)
{
    if (!line.request.recipe.seed) {
        SeedRandom();
        line.request.recipe.seed = sharedGenerator().seed();
        report("seed " + std::to_string(*line.request.recipe.seed));
    } else if (line.verbose) {
        report("seed " + std::to_string(*line.request.recipe.seed));
    }
    std::shared_ptr<const Lexicon> lexicon = loadLexicon(line.request);
    ItemTable items = loadItems(line);
    const StimulusSet set = makeStimulusSet(line.request, std::move(items), lexicon);
    // Every file's bytes first: a run that fails writes none of them.
    const std::string list = checkedBytes(fileBytes(set, line.format, line.output));
    const std::string methods =
        line.methods ? methodsParagraph(set, "quiffle-stimuli " QUIFFLE_VERSION_TEXT) : "";
    std::vector<FileToSave> files;
    if (line.output != "-")
        files.push_back({line.output, list});
    if (line.methods)
        files.push_back({*line.methods, methods});
    const engine::Result<> saved = saveFiles(files, [&] {
        if (line.output == "-")
            writeStandardOutput(list);
    });
    if (!saved)
        throw FileFailure{saved.message()};
    tellShortfalls(set);
}

} // namespace

int run(CommandLine line)
{
    try {
        if (line.help || line.version) {
            writeStandardOutput(line.help ? helpText() : versionText());
            return exitSuccess;
        }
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
