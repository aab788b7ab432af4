// The font descriptor reader on hostile values of growing size: the figures should
// grow in proportion to the input (Complexity reports the fitted order).
#include <string>

#include <benchmark/benchmark.h>

#include "core/font/fontdescriptor.h"
#include "core/text/commatext.h"

namespace {

using Maker = std::string (*)(std::int64_t);

// Opens lists that are never closed, 1000 parentheses to a line. The division rounds down: n =
// 4096 gives 4 lines, so 4000 levels.
std::string nestedLists(std::int64_t n)
{
    std::vector<std::string> lines{"object TFontWrapper", "  Tag = "};
    for (std::int64_t i = 0; i < n / 1000; ++i)
        lines.push_back(std::string(1000, '('));
    return quiffle::toCommaText(lines);
}

// The repeated piece is 20 characters long, hence n / 20: n = 4096 gives 204 unclosed objects in
// 4080 bytes.
std::string nestedObjects(std::int64_t n)
{
    std::string text;
    for (std::int64_t i = 0; i < n / 20; ++i)
        text += "object TFontWrapper ";
    return text;
}

// One string value joined from many 13-character pieces, mixing character codes and quoted parts.
// The text can end slightly longer than n, as whole pieces are added.
std::string stringPieces(std::int64_t n)
{
    std::string text = "object TFontWrapper Font.Name = 'a'";
    while (static_cast<std::int64_t>(text.size()) < n)
        text += " + #66#67'de'";
    return text + " end";
}

std::string quotes(std::int64_t n)
{
    return std::string(static_cast<std::size_t>(n), '"');
}

// The maker is a template argument, so each hostile shape gets its own named benchmark from one
// body. The input is made before timing starts.
template <Maker make> void readHostile(benchmark::State &state)
{
    const std::string text = make(state.range(0));
    for (auto _ : state) {
        quiffle::FontReading read = quiffle::TextToFont(text, 96);
        benchmark::DoNotOptimize(read);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Six sizes, each four times the last, from 4096 to 4,194,304; the order is fitted over them.
BENCHMARK(readHostile<nestedLists>)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();
BENCHMARK(readHostile<nestedObjects>)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();
BENCHMARK(readHostile<stringPieces>)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();
BENCHMARK(readHostile<quotes>)->RangeMultiplier(4)->Range(1 << 12, 1 << 22)->Complexity();

void readWorkedExample(benchmark::State &state)
{
    const std::string text = quiffle::FontToText(quiffle::dialogFontAtCreation());
    for (auto _ : state) {
        quiffle::FontReading read = quiffle::TextToFont(text, 96);
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(readWorkedExample);

} // namespace

BENCHMARK_MAIN();
