// Text files: any bytes decode to valid UTF-8 pane text and encode back, in the
// encoding and line-break form they were read in, to the same bytes. Only a file
// with mixed breaks changes: every break takes the form of its first one.
// Nothing is dropped or replaced.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/textfile.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const quiffle::DecodedText decoded = quiffle::decodeTextFile(bytes);
    FUZZ_CHECK(quiffle::isValidUtf8(decoded.text));
    FUZZ_CHECK(decoded.text.find('\r') == std::string::npos);
    FUZZ_CHECK((decoded.encoding == quiffle::TextEncoding::Utf8) == quiffle::isValidUtf8(bytes));

    FUZZ_CHECK(decoded.lineBreak == quiffle::firstLineBreak(bytes));

    const quiffle::EncodedText encoded =
        quiffle::encodeTextFile(decoded.text, decoded.encoding, decoded.lineBreak);
    FUZZ_CHECK(encoded.ok());
    const std::string uniform = quiffle::withLineBreaks(bytes, decoded.lineBreak);
    FUZZ_CHECK(encoded.bytes == uniform);
    if (uniform == bytes)
        FUZZ_CHECK(encoded.bytes == bytes);
    return 0;
}
