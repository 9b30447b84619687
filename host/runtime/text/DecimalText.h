#pragma once

#include <string>

namespace host {

// The most digits after the point that DecimalText writes.
inline constexpr int kMostDecimals = 15;

// The number in decimal, as PMString::AsNumber writes it: at most `decimals` digits after the point
// (clamped to 0..kMostDecimals), cut off or, with `round`, rounded half away from zero, both from the
// shortest decimal form that reads back as the same double; without `trailingZeros` the fraction loses
// its zeros at the end, and the point when nothing is left. "-0" is "0"; infinities and NaN are "inf",
// "-inf" and "nan".
std::string DecimalText(double number, int decimals, bool round, bool trailingZeros);

} // namespace host
