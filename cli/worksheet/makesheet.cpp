/*
 * Turns the parsed command line into a worksheet file and an exit status. makeSheet() reads the
 * input, settles the seed, builds the sheet from both and exports it as ODT or PDF, and stops at
 * the first step that fails. The sheet and the export return their failures, while an IoFailure
 * thrown on the way is caught at the end; all of these are reported on standard error and give the
 * same status.
 */
#include "makesheet.h"

#include <iostream>
#include <string>

#include "core/engine/scramblerun.h"
#include "files.h"
#include "platform/worksheet/sheetdocument.h"
#include "platform/worksheet/sheetpages.h"

namespace quiffle::cli {

namespace {

constexpr int exitSuccess = 0;
constexpr int exitIoFailure = 1;

void report(const std::string &message)
{
    std::cerr << "quiffle-cli: " << message << '\n';
}

// The input whole, or one byte more than a sheet takes.
std::string readInput(const std::string &path)
{
    InputFile input(path);
    std::string text;
    std::string buffer(std::size_t{64} * 1024, '\0');
    // An input of exactly longestText bytes is read once more to learn that it has ended; a longer
    // one leaves the loop with more than longestText bytes, which tells the two apart.
    while (text.size() <= worksheet::longestText) {
        const std::size_t n = input.read(buffer);
        if (n == 0)
            break;
        text.append(buffer.data(), n);
    }
    return text;
}

// The line's seed, or, as for a scrambled copy, one from the time of day.
std::uint32_t sheetSeed(const engine::Recipe &recipe)
{
    if (recipe.seed)
        return *recipe.seed;
    SeedRandom();
    // The run is built only for its start seed, which makeSheet() passes on and prints when
    // verbose.
    return engine::ScrambleRun(recipe).startSeed();
}

worksheet::Request requestOf(const WorksheetOptions &options)
{
    worksheet::Request request;
    request.title = options.title.value_or(defaultSheetTitle().toStdString());
    request.instruction = options.instruction.value_or(defaultSheetInstruction().toStdString());
    request.parts = options.parts;
    request.versions = options.versions;
    return request;
}

// The parser took only names ending in .pdf or .odt, in any case.
bool isOdt(const std::string &path)
{
    // Needs a path of at least four characters: with fewer the subtraction wraps and substr()
    // throws.
    std::string end = path.substr(path.size() - 4);
    for (char &c : end)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return end == ".odt";
}

} // namespace

int makeSheet(const CommandLine &line)
{
    if (!line.worksheet)
        return exitIoFailure;
    const WorksheetOptions &options = *line.worksheet;
    try {
        const std::string text = readInput(line.input);
        const std::uint32_t seed = sheetSeed(line.recipe);
        const engine::Result<worksheet::Worksheet> sheet =
            worksheet::makeWorksheet(text, line.recipe, seed, requestOf(options));
        if (!sheet) {
            report(sheet.message());
            return exitIoFailure;
        }
        if (line.verbose)
            std::cerr << "quiffle-cli: seed " << seed << '\n';
        const FileError error =
            isOdt(options.path)
                ? exportSheetOdt(*sheet, options.layout, options.path)
                : exportSheetPdf(*sheet, options.layout, defaultSheetPage(), options.path);
        if (!error.ok()) {
            report("cannot write " + quoteName(options.path) + ": " + error.reason);
            return exitIoFailure;
        }
    } catch (const IoFailure &failure) {
        report(failure.message);
        return exitIoFailure;
    }
    return exitSuccess;
}

} // namespace quiffle::cli
