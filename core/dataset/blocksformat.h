// A plain text as independent blocks, so that one big text runs on every core: a
// block ends at the first line break after each blockBytes of input, a cut that
// depends on the bytes alone, never on how they arrive. Each block is a record whose
// one string is the whole block, scrambled from its own derived seed.
#pragma once

#include <cstddef>
#include <memory>

#include "core/dataset/recordformat.h"

namespace quiffle::dataset {

inline constexpr std::size_t blockBytes = std::size_t{1} << 20;

// The name of the cut, for the key's header and --version.
inline constexpr const char *blocksAlgorithm = "blocks/1";

std::unique_ptr<RecordFormat> makeBlocksFormat();

} // namespace quiffle::dataset
