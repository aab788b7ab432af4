/*
 * Joins the reading, checking and saving calls into the steps a caller takes before and after a
 * set is made. Failures below are handed on as messages in a failed result. Shortfalls are first
 * counted from the finished set and only then worded, so a caller can use the numbers without the
 * text.
 */
#include "core/stimuli/listmaking.h"

#include "core/scramble/random.h"
#include "core/stimuli/listfiles.h"
#include "core/text/englishtexts.h"

namespace quiffle::stimuli {

engine::Result<ItemTable> loadItemFile(const std::string &path, bool csv)
{
    engine::Result<std::string> bytes = readListFile(path);
    if (!bytes)
        return engine::Result<ItemTable>::failed(bytes.message());
    return readItems(*bytes, csv, shownName(path));
}

engine::Result<std::shared_ptr<const Lexicon>> loadRequestLexicon(const Request &request)
{
    using LexiconResult = engine::Result<std::shared_ptr<const Lexicon>>;
    // A successful result holding a null pointer means that no lexicon was asked for, so callers
    // test the pointer as well as the result.
    if (request.lexicon.empty())
        return std::shared_ptr<const Lexicon>();
    LexiconResult lexicon =
        Lexicon::load(request.lexicon, request.recipe.letters, request.frequencyColumn);
    if (!lexicon)
        return LexiconResult::failed(
            texts::withParts(texts::stimulusLexiconProblem, {lexicon.message()}));
    return lexicon;
}

std::uint32_t newSeed()
{
    // Reseeds the shared generator as a side effect: whatever draws from it next starts from this
    // seed too.
    SeedRandom();
    return sharedGenerator().seed();
}

Shortfalls shortfallsOf(const StimulusSet &set)
{
    Shortfalls s;
    for (const std::vector<Stimulus> &item : set.stimuli)
        s.stimuli += item.size();
    s.unmade = set.unmade();
    s.moved = set.moved();
    s.items = set.items.items.size();
    s.lists = set.request.lists;
    return s;
}

std::vector<std::string> shortfallLines(const Shortfalls &s)
{
    std::vector<std::string> lines;
    if (s.unmade > 0)
        lines.push_back(std::to_string(s.unmade) + " of " + std::to_string(s.stimuli) +
                        " stimuli could not be made; the problem column says why");
    if (s.moved > 0)
        lines.push_back(std::to_string(s.moved) +
                        (s.moved == 1 ? " stimulus is at another position"
                                      : " stimuli are at other positions") +
                        " than asked");
    // With 10 items and 4 lists the remainder is 2 and the line is added; with 12 items, or with
    // one list, it is not.
    if (s.unevenLists())
        lines.push_back("warning: " + std::to_string(s.items) + " items are not a multiple of " +
                        std::to_string(s.lists) +
                        " lists, so the conditions are not equally often in each");
    return lines;
}

std::string methodsProgram()
{
    return "quiffle-stimuli " QUIFFLE_VERSION_TEXT;
}

engine::Result<> writeListFile(const StimulusSet &set, Format format, const std::string &path)
{
    // The bytes are complete before saveFile runs, so a set that cannot be formatted is never
    // saved in part.
    const engine::Result<std::string> bytes = fileBytes(set, format, path);
    if (!bytes)
        return engine::Result<>::failed(bytes.message());
    return saveFile(path, *bytes);
}

} // namespace quiffle::stimuli
