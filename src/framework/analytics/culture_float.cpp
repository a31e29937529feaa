/*
 * Turns text into a float under a given pair of separators, independent of the C locale's own
 * number reading. The caller obtains the separators from the global locale or supplies its own.
 * TryParseFloat trims the text, takes off the sign, answers the two named values directly, and
 * otherwise copies the number into a plain form that goes to the platform reader. The sign returns
 * only at the end.
 */
#include "framework/analytics/culture_float.h"

#include <cctype>
#include <limits>
#include <locale>
#include <string>

#include "platform/core/float_chars.h"

namespace Zorvik {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The casts matter: tolower is undefined for a negative char, which bytes above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

NumberFormat CurrentNumberFormat() {
  // A default-constructed std::locale is a copy of the global one, so a later change of the global
  // locale shows at the next call. The classic locale gives '.' and ','.
  const auto& punct = std::use_facet<std::numpunct<char>>(std::locale());
  return {punct.decimal_point(), punct.thousands_sep()};
}

bool TryParseFloat(std::string_view text, const NumberFormat& format, float& value) {
  // Cleared first, so that every failing return below leaves 0.
  value = 0;
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  std::string_view body = text.substr(begin, end - begin);

  bool negative = false;
  // One sign at most is taken here; in "--5" the second one is no digit and the parse fails. The
  // standard from_chars form has no leading plus.
  if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualsNoCase(body, "Infinity")) {
    value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return true;
  }
  if (EqualsNoCase(body, "NaN")) {
    value = std::numeric_limits<float>::quiet_NaN();
    return true;
  }

  // Rewritten in the one form from_chars reads, whatever the culture's separators.
  std::string plain;
  plain.reserve(body.size());
  std::size_t i = 0;
  bool digits = false;
  while (i < body.size()) {
    const char c = body[i];
    if (IsDigit(c)) {
      plain += c;
      digits = true;
    } else if (c == format.groupSeparator && digits) {
      // A group separator needs a digit before it and counts for nothing.
    } else {
      break;
    }
    ++i;
  }
  // With ',' as decimal and '.' as group separator, "1.234,5" has become "1234" here and ends as
  // "1234.5".
  if (i < body.size() && body[i] == format.decimalSeparator) {
    plain += '.';
    for (++i; i < body.size() && IsDigit(body[i]); ++i) {
      plain += body[i];
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < body.size() && (body[j] == '-' || body[j] == '+')) exponent += body[j++];
    const std::size_t firstDigit = j;
    while (j < body.size() && IsDigit(body[j])) exponent += body[j++];
    // An "e" without digits is not an exponent, and so is text the number does not take.
    if (j > firstDigit) {
      // Position moves past the exponent only when it has digits, so "12e" stays at the 'e' and
      // fails the length check below.
      plain += exponent;
      i = j;
    }
  }
  if (i != body.size()) return false;

  float parsed = 0;
  const auto [ptr, error] = platform::ReadFloat(plain.data(), plain.data() + plain.size(), parsed);
  if (error == std::errc::result_out_of_range) {
    // Out of range is either too large or too small: a double still tells them apart.
    double wide = 0;
    const auto [ptr2, error2] = platform::ReadFloat(plain.data(), plain.data() + plain.size(), wide);
    // "1e60" fits a double and is above 1, so it becomes infinity; "1e-60" becomes 0. When even
    // the double overflows, as with "1e-400", the exponent's sign decides.
    const bool tooLarge = error2 == std::errc::result_out_of_range ? plain.find("e-") == std::string::npos
                                                                  : wide > 1.0;
    parsed = tooLarge ? std::numeric_limits<float>::infinity() : 0.0f;
  } else if (error != std::errc() || ptr != plain.data() + plain.size()) {
    return false;
  }
  value = negative ? -parsed : parsed;
  return true;
}

}  // namespace Zorvik
