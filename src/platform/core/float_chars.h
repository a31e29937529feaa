#pragma once

#include <charconv>

namespace platform {

// Floating-point numbers to and from text in the one form that ignores the locale
// ("-12.5e-3"), as std::to_chars and std::from_chars do. A standard library without their
// floating-point overloads (the web build's) gets the same results from the C library,
// which there always reads and writes that form.

// The shortest decimal that reads back as `value`, as the nearest double: 12.9f gives 12.9
// rather than 12.899999618530273. `value` must be finite.
double ShortestDecimal(float value);

// Reads [first, last) as std::from_chars does with the general format: the end of what was
// read, errc::invalid_argument when nothing was, errc::result_out_of_range (value unchanged)
// when the number does not fit.
std::from_chars_result ReadFloat(const char* first, const char* last, float& value);
std::from_chars_result ReadFloat(const char* first, const char* last, double& value);

}  // namespace platform
