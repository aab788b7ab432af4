// Kept spans over any bytes cut into any pieces, under either letter rule: the stream
// gives the whole text's output and key, the output is as long as the text, and no
// byte of a kept span moves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "core/options/optionspass.h"
#include "core/spans/keptspans.h"
#include "fuzz/check.h"

using namespace quiffle;

namespace {

// A pattern that keepPatternError reports on is dropped instead of ending the run, so the options
// may come back with no pattern and, when kinds is 0 too, nothing to keep.
ScrambleOptions keeping(unsigned kinds, std::string pattern)
{
    ScrambleOptions options;
    options.keepKinds = kinds;
    if (keepPatternError(pattern).empty())
        options.keepPatterns = {std::move(pattern)};
    options.sharePercent = 60;
    return options;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const auto seed = input.ConsumeIntegral<std::uint32_t>();
    const LetterRule rule = input.ConsumeBool() ? LetterRule::unicode : LetterRule::ascii;
    const unsigned kinds = input.ConsumeIntegralInRange<unsigned>(0, allKeepKinds);
    const std::size_t bufferSize = input.ConsumeIntegralInRange<std::size_t>(1, 64);
    std::vector<std::size_t> pieces(input.ConsumeIntegralInRange<std::size_t>(1, 8));
    // Each piece is at least one byte long, so a zero from this list can never stall the feeding
    // loop below.
    for (std::size_t &piece : pieces)
        piece = input.ConsumeIntegralInRange<std::size_t>(1, 80);
    const ScrambleOptions options = keeping(kinds, input.ConsumeRandomLengthString(16));
    const std::string text = input.ConsumeRemainingBytesAsString();
    if (!options.keepsSpans())
        return 0;
    const KeepRules rules(options);

    // Each run owns its generator, started from the same seed; sharing one would let the first
    // run's draws shift those of the second.
    Generator wholeGen(seed);
    OptionsRun whole(options, rule, nullptr, true, wholeGen);
    whole.keepWords(&rules, nullptr);
    const std::string expected = scrambleTextWithOptions(text, whole);
    FUZZ_CHECK(expected.size() == text.size());
    SpanFinder finder(rules);
    finder.find(text.data(), text.size());
    // The size check above makes expected[i] valid for every i. Only bytes that the finder places
    // in a span must stay; the others may move or not.
    for (std::size_t i = 0; i < text.size(); ++i)
        FUZZ_CHECK(!finder.overlaps(i, i + 1) || expected[i] == text[i]);

    Generator gen(seed);
    OptionsRun run(options, rule, nullptr, true, gen);
    run.keepWords(&rules, nullptr);
    OptionsStream stream(bufferSize, run);
    std::string out;
    // The piece lengths are used in rotation: with pieces {3, 5}, a text of 10 bytes and enough
    // room, the pushes are 3, 5 and 2 bytes.
    for (std::size_t pos = 0, i = 0; pos < text.size(); ++i) {
        const auto room = stream.room();
        const std::size_t n = std::min({room.size(), pieces[i % pieces.size()], text.size() - pos});
        std::memcpy(room.data(), text.data() + pos, n);
        pos += n;
        const auto done = stream.push(n);
        out.append(done.data(), done.size());
    }
    // The output is complete only with what finish() returns, so the comparisons come after it.
    const auto rest = stream.finish();
    out.append(rest.data(), rest.size());
    FUZZ_CHECK(out == expected);
    FUZZ_CHECK(run.keyRows() == whole.keyRows());
    FUZZ_CHECK(gen.seed() == wholeGen.seed());
    return 0;
}
