// Text files: any bytes decode to valid UTF-8 pane text and encode back to the
// same bytes in the encoding they were read in, only the line breaks written as
// CR LF. Nothing is dropped or replaced.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/textfile.h"
#include "fuzz/check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const quiffle::DecodedText decoded = quiffle::decodeTextFile(bytes);
    FUZZ_CHECK(quiffle::isValidUtf8(decoded.text));
    FUZZ_CHECK(decoded.text.find('\r') == std::string::npos);
    FUZZ_CHECK((decoded.encoding == quiffle::TextEncoding::Utf8) == quiffle::isValidUtf8(bytes));

    const quiffle::EncodedText encoded = quiffle::encodeTextFile(decoded.text, decoded.encoding);
    FUZZ_CHECK(encoded.ok());
    FUZZ_CHECK(encoded.bytes == quiffle::withCrLfBreaks(bytes));
    return 0;
}
