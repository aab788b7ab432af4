// One stimulus of an item in one condition, with its measures.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quiffle::stimuli {

struct Stimulus
{
    std::string text;           // empty when it could not be made
    std::vector<int> positions; // the letters (1-based) that differ from the word's
    std::string pattern;        // the kinds of a pair's letters: CC, VV, CV...
    // Why it could not be made, or how it falls short of what was asked.
    std::string problem;
    bool made = true;
    bool moved = false; // its pair lies elsewhere than asked

    // The measures.
    int length = 0;
    int distance = 0;
    std::optional<double> bigramFrequency;
    std::optional<int> neighbours;
    std::optional<double> old20;
};

// "3-4": the positions joined by dashes.
std::string positionsText(const std::vector<int> &positions);

} // namespace quiffle::stimuli
