// The conditions a stimulus list is made in, where their letters are traded, and
// everything else a request for a list asks: one value that the command and the
// window fill alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/recipe.h"
#include "core/engine/result.h"

namespace quiffle::stimuli {

enum class Family : std::uint8_t {
    base,        // the word itself
    transposed,  // two letters traded
    substituted, // the letters a transposition would trade, each replaced
    shuffled,    // the rule: every inner letter
};

// Where the pair of a transposition or substitution lies.
enum class Anchor : std::uint8_t {
    positioned, // inner letters, where --position asks
    start,      // letters 1 and 2
    end,        // the last two
};

struct Condition
{
    Family family;
    Anchor anchor;
    int gap; // letters between the two of the pair

    // Its place in the vocabulary: the variant its draws are seeded with.
    std::size_t number() const;
    std::string_view name() const;
    // The letters a word needs for it.
    int shortestWord() const;
    bool hasPair() const { return family == Family::transposed || family == Family::substituted; }
    // The TL condition whose positions an SL condition takes.
    Condition transposedPartner() const { return {Family::transposed, anchor, gap}; }
    bool operator==(const Condition &) const = default;
};

// base, TL, TL-gap1, TL-gap2, TL-start, TL-end, SL, SL-gap1, SL-gap2, SL-start,
// SL-end, shuffle.
std::span<const Condition> conditionVocabulary();
std::optional<Condition> conditionNamed(std::string_view name);
// "base,TL,SL": names separated by commas, each once.
engine::Result<std::vector<Condition>> parseConditions(std::string_view list);
std::string conditionList(std::span<const Condition> list);

// Where a positioned pair starts (its first letter, 1-based).
struct Position
{
    enum class Kind : std::uint8_t { middle, innerInitial, innerFinal, letter };
    Kind kind = Kind::middle;
    int letter = 0; // for Kind::letter

    // The first letter of a pair `gap` letters apart in a word of `length` letters;
    // may lie outside the inner letters (the search then moves it inwards).
    int firstLetter(int length, int gap) const;
    std::string text() const;
    bool operator==(const Position &) const = default;
};

// "middle", "inner-initial", "inner-final" or a letter's number from 1.
std::optional<Position> positionNamed(std::string_view text);

// How the lists are made, beyond the recipe's seed and letter rule.
struct Request
{
    engine::Recipe recipe; // seed (always set by the face) and letter rule
    std::vector<Condition> conditions;
    Position position;
    MovableLetters only = MovableLetters::any;
    bool keepShape = false; // --sl-shape
    std::string lexicon;    // a path; empty: none
    bool noAmbiguous = false;
    bool legalBigrams = false;
    std::string frequencyColumn; // a column of a CSV lexicon
    int lists = 0;               // 0: no Latin square
    bool orderBySeed = false;

    std::uint32_t seed() const { return recipe.seed.value_or(0); }
};

// The default conditions: base, TL, SL.
std::vector<Condition> defaultConditions();

// What cannot go together in a request: each face says it in its own words.
enum class RequestFault : std::uint8_t {
    none,
    noCondition,
    ambiguityWithoutLexicon, // --no-ambiguous
    bigramsWithoutLexicon,   // --legal-bigrams
    frequencyWithoutLexicon, // --frequency
    listsNotConditions,      // a Latin square over another number of lists than conditions
    orderWithoutLists,       // --order=seed
};
RequestFault requestFault(const Request &request);

// The fault as the command says it; empty when the request can be made.
std::string requestProblem(const Request &request);

} // namespace quiffle::stimuli
