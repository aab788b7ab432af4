#include "core/engine/csvkey.h"

#include "core/engine/algorithms.h"
#include "core/engine/derivedseed.h"
#include "core/engine/measures.h"
#include "core/engine/recipefields.h"
#include "core/scramble/answerkey.h"
#include "core/text/printable.h"

namespace quiffle::engine {

namespace {

// One comment line: its name, then its value as a CSV field of its own. A control
// character would end the line or hide in it: it is written as \xNN. A value a
// spreadsheet would take for a formula gets a ' before it, as spreadsheets ask; a
// value that starts with ' gets one too, so one is always taken off when read.
void appendCommentLine(std::string &out, std::string_view name, std::string_view value)
{
    std::string field = escapeControls(value);
    if (!field.empty() && std::string_view("=+-@'").find(field[0]) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    out += "# ";
    out += name;
    out += ',';
    appendCsvField(out, field);
    out += "\r\n";
}

} // namespace

std::string answerKeyHeader(std::string_view program, const Recipe &recipe, std::uint32_t seed)
{
    std::string text;
    appendCommentLine(text, "program", program);
    appendCommentLine(text, "mode algorithm", modeAlgorithm(recipe.options.mode));
    appendCommentLine(text, "letters algorithm", lettersAlgorithm(recipe.letters));
    if (recipe.options.keepsSpans())
        appendCommentLine(text, "kept spans algorithm", keptSpansAlgorithm);
    appendCommentLine(text, "seed derivation", derivedSeedAlgorithm);
    if (recipe.letters == LetterRule::unicode) {
        appendCommentLine(text, "icu", icuVersionText());
        appendCommentLine(text, "unicode", unicodeVersionText());
    }
    Recipe run = recipe;
    run.seed = seed;
    for (const RecipeField &field : recipeFields()) {
        const std::vector<std::string> values = fieldValues(field, run);
        if (values.empty())
            appendCommentLine(text, field.flag, "");
        for (const std::string &value : values)
            appendCommentLine(text, field.flag, value);
    }
    appendCommentLine(text, "repeat with", "quiffle-cli " + repeatFlags(recipe, seed));
    text += "line,column,original,scrambled,distance,displaced,max_shift,open_bigrams\r\n";
    return text;
}

void CsvKeySink::changedWord(const ChangedWord &word)
{
    rows_ += std::to_string(word.line);
    rows_ += ',';
    rows_ += std::to_string(word.column);
    rows_ += ',';
    appendCsvField(rows_, word.original);
    rows_ += ',';
    appendCsvField(rows_, word.scrambled);
    rows_ += ',';
    appendMeasures(rows_, measureChange(word));
    rows_ += "\r\n";
}

} // namespace quiffle::engine
