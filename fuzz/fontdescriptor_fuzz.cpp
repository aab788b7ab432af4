// The font descriptor reader: any settings value gives a font or a message, never
// both, within time and memory in proportion to its length; a font that was read
// writes a descriptor that reads back to the same font.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/font/fontdescriptor.h"
#include "fuzz/check.h"

using namespace quiffle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const FontReading read = TextToFont(text, 96);
    FUZZ_CHECK(read.font.has_value() == read.error.empty());
    if (read.font) {
        const FontReading again = TextToFont(FontToText(*read.font), 96);
        FUZZ_CHECK(again.font && *again.font == *read.font);
    }
    return 0;
}
