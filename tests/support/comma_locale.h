#pragma once

#include <locale>

namespace testing_support {

// A culture whose decimal separator is the comma and whose group separator is the point.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
};

}  // namespace testing_support
