#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace Zorvik {

// Ready-made texts for numbers, so that a counter can be shown without building a string
// each time it changes. Nothing here builds a string after construction.
class NumberToString {
 public:
  // The ten digits "0" to "9", shared by the whole program.
  static const std::array<std::string, 10>& NUMBERS();

  // The digit's text for 0 to 9, the empty text otherwise.
  static const std::string& GetNumberString(int number);
  // Writes the digits of `number`, units first, as the shared digit texts; returns how
  // many it wrote. Nothing for numbers below 1; stops when the array is full.
  static int GetStrings(int number, std::span<const std::string*> strings);

  // Texts prefix + i + sufix for every i from 0 to max. A max below -1 is refused.
  explicit NumberToString(int max, const std::string& prefix = "", const std::string& sufix = "");

  int Max() const { return max; }
  // The cached text for 0 to max (the same object on every call), the empty text otherwise.
  const std::string& GetNumberToString(int number) const;

 private:
  int max;
  std::vector<std::string> numbers;
};

}  // namespace Zorvik
