// The stream scrambler on any bytes cut into any pieces, under either letter rule:
// its output and its draws are those of one pass over the whole input, and its
// buffer shrinks back once a long word has gone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/letters/unicodescrambler.h"
#include "core/scramble/random.h"
#include "core/scramble/scrambler.h"
#include "core/scramble/streamscrambler.h"
#include "fuzz/check.h"
#include "fuzz/scramblecheck.h"

using namespace quiffle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const LetterRule rule = input.ConsumeBool() ? LetterRule::unicode : LetterRule::ascii;
    const std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    std::vector<std::size_t> pieces(input.ConsumeIntegralInRange<std::size_t>(1, 8));
    for (std::size_t &piece : pieces)
        piece = input.ConsumeIntegralInRange<std::size_t>(1, 80);
    const std::string text = input.ConsumeRemainingBytesAsString();

    // The whole pass and the stream draw from the same global seed. It is set again before the
    // stream runs, which would otherwise start where the whole pass stopped.
    setRandomSeed(seed);
    const std::string whole =
        rule == LetterRule::ascii ? ScrambleText(text) : scrambleUnicodeText(text);
    // Read before the seed is reset below, or the draws of the whole pass could not be compared.
    const std::uint32_t seedAfterWhole = randomSeed();

    setRandomSeed(seed);
    StreamScrambler stream(bufferSize, rule);
    std::string out;
    for (std::size_t pos = 0, i = 0; pos < text.size(); ++i) {
        const auto room = stream.room();
        // With no room n would be 0, pos would stay put and the loop would never end.
        FUZZ_CHECK(!room.empty());
        // The smallest limit wins: room for 4 bytes, a piece of 7 and 20 bytes left give a push of
        // 4.
        const std::size_t n = std::min({room.size(), pieces[i % pieces.size()], text.size() - pos});
        std::memcpy(room.data(), text.data() + pos, n);
        pos += n;
        const auto done = stream.push(n);
        out.append(done.data(), done.size());
    }
    const auto rest = stream.finish();
    out.append(rest.data(), rest.size());

    if (rule == LetterRule::ascii)
        checkScrambled(text, out);
    FUZZ_CHECK(out == whole);
    FUZZ_CHECK(randomSeed() == seedAfterWhole);
    // Called for its effect on the buffer, not its result: the capacity is compared only after
    // this request for room.
    stream.room();
    FUZZ_CHECK(stream.capacity() == bufferSize);
    return 0;
}
