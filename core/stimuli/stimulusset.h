// A whole stimulus list: every item's stimuli in every condition with their
// measures, made on every core, and the trials the lists arrange them in.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/stimuli/conditions.h"
#include "core/stimuli/items.h"
#include "core/stimuli/lexicon.h"
#include "core/stimuli/stimulus.h"

namespace quiffle::stimuli {

struct StimulusSet
{
    Request request;
    ItemTable items;
    std::shared_ptr<const Lexicon> lexicon; // null: none
    // stimuli[i][c]: item i in the request's condition c.
    std::vector<std::vector<Stimulus>> stimuli;

    std::size_t unmade() const;
    std::size_t moved() const;
};

// What a face that waits for a set may watch and ask from another thread: the items
// made so far, and a stop that ends the making at the next item (the set is then
// incomplete and is of no use).
struct MakingWatch
{
    std::atomic<std::size_t> itemsDone{0};
    std::atomic<bool> stop{false};
};

// `threads` 0: one a core. The result is the same for every number of threads.
StimulusSet makeStimulusSet(const Request &request, ItemTable items,
                            std::shared_ptr<const Lexicon> lexicon, unsigned threads = 0,
                            MakingWatch *watch = nullptr);

// One trial of a list: an item in a condition.
struct Trial
{
    std::size_t item;      // 0-based
    std::size_t condition; // the request's condition's index
    int list;              // 1-based; 0 without lists
};

// Without lists, every item in every condition, item by item. With K lists (a
// Latin square), list l (0-based) holds item i in condition (i + l) mod K, the
// lists one after another; with --order=seed each list's trials in an order drawn
// from the seed derived for record l, variant orderVariant.
std::vector<Trial> arrangeTrials(const StimulusSet &set);

inline constexpr std::size_t orderVariant = 12;

} // namespace quiffle::stimuli
