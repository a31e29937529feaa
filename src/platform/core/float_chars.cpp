#include "platform/core/float_chars.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace platform {

#if defined(__cpp_lib_to_chars)

double ShortestDecimal(float value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  double shortest = 0;
  std::from_chars(text.data(), written.ptr, shortest);
  return shortest;
}

std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
  return std::from_chars(first, last, value);
}

std::from_chars_result ReadFloat(const char* first, const char* last, double& value) {
  return std::from_chars(first, last, value);
}

#else

namespace {

// strtod's syntax is wider than from_chars's (hexadecimal, "inf", leading space and '+'):
// what from_chars would refuse is refused before the C library sees it.
bool StartsLikeFromChars(const char* first, const char* last) {
  if (first != last && *first == '-') ++first;
  return first != last && ((*first >= '0' && *first <= '9') || *first == '.') &&
         !(last - first > 1 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X'));
}

template <typename Float, typename Parse>
std::from_chars_result Read(const char* first, const char* last, Float& value, Parse parse) {
  if (!StartsLikeFromChars(first, last)) return {first, std::errc::invalid_argument};
  const std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  const Float parsed = parse(text.c_str(), &end);
  const char* stop = first + (end - text.c_str());
  if (stop == first) return {first, std::errc::invalid_argument};
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = parsed;
  return {stop, std::errc()};
}

}  // namespace

double ShortestDecimal(float value) {
  std::array<char, 32> text{};
  // Nine significant digits always read back as the same float; the first precision that
  // does is the shortest, and printf rounds it to the nearest.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text.data(), text.size(), "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text.data(), nullptr) == value) break;
  }
  return std::strtod(text.data(), nullptr);
}

std::from_chars_result ReadFloat(const char* first, const char* last, float& value) {
  return Read(first, last, value, [](const char* text, char** end) { return std::strtof(text, end); });
}

std::from_chars_result ReadFloat(const char* first, const char* last, double& value) {
  return Read(first, last, value, [](const char* text, char** end) { return std::strtod(text, end); });
}

#endif

}  // namespace platform
