#pragma once

#include <string_view>

namespace Zorvik {

// The separators of a culture's number format.
struct NumberFormat {
  char decimalSeparator = '.';
  char groupSeparator = ',';
};

// The number format of the process's current (global) locale.
NumberFormat CurrentNumberFormat();

// Reads a float as the platform's standard float parse does with group separators
// allowed: white space around it, a leading sign, digits with group separators before the
// decimal separator, a fraction, an exponent, and Infinity or NaN in any letter case. Any
// other text fails with `value` 0. A number too large for a float reads as an infinity.
bool TryParseFloat(std::string_view text, const NumberFormat& format, float& value);

}  // namespace Zorvik
