/*
 * Builds the answer key's text: comment lines that describe the run, the column line, then rows.
 * answerKeyHeader() joins the first two; the rows gather separately in CsvKeySink as words change,
 * for the caller to write after the header.
 */
#include "core/engine/csvkey.h"

#include <charconv>

#include "core/engine/algorithms.h"
#include "core/engine/derivedseed.h"
#include "core/engine/measures.h"
#include "core/engine/recipefields.h"
#include "core/options/answerkey.h"
#include "core/text/printable.h"

namespace quiffle::engine {

// A control character would end the line or hide in it.
void appendKeyComment(std::string &out, std::string_view name, std::string_view value)
{
    // Controls are escaped first, so the test sees the character that will really stand first. The
    // ' goes on before the CSV quoting and so becomes part of the cell's value.
    std::string field = escapeControls(value);
    if (!field.empty() && std::string_view("=+-@'").find(field[0]) != std::string_view::npos)
        field.insert(field.begin(), '\'');
    out += "# ";
    out += name;
    out += ',';
    appendCsvField(out, field);
    out += "\r\n";
}

std::string answerKeyComments(std::string_view program, const Recipe &recipe, std::uint32_t seed,
                              std::string_view moreFlags)
{
    std::string text;
    appendKeyComment(text, "program", program);
    appendKeyComment(text, "mode algorithm", modeAlgorithm(recipe.options.mode));
    appendKeyComment(text, "letters algorithm", lettersAlgorithm(recipe.letters));
    if (recipe.options.keepsSpans())
        appendKeyComment(text, "kept spans algorithm", keptSpansAlgorithm);
    appendKeyComment(text, "seed derivation", derivedSeedAlgorithm);
    if (recipe.letters == LetterRule::unicode) {
        appendKeyComment(text, "icu", icuVersionText());
        appendKeyComment(text, "unicode", unicodeVersionText());
    }
    // The copy carries the seed in use, which the recipe itself may not hold.
    Recipe run = recipe;
    run.seed = seed;
    for (const RecipeField &field : recipeFields()) {
        const std::vector<std::string> values = fieldValues(field, run);
        // A field without values still gets a line, with an empty value; one with several gets a
        // line for each.
        if (values.empty())
            appendKeyComment(text, field.flag, "");
        for (const std::string &value : values)
            appendKeyComment(text, field.flag, value);
    }
    std::string repeat = "quiffle-cli " + repeatFlags(recipe, seed);
    if (!moreFlags.empty())
        repeat.append(" ").append(moreFlags);
    appendKeyComment(text, "repeat with", repeat);
    return text;
}

std::string_view answerKeyColumns()
{
    // The order must match changedWord(), whose last four columns come from appendMeasures().
    return "line,column,original,scrambled,distance,displaced,max_shift,open_bigrams\r\n";
}

std::string answerKeyHeader(std::string_view program, const Recipe &recipe, std::uint32_t seed)
{
    return answerKeyComments(program, recipe, seed) + std::string(answerKeyColumns());
}

void CsvKeySink::changedWord(const ChangedWord &word)
{
    // Twenty digits hold the largest unsigned 64-bit number. to_chars writes no terminator, so the
    // returned end gives the length.
    char digits[20];
    rows_.append(digits, std::to_chars(digits, digits + sizeof digits, word.line).ptr);
    rows_ += ',';
    rows_.append(digits, std::to_chars(digits, digits + sizeof digits, word.column).ptr);
    rows_ += ',';
    appendCsvField(rows_, word.original);
    rows_ += ',';
    appendCsvField(rows_, word.scrambled);
    rows_ += ',';
    appendMeasures(rows_, measureChange(word));
    rows_ += "\r\n";
}

} // namespace quiffle::engine
