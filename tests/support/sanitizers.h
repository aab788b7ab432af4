// Whether the test program is built with AddressSanitizer, which brings its own
// allocator and reserves terabytes of shadow address space at start-up.
#pragma once

namespace quiffle::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool addressSanitizer = true;
#else
inline constexpr bool addressSanitizer = false;
#endif
#else
inline constexpr bool addressSanitizer = false;
#endif

} // namespace quiffle::testing
