// The rule of letters of every alphabet on any bytes: the fast pass gives the
// literal rule's output and draws, the same length, valid UTF-8 for valid UTF-8,
// and the step-by-step pass gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/scramble/random.h"
#include "core/scramble/unicodescrambler.h"
#include "core/text/utf8.h"
#include "fuzz/check.h"
#include "tests/support/literalunicodescrambler.h"

using namespace quiffle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const std::string text = input.ConsumeRemainingBytesAsString();

    setRandomSeed(seed);
    const std::string whole = scrambleUnicodeText(text);
    const std::uint32_t seedAfter = randomSeed();
    FUZZ_CHECK(whole.size() == text.size());
    FUZZ_CHECK(!isValidUtf8(text) || isValidUtf8(whole));

    setRandomSeed(seed);
    FUZZ_CHECK(reference::literalUnicodeText(text) == whole);
    FUZZ_CHECK(randomSeed() == seedAfter);

    setRandomSeed(seed);
    std::size_t reports = 0;
    const std::string stepped = scrambleUnicodeText(
        text, [&reports](double) { ++reports; }, [] { return false; });
    FUZZ_CHECK(stepped == whole);
    FUZZ_CHECK(randomSeed() == seedAfter);
    FUZZ_CHECK(text.empty() == (reports == 0));
    return 0;
}
