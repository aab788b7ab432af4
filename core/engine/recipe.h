// A run's recipe: the seed it starts from (none: the shared generator's), the letter
// rule and the options. Every face fills one and hands it to a ScrambleRun.
#pragma once

#include <cstdint>
#include <optional>

#include "core/letters/letterrule.h"
#include "core/options/scrambleoptions.h"

namespace quiffle::engine {

struct Recipe
{
    std::optional<std::uint32_t> seed;
    LetterRule letters = LetterRule::ascii;
    ScrambleOptions options;

    bool operator==(const Recipe &) const = default;
};

} // namespace quiffle::engine
