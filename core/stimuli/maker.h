// Makes the stimuli of one item: each condition's, under the constraints, with the
// outward search for a pair that meets them. One maker a thread; what it makes
// depends only on the request, the word and the item's number.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/engine/scramblerun.h"
#include "core/stimuli/conditions.h"
#include "core/stimuli/lexicon.h"
#include "core/stimuli/spelling.h"
#include "core/stimuli/stimulus.h"

namespace quiffle::stimuli {

// The positions a pair is tried at, in order: the asked one p, then p + 1, p - 1,
// p + 2, p - 2... within the inner letters (a pair at the start or the end has its
// one place). With --only, pairs of another kind are left out.
std::vector<int> pairOrder(const Spelling &word, const Condition &condition,
                           const Position &position, MovableLetters only);

// A longer item is kept as its base alone: a search over its pairs and its
// distances to the lexicon would take time without bound.
inline constexpr std::size_t longestItem = 256;

class Maker
{
public:
    Maker(const Request &request, std::shared_ptr<const Lexicon> lexicon);

    // The stimuli of the item numbered `item` (0-based), one per requested condition.
    std::vector<Stimulus> make(std::string_view word, std::size_t item);

private:
    // The pair a TL condition and its SL partner share.
    struct PairChoice
    {
        int first = 0; // 1-based; 0: none found
        bool moved = false;
        std::string transposed;
        std::string substituted;
        std::string substituteNote;
        std::string problem;
    };

    PairChoice choosePair(const Spelling &word, const Condition &tl, bool withControl,
                          std::size_t item);
    // Empty when the stimulus meets the constraints, else why not.
    std::string refusal(const std::string &text, const Spelling &word) const;
    std::string ambiguity(const std::string &text, const Spelling &word, const Condition &tl) const;
    bool substitute(const Spelling &word, std::size_t i, std::size_t j, std::size_t item,
                    const Condition &sl, PairChoice &choice);
    Stimulus shuffled(const Spelling &word, std::size_t item);
    Stimulus fromPair(const Spelling &word, const Condition &c, const PairChoice &pair) const;

    const Request &request_;
    std::shared_ptr<const Lexicon> lexicon_;
    engine::ScrambleRun shuffleRun_;
};

} // namespace quiffle::stimuli
