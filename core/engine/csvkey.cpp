#include "core/engine/csvkey.h"

#include "core/engine/recipefields.h"
#include "core/scramble/answerkey.h"

namespace quiffle::engine {

namespace {

// A comment stays one line: a path may hold line breaks and other control bytes.
std::string oneLine(std::string text)
{
    for (char &c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return text;
}

} // namespace

std::string answerKeyHeader(std::string_view program, const Recipe &recipe, std::uint32_t seed)
{
    std::string text = "# program: " + std::string(program) + "\r\n";
    if (recipe.letters == LetterRule::unicode)
        text += "# icu: " + icuVersionText() + "\r\n";
    Recipe run = recipe;
    run.seed = seed;
    for (const RecipeField &field : recipeFields())
        text += "# " + std::string(field.flag) + ": " + oneLine(field.format(run)) + "\r\n";
    text += "# repeat with: quiffle-cli " + oneLine(repeatFlags(recipe, seed)) + "\r\n";
    text += "line,column,original,scrambled\r\n";
    return text;
}

void CsvKeySink::changedWord(const ChangedWord &word)
{
    appendAnswerKeyRow(rows_, word.line, word.column, word.original, word.scrambled);
}

} // namespace quiffle::engine
