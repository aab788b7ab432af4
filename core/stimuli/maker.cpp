/*
 * Turns one word into a stimulus for each condition of the request, in the request's order.
 * Transposed and substituted conditions with the same anchor and gap share one PairChoice, so a
 * stimulus and its control change the same two positions. choosePair walks the candidate positions
 * from pairOrder and takes the first that passes refusal, ambiguity and, where a control is asked
 * for, substitute. Random draws are seeded from the request's seed, the item and the condition's
 * number. Positions count from 1 in results and messages, but from 0 when letters are indexed.
 */
#include "core/stimuli/maker.h"

#include <algorithm>
#include <set>

#include "core/engine/derivedseed.h"
#include "core/engine/generator.h"
#include "core/text/utf8.h"

namespace quiffle::stimuli {

namespace {

// As many orders of a word's inner letters as a shuffle tries before giving up.
constexpr int shuffleTries = 10;

// The lexicon's path only with the lexicon read: a run refuses a list it was not given.
engine::Recipe shuffleRecipe(const Request &request, bool withLexicon)
{
    engine::Recipe recipe = request.recipe;
    recipe.seed = request.seed();
    // Starts from default options, so whatever else the recipe's options held has no effect on
    // shuffled stimuli; the letter rule stays, as it belongs to the recipe.
    recipe.options = ScrambleOptions{};
    recipe.options.only = request.only;
    if (withLexicon)
        recipe.options.wordList = request.lexicon;
    return recipe;
}

std::string folded(std::string_view text)
{
    std::string out;
    foldCase(text, out);
    return out;
}

std::string_view kindName(MovableLetters only)
{
    return only == MovableLetters::vowels ? "vowels" : "consonants";
}

// Shuffles in place from the back: each step swaps the last open place with one drawn from the
// places up to it. The result depends on the order the letters come in as well as on the seed.
void drawOrder(std::vector<char32_t> &letters, Generator &gen)
{
    for (std::size_t k = letters.size(); k > 1; --k)
        std::swap(letters[k - 1], letters[gen.draw(static_cast<std::uint32_t>(k))]);
}

std::string utf8(char32_t c)
{
    std::string s;
    appendUtf8(s, c);
    return s;
}

} // namespace

// Positions 3 and 5 give "3-5"; an empty list gives an empty text.
std::string positionsText(const std::vector<int> &positions)
{
    std::string text;
    for (const int p : positions)
        text.append(text.empty() ? "" : "-").append(std::to_string(p));
    return text;
}

// Lists where the first letter of the pair may stand, counted from 1, best choice first. An edge
// condition has one place; otherwise the places spread outwards from the asked one, the later
// before the earlier at equal distance. With 7 letters, gap 1 and 3 asked, the order is 3, 4, 2.
// An empty result means no pair fits.
std::vector<int> pairOrder(const Spelling &word, const Condition &condition,
                           const Position &position, MovableLetters only)
{
    const int n = static_cast<int>(word.letters());
    const int span = condition.gap + 1;
    if (condition.anchor == Anchor::start)
        return {1};
    if (condition.anchor == Anchor::end)
        return {n - 1};
    const int lowest = 2;
    // Keeps the second letter off the word's last place: with 7 letters and gap 1, span is 2 and
    // highest is 4, which pairs letters 4 and 6.
    const int highest = n - 1 - span;
    const int asked = position.firstLetter(n, condition.gap);
    const LetterClass wanted =
        only == MovableLetters::vowels ? LetterClass::vowel : LetterClass::consonant;
    std::vector<int> order;
    // Goes on while either side still has places, since the asked place may lie nearer one end or
    // even outside the range.
    for (int d = 0; asked - d >= lowest || asked + d <= highest; ++d) {
        for (const int p : {asked + d, asked - d}) {
            // At distance 0 both candidates are the same place, so the second is dropped to keep
            // it from being listed twice.
            if (p < lowest || p > highest || (d == 0 && !order.empty() && order.back() == p))
                continue;
            const auto i = static_cast<std::size_t>(p - 1);
            // Both letters of the pair have to be of the wanted class; one vowel and one consonant
            // never qualify here.
            if (only != MovableLetters::any &&
                (word.kind(i) != wanted || word.kind(i + static_cast<std::size_t>(span)) != wanted))
                continue;
            order.push_back(p);
        }
    }
    return order;
}

// The parameter has been moved from once lexicon_ is set, so shuffleRun_ is built from lexicon_;
// that requires lexicon_ to be declared before shuffleRun_ in the class.
Maker::Maker(const Request &request, std::shared_ptr<const Lexicon> lexicon)
    : request_(request), lexicon_(std::move(lexicon)),
      shuffleRun_(shuffleRecipe(request, lexicon_ != nullptr),
                  engine::Prepared{lexicon_ ? lexicon_->wordList() : nullptr, nullptr, nullptr})
{
}

// Returns why a candidate text cannot be used, or an empty string when it can. Without a lexicon
// nothing is refused.
std::string Maker::refusal(const std::string &text, const Spelling &word) const
{
    if (!lexicon_)
        return {};
    // A text that equals the base word apart from case is not refused here, so callers that must
    // not give the word back check that themselves.
    if (folded(text) != folded(word.text()) && lexicon_->contains(text))
        return "a word of the lexicon";
    if (request_.legalBigrams) {
        std::vector<std::uint32_t> letters;
        lexicon_->symbols(text, letters);
        for (std::size_t i = 1; i < letters.size(); ++i)
            if (lexicon_->bigramWeight(letters[i - 1], letters[i]) == 0)
                return "a bigram that no lexicon word holds";
    }
    return {};
}

// The same trade anywhere else in the stimulus gives back another word of the
// lexicon: a reader could take it for either (trial and trail).
std::string Maker::ambiguity(const std::string &text, const Spelling &word,
                             const Condition &tl) const
{
    if (!lexicon_ || !request_.noAmbiguous)
        return {};
    const engine::Result<Spelling> stimulus = Spelling::of(text, request_.recipe.letters);
    if (!stimulus)
        return {};
    const std::string base = folded(word.text());
    const auto span = static_cast<std::size_t>(tl.gap) + 1;
    const std::size_t n = stimulus->letters();
    std::size_t first = 1;
    // With 6 letters and gap 0 this is 3, so the pairs start at 1, 2 and 3 and both outer letters
    // stay put. With 3 letters it is 0, below first, and the loop does not run.
    std::size_t last = n >= span + 2 ? n - span - 2 : 0; // 0-based inner pairs
    if (tl.anchor == Anchor::start)
        first = last = 0;
    if (tl.anchor == Anchor::end)
        first = last = n - 2;
    for (std::size_t q = first; q <= last && q + span < n; ++q) {
        const std::string other = stimulus->traded(q, q + span);
        // Getting the base word back is expected of a transposition, so only a different listed
        // word counts as ambiguous.
        if (folded(other) != base && lexicon_->contains(other))
            return "also a transposition of '" + other + "'";
    }
    return {};
}

// Finds replacements for the letters at i and j, counted from 0. It fills in the control's text
// and note only on success; false sends choosePair on to its next position.
bool Maker::substitute(const Spelling &word, std::size_t i, std::size_t j, std::size_t item,
                       const Condition &sl, PairChoice &choice)
{
    std::set<std::string> inWord;
    for (std::size_t l = 0; l < word.letters(); ++l)
        inWord.insert(folded(word.letter(l)));
    // A fresh generator for each call: the control does not depend on the items made before it,
    // and every position tried for a word starts from the same seed.
    Generator gen(engine::derivedSeed(request_.seed(), item, sl.number()));
    std::vector<char32_t> pools[2];
    std::string note;
    for (int k = 0; k < 2; ++k) {
        const std::size_t at = k == 0 ? i : j;
        const char32_t original = word.codePoint(at);
        // The strict test bars every letter of the word, the loose one just the two being
        // replaced. The shape rule, when asked for, holds in both.
        const auto fits = [&](char32_t c, bool strict) {
            const std::string f = folded(utf8(c));
            if (request_.keepShape && letterShape(c) != letterShape(original))
                return false;
            return strict ? inWord.count(f) == 0
                          : f != folded(word.letter(i)) && f != folded(word.letter(j));
        };
        // The loose pool is built only when the strict one is empty, and the note then tells the
        // user that the control repeats a letter of the word.
        for (const bool strict : {true, false}) {
            for (const char32_t c : substitutesFor(original))
                if (fits(c, strict))
                    pools[k].push_back(c);
            if (!pools[k].empty()) {
                if (!strict)
                    note += (note.empty() ? "" : "; ") + std::string("letter ") +
                            std::to_string(at + 1) +
                            ": every other letter of its kind occurs in the word";
                break;
            }
        }
        if (pools[k].empty())
            return false;
        drawOrder(pools[k], gen);
    }
    // Two different letters where the alphabet allows, so the control repeats none.
    for (const bool allowSame : {false, true}) {
        // With pools p, b and b, d the first pass tries p-b, p-d and b-d; only if all are refused
        // does the second try b-b.
        for (const char32_t a : pools[0]) {
            for (const char32_t b : pools[1]) {
                if ((a == b) != allowSame)
                    continue;
                std::string text = word.replaced(i, utf8(a), j, utf8(b));
                if (refusal(text, word).empty()) {
                    choice.substituted = std::move(text);
                    choice.substituteNote = note;
                    return true;
                }
            }
        }
    }
    return false;
}

// Picks the position that the transposed stimulus and its control share. On success first holds
// that position; on every failure it is left unset and problem says why, which is what fromPair
// goes by.
Maker::PairChoice Maker::choosePair(const Spelling &word, const Condition &tl, bool withControl,
                                    std::size_t item)
{
    PairChoice choice;
    const int n = static_cast<int>(word.letters());
    if (n < tl.shortestWord()) {
        choice.problem = "too short: it needs " + std::to_string(tl.shortestWord()) + " letters";
        return choice;
    }
    const std::vector<int> order = pairOrder(word, tl, request_.position, request_.only);
    if (order.empty()) {
        choice.problem = "no two " + std::string(kindName(request_.only)) + " " +
                         std::to_string(tl.gap + 1) + " apart to trade";
        return choice;
    }
    const Condition sl{Family::substituted, tl.anchor, tl.gap};
    const auto span = static_cast<std::size_t>(tl.gap) + 1;
    std::string tried;
    for (const int p : order) {
        const auto i = static_cast<std::size_t>(p - 1);
        std::string why;
        // Trading two equal letters would give the word back unchanged.
        if (word.letter(i) == word.letter(i + span)) {
            why = "the same letter twice";
        } else {
            choice.transposed = word.traded(i, i + span);
            why = refusal(choice.transposed, word);
            if (why.empty())
                why = ambiguity(choice.transposed, word, tl);
            // The control is tried last, and only when the request has that condition. A position
            // without a usable control is passed over for the transposed stimulus too, so asking
            // for controls can move it.
            if (why.empty() && withControl && !substitute(word, i, i + span, item, sl, choice))
                why = "no control letters meet the constraints";
        }
        if (why.empty()) {
            choice.first = p;
            // Edge conditions have no asked position to depart from, so they never count as moved.
            choice.moved =
                tl.anchor == Anchor::positioned && p != request_.position.firstLetter(n, tl.gap);
            return choice;
        }
        // Collects a reason for each failed position, such as "3-5 the same letter twice; 4-6 a
        // word of the lexicon", for the message used when none is left.
        tried += (tried.empty() ? "" : "; ") + positionsText({p, p + tl.gap + 1}) + " " + why;
    }
    choice.problem = "no position meets the constraints (" + tried + ")";
    return choice;
}

Stimulus Maker::fromPair(const Spelling &word, const Condition &c, const PairChoice &pair) const
{
    Stimulus s;
    // No position was found, so the transposed stimulus and its control both report the same
    // problem.
    if (pair.first == 0) {
        s.made = false;
        s.problem = pair.problem;
        return s;
    }
    const auto i = static_cast<std::size_t>(pair.first - 1);
    const auto j = i + static_cast<std::size_t>(c.gap + 1);
    s.text = c.family == Family::transposed ? pair.transposed : pair.substituted;
    s.positions = {pair.first, pair.first + c.gap + 1};
    s.pattern = pairPattern(word.kind(i), word.kind(j));
    s.moved = pair.moved;
    // A note on a control that was made also goes into problem, so a filled problem does not by
    // itself mean that the stimulus is missing.
    if (c.family == Family::substituted)
        s.problem = pair.substituteNote;
    return s;
}

Stimulus Maker::shuffled(const Spelling &word, std::size_t item)
{
    Stimulus s;
    if (static_cast<int>(word.letters()) <
        Condition{Family::shuffled, Anchor::positioned, 0}.shortestWord()) {
        s.made = false;
        // The number is written out here, so it has to agree with shortestWord() for the shuffled
        // family.
        s.problem = "too short: it needs 4 letters";
        return s;
    }
    // Reseeded for each word, so the shuffle follows from the seed, the item and the condition
    // rather than from the words shuffled before.
    shuffleRun_.reseed(engine::derivedSeed(
        request_.seed(), item, Condition{Family::shuffled, Anchor::positioned, 0}.number()));
    for (int attempt = 0; attempt < shuffleTries; ++attempt) {
        std::string text = shuffleRun_.scramble(word.text());
        // The scramble may return the word as it was, which refusal would let through, so that is
        // ruled out first.
        if (text != word.text() && refusal(text, word).empty()) {
            s.text = std::move(text);
            return s;
        }
    }
    s.made = false;
    s.problem = "no order of its inner letters meets the constraints";
    return s;
}

std::vector<Stimulus> Maker::make(std::string_view word, std::size_t item)
{
    std::vector<Stimulus> result;
    engine::Result<Spelling> spelling = Spelling::of(word, request_.recipe.letters);
    std::map<std::pair<Anchor, int>, PairChoice> pairs;
    for (const Condition &c : request_.conditions) {
        // Handled before the spelling is checked: the base word is shown as given even when no
        // other stimulus can be made of it.
        if (c.family == Family::base) {
            Stimulus s;
            s.text = word;
            result.push_back(std::move(s));
            continue;
        }
        if (!spelling || spelling->letters() > longestItem) {
            Stimulus s;
            s.made = false;
            s.problem = spelling ? "longer than " + std::to_string(longestItem) + " letters"
                                 : spelling.message();
            result.push_back(std::move(s));
            continue;
        }
        if (c.family == Family::shuffled) {
            result.push_back(shuffled(*spelling, item));
            continue;
        }
        const Condition tl = c.transposedPartner();
        const std::pair key{c.anchor, c.gap};
        // The first condition with this anchor and gap makes the choice and the other reuses it,
        // whichever of the two comes first.
        if (!pairs.contains(key)) {
            const Condition sl{Family::substituted, c.anchor, c.gap};
            // Looks through the whole request, not just the conditions already handled, so a
            // transposed condition listed before its control still gets a position that suits
            // both.
            const bool withControl =
                std::find(request_.conditions.begin(), request_.conditions.end(), sl) !=
                request_.conditions.end();
            pairs.emplace(key, choosePair(*spelling, tl, withControl, item));
        }
        result.push_back(fromPair(*spelling, c, pairs.at(key)));
    }
    return result;
}

} // namespace quiffle::stimuli
