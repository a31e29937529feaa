/*
 * Serves number texts from two stores: ten shared digit strings, and a per-object table filled
 * once by the constructor. Lookups return references or pointers into them, so table texts last
 * only as long as their object.
 */
#include "framework/core/number_to_string.h"

#include <charconv>
#include <stdexcept>

namespace Zorvik {

namespace {
const std::string& Empty() {
  static const std::string empty;
  return empty;
}
}  // namespace

const std::array<std::string, 10>& NumberToString::NUMBERS() {
  static const std::array<std::string, 10> digits{"0", "1", "2", "3", "4",
                                                  "5", "6", "7", "8", "9"};
  return digits;
}

const std::string& NumberToString::GetNumberString(int number) {
  if (number < 0 || number > 9) return Empty();
  return NUMBERS()[static_cast<std::size_t>(number)];
}

int NumberToString::GetStrings(int number, std::span<const std::string*> strings) {
  if (number < 1) return 0;
  std::size_t i = 0;
  while (i < strings.size()) {
    // For 305 the entries become "5", "0", "3" and the result is 3; with room for two, "5" and "0"
    // are written and the highest digit is lost.
    strings[i] = &NUMBERS()[static_cast<std::size_t>(number % 10)];
    ++i;
    if (number < 10) break;
    number /= 10;
  }
  return static_cast<int>(i);
}

NumberToString::NumberToString(int max, const std::string& prefix, const std::string& sufix)
    : max(max) {
  if (max < -1) throw std::invalid_argument("NumberToString needs max >= -1, got " + std::to_string(max));
  // A max of -1 wraps around to size 0, giving an empty table.
  numbers.resize(static_cast<std::size_t>(max) + 1);
  std::string builder;
  // Enough for any 32-bit int, so the conversion's error code needs no check.
  char digits[16];
  for (int i = 0; i <= max; ++i) {
    builder.clear();
    builder += prefix;
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, i);
    builder.append(digits, end);
    builder += sufix;
    numbers[static_cast<std::size_t>(i)] = builder;
  }
}

const std::string& NumberToString::GetNumberToString(int number) const {
  if (number < 0 || number > max) return Empty();
  return numbers[static_cast<std::size_t>(number)];
}

}  // namespace Zorvik
