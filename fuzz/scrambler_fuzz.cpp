// The scrambling pass on any bytes: the same length, every non-letter in its
// place, each word keeping its first and last letters and its letters; the
// stepwise pass and the pass nobody watches give the same result from the same
// seed, and a stopped pass gives a leading part of it. Every block level this
// processor runs, written beside the text or over it, gives the same bytes and
// draws.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/scramble/blockpass.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "fuzz/check.h"
#include "fuzz/scramblecheck.h"

using namespace quiffle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const auto stopAfter = input.ConsumeIntegral<std::uint16_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    setRandomSeed(seed);
    const std::string whole = ScrambleText(text);
    checkScrambled(text, whole);
    const std::uint32_t seedAfterWhole = randomSeed();

    for (detail::BlockLevel level : {detail::BlockLevel::baseline, detail::BlockLevel::byteShuffle,
                                     detail::BlockLevel::countBits}) {
        if (!detail::blockLevelRuns(level))
            continue;
        setRandomSeed(seed);
        std::string beside = text;
        detail::scrambleBlocks(level, text.data(), beside.data(), text.size());
        FUZZ_CHECK(beside == whole && randomSeed() == seedAfterWhole);
        setRandomSeed(seed);
        std::string over = text;
        detail::scrambleBlocks(level, over.data(), over.data(), over.size());
        FUZZ_CHECK(over == whole && randomSeed() == seedAfterWhole);
    }

    setRandomSeed(seed);
    double last = 0;
    std::size_t steps = 0;
    const std::string stepwise = ScrambleText(
        text,
        [&](double p) {
            FUZZ_CHECK(p > last && p <= 100.0);
            last = p;
        },
        [&] { return steps++ == stopAfter; });
    FUZZ_CHECK(whole.starts_with(stepwise));
    if (stepwise.size() == text.size()) {
        FUZZ_CHECK(text.empty() || last == 100.0);
        FUZZ_CHECK(randomSeed() == seedAfterWhole);
    }
    return 0;
}
