// The program's version record, linked into every executable of the project so
// that each can read its version back from its own file.
#include "platform/versionrecord.h"

#include <cstdint>

namespace {

static_assert(QUIFFLE_VERSION_MAJOR <= 0xFFFF && QUIFFLE_VERSION_MINOR <= 0xFFFF &&
                  QUIFFLE_VERSION_PATCH <= 0xFFFF && QUIFFLE_VERSION_TWEAK <= 0xFFFF,
              "each version number must fit in 16 bits");

constexpr char low(unsigned n)
{
    return static_cast<char>(n & 0xFF);
}
constexpr char high(unsigned n)
{
    return static_cast<char>((n >> 8) & 0xFF);
}

// clang's AddressSanitizer would pad the record with a red zone inside its section,
// and the reader takes a section of any other size for a damaged record.
#if defined(__clang__)
#define QUIFFLE_NO_RED_ZONE [[clang::no_sanitize("address")]]
#else
#define QUIFFLE_NO_RED_ZONE
#endif

// `used` and `retain` keep the record even though no code refers to it.
// clang-format off
QUIFFLE_NO_RED_ZONE [[gnu::used, gnu::retain, gnu::section(".quiffle_version")]]
const char versionRecord[quiffle::VersionRecordSize] = {
    quiffle::VersionRecordMark[0], quiffle::VersionRecordMark[1],
    quiffle::VersionRecordMark[2], quiffle::VersionRecordMark[3],
    low(QUIFFLE_VERSION_MAJOR), high(QUIFFLE_VERSION_MAJOR),
    low(QUIFFLE_VERSION_MINOR), high(QUIFFLE_VERSION_MINOR),
    low(QUIFFLE_VERSION_PATCH), high(QUIFFLE_VERSION_PATCH),
    low(QUIFFLE_VERSION_TWEAK), high(QUIFFLE_VERSION_TWEAK)};
// clang-format on

} // namespace
