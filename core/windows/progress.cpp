#include "core/windows/progress.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace quiffle {

namespace {

// The exact rule, on the decimal digits of p.
std::int64_t hundredthsFromDigits(double p)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17e", p); // d.ddddddddddddddddde±XX
    char digits[18];
    int count = 0;
    const char *c = buffer;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    const int exponent = *c == 'e' ? static_cast<int>(std::strtol(c + 1, nullptr, 10)) : 0;
    const int kept = exponent + 3; // digits before the third decimal
    if (kept < 0)
        return 0;
    std::int64_t value = 0;
    for (int i = 0; i < kept && i < count; ++i)
        value = value * 10 + (digits[i] - '0');
    for (int i = count; i < kept; ++i)
        value *= 10;
    if (kept < count && digits[kept] >= '5')
        ++value;
    return value;
}

} // namespace

int gaugePosition(double p)
{
    // Clamped before the conversion: a value past the range of int (or NaN) has no
    // int to round to, and the gauge shows nothing outside 0..100 anyway.
    if (!(p > 0.0))
        return 0;
    if (p >= 100.0)
        return 100;
    return static_cast<int>(std::nearbyint(p)); // default rounding: ties to even
}

std::int64_t percentHundredths(double p)
{
    if (!(p >= 0.0) || p > 1e15)
        return hundredthsFromDigits(p);
    // Away from a tie the plain floating-point rounding agrees with the decimal
    // rule; only values within a hair of half a hundredth need the digits.
    const double scaled = p * 100.0;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) > 1e-6)
        return static_cast<std::int64_t>(std::floor(scaled + 0.5));
    return hundredthsFromDigits(p);
}

std::string formatHundredths(std::int64_t hundredths, std::string_view decimalSeparator)
{
    const bool negative = hundredths < 0;
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(hundredths)
                                             : static_cast<std::uint64_t>(hundredths);
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / 100);
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    if (fraction != 0) {
        text += decimalSeparator;
        text += static_cast<char>('0' + fraction / 10);
        if (fraction % 10 != 0)
            text += static_cast<char>('0' + fraction % 10);
    }
    return text;
}

} // namespace quiffle
