/*
 * Turns a finished set into one paragraph of prose, with sentences chosen by the request's fields
 * and numbers counted from the set itself. methodsParagraph fixes the order of the parts;
 * constraints, shortfalls and lists return an empty string when they have nothing to report. Each
 * sentence they and measures add begins with a space, so the parts can be joined without
 * separators, and a new part has to keep to that.
 */
#include "core/stimuli/methods.h"

#include <algorithm>
#include <vector>

#include "core/engine/derivedseed.h"
#include "core/options/scrambleoptions.h"

namespace quiffle::stimuli {

namespace {

std::string count(std::size_t n, std::string_view one, std::string_view many)
{
    // Exactly 1 takes the singular, so zero reads "0 items".
    return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// "a, b and c"
std::string listed(const std::vector<std::string> &parts)
{
    std::string out;
    // The test for the first part comes before the test for the last, so a single part gets no "
    // and ". With three parts the joints are nothing, ", " and " and "; with two, nothing and "
    // and ".
    for (std::size_t i = 0; i < parts.size(); ++i)
        out.append(i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ").append(parts[i]);
    return out;
}

std::string spaced(int gap)
{
    // Any gap other than 0 or 1 is worded as two letters, so the words hold only for gaps from 0
    // to 2.
    return gap == 0   ? "adjacent"
           : gap == 1 ? "with one letter between them"
                      : "with two letters between them";
}

std::string pairWhere(const Condition &c, const Request &request)
{
    // A pair at either end of the word has one place, so these two return before the asked
    // position and the kind of letter are put into words.
    if (c.anchor == Anchor::start)
        return "the first two letters";
    if (c.anchor == Anchor::end)
        return "the last two letters";
    std::string where =
        c.gap == 0 ? "two adjacent inner letters" : "two inner letters " + spaced(c.gap);
    // Each case adds a clause after a comma. A gap of 1 at letter 3 gives "two inner letters with
    // one letter between them, the first of them letter 3".
    switch (request.position.kind) {
    case Position::Kind::middle:
        where += ", centred in the word";
        break;
    case Position::Kind::innerInitial:
        where += ", the first of them letter 2";
        break;
    case Position::Kind::innerFinal:
        where += ", the second of them the last letter but one";
        break;
    case Position::Kind::letter:
        where += ", the first of them letter " + std::to_string(request.position.letter);
        break;
    }
    // "Nearest" because pairs of another kind are passed over while the search moves outward from
    // the asked position.
    if (request.only != MovableLetters::any)
        where += std::string(" (the nearest pair of two ") +
                 (request.only == MovableLetters::vowels ? "vowels" : "consonants") + ")";
    return where;
}

std::string described(const Condition &c, const Request &request)
{
    const std::string name(c.name());
    switch (c.family) {
    case Family::base:
        return name + " (the word itself)";
    case Family::shuffled:
        return name + " (every inner letter in a random order)";
    case Family::transposed:
        // Only a positioned pair may end in a clause set off by a comma, which needs a second
        // comma to close it: "two adjacent inner letters, centred in the word, transposed", but
        // "the first two letters transposed".
        return name + " (" + pairWhere(c, request) + (c.anchor == Anchor::positioned ? "," : "") +
               " transposed)";
    case Family::substituted:
        break;
    }
    // The control is described through its transposed partner because both share one pair; the
    // place of that pair is told under the partner's name.
    return name + " (the letters that " + std::string(c.transposedPartner().name()) +
           " transposes, each replaced by a letter of the same kind, consonant or vowel, and " +
           "case that does not occur in the word" +
           (request.keepShape ? ", with the same ascending, descending or neither shape" : "") +
           ")";
}

bool hasControl(const Request &request)
{
    // Decides whether constraints has to say that a position must suit the control as well as the
    // transposition.
    return std::any_of(request.conditions.begin(), request.conditions.end(),
                       [](const Condition &c) { return c.family == Family::substituted; });
}

std::string constraints(const StimulusSet &set)
{
    const Request &r = set.request;
    // Without a lexicon the whole passage is left out, even with noAmbiguous or legalBigrams set,
    // since both are worded by the lexicon's words.
    if (!set.lexicon)
        return {};
    // This first part is there whatever else was asked, so listed has at least one part to join.
    std::vector<std::string> parts{"no stimulus but the base word is a word of the lexicon"};
    if (r.noAmbiguous)
        parts.emplace_back("no transposed stimulus is the same transposition of another word "
                           "of the lexicon");
    if (r.legalBigrams)
        parts.emplace_back("every bigram of every stimulus occurs in some word of the lexicon");
    // The bracket opened here is closed after "compared without case", past the optional clause on
    // affixes, so whatever is added between them must read on inside the bracket.
    return " The lexicon was " + set.lexicon->name() + " (" +
           count(set.lexicon->size(), "word", "different words") +
           (set.lexicon->affixes() ? " and the forms that " + set.lexicon->affixes()->name() +
                                         " makes of them with their affixes"
                                   : std::string()) +
           ", compared without case); " + listed(parts) +
           ". Where a pair of inner letters could not meet this at the asked position, the next "
           "positions outward were tried (one letter later, one earlier, two later and so on)" +
           (hasControl(r) ? ", and a position was taken only where both the transposition and "
                            "its control met it."
                          : ".");
}

std::string measures(const StimulusSet &set)
{
    std::vector<std::string> parts{"length in letters", "the positions changed",
                                   "the consonant-vowel pattern of the pair",
                                   "the Damerau-Levenshtein distance to the base word"};
    // These measures are named only with a lexicon because makeStimulusSet leaves their fields
    // empty without one.
    if (set.lexicon) {
        // An empty column name means that words were counted as types; otherwise the column is
        // named, as the means depend on it.
        parts.emplace_back(set.request.frequencyColumn.empty()
                               ? "the mean bigram type frequency in the lexicon"
                               : "the mean bigram token frequency in the lexicon (column " +
                                     set.request.frequencyColumn + ")");
        parts.emplace_back("Coltheart's N");
        parts.emplace_back("OLD20 (the mean Levenshtein distance to the 20 nearest words of the "
                           "lexicon; Yarkoni, Balota and Yap, 2008)");
    }
    return " For every stimulus the following were recorded: " + listed(parts) + ".";
}

std::string lists(const StimulusSet &set)
{
    const Request &r = set.request;
    if (r.lists == 0)
        return {};
    // Lists are counted from 0 in this formula but from 1 in Trial::list. With 4 lists, item 5 in
    // list 2 has condition (5 + 2) mod 4 = 3.
    std::string text = " The items were counterbalanced over " + count(r.lists, "list", "lists") +
                       " by a Latin square: item i (from 0) appears in list l in condition "
                       "(i + l) mod " +
                       std::to_string(r.lists) +
                       ", so each list holds every item once and each "
                       "condition equally often.";
    if (r.orderBySeed)
        text += " The trials of each list were put in a random order.";
    return text;
}

std::string shortfalls(const StimulusSet &set)
{
    std::string text;
    // Stimuli are counted, not items: an item with two moved stimuli adds 2. A count of zero
    // leaves its sentence out.
    if (const std::size_t moved = set.moved(); moved > 0)
        text += " " + count(moved, "stimulus", "stimuli") +
                " took a position other than the "
                "asked one.";
    if (const std::size_t unmade = set.unmade(); unmade > 0)
        text += " " + count(unmade, "stimulus", "stimuli") +
                " could not be made under these constraints; the list names why.";
    return text;
}

} // namespace

std::string methodsParagraph(const StimulusSet &set, std::string_view program)
{
    const Request &r = set.request;
    std::vector<std::string> conditions;
    conditions.reserve(r.conditions.size());
    // The request's order is kept, so the conditions read in the same order as the indexes in
    // stimuli[i][c].
    for (const Condition &c : r.conditions)
        conditions.push_back(described(c, r));
    std::string text = "Stimuli were made from " + count(set.items.items.size(), "item", "items") +
                       " in " + count(r.conditions.size(), "condition", "conditions") + ": " +
                       listed(conditions) + ".";
    // The ICU version is given because the borders of grapheme clusters follow Unicode data, which
    // can change from one version to the next.
    text += r.recipe.letters == LetterRule::unicode
                ? " A letter was a grapheme cluster of any alphabet (ICU " + icuVersionText() + ")."
                : " A letter was one of the 26 letters of the Latin alphabet.";
    // constraints must come before shortfalls, whose sentences speak of "the asked one" and "these
    // constraints".
    text += constraints(set) + shortfalls(set) + measures(set) + lists(set);
    text += " The list was made with " + std::string(program) + " from the seed " +
            std::to_string(r.seed()) +
            ", each item's random choices from a seed derived from it (" +
            engine::derivedSeedAlgorithm + "); the same seed and words give the same list.\n";
    return text;
}

} // namespace quiffle::stimuli
