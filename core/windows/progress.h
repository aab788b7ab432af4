// How the progress of a pass is shown: the gauge position and the percentage text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiffle {

// The gauge shows p rounded to a whole number, a tie going to the even neighbour,
// held within 0..100 (NaN shows as 0).
int gaugePosition(double p);

// p rounded to hundredths (as an integer count of hundredths) the way the
// percentage text rounds it: on the 18-significant-digit decimal expansion of p,
// a third decimal of 5 or more rounding up.
std::int64_t percentHundredths(double p);

// A count of hundredths written with the pattern "0.##": no thousands separators,
// and the separator with one or two decimals only when the fraction is not zero.
std::string formatHundredths(std::int64_t hundredths, std::string_view decimalSeparator);

} // namespace quiffle
