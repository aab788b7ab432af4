// The block pass at a chosen instruction level, so tests can run every level
// this processor has and compare each with the plain algorithm.
#pragma once

#include <cstddef>

#include "core/scramble/random.h"

namespace quiffle::detail {

enum class BlockLevel {
    baseline,    // what every processor of the architecture has (SSE2 on x86-64)
    byteShuffle, // short words shuffled in one register by byte shuffles (SSSE3)
    countBits,   // byte shuffles, and bits counted by one instruction (SSE4.1, POPCNT)
};

bool blockLevelRuns(BlockLevel level);

// The fastest level this processor runs, found once.
BlockLevel bestBlockLevel();

// The pass from `src` into `dst` (a copy of `src`, or `src` itself) at `level`,
// which must run here.
void scrambleBlocks(BlockLevel level, const char *src, char *dst, std::size_t length,
                    Generator &gen = sharedGenerator());

} // namespace quiffle::detail
