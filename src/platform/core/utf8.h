#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The offset of the first byte that does not belong to well-formed UTF-8 (an overlong form,
// a surrogate, a code point above U+10FFFF or a cut sequence), or npos when the text is valid.
std::size_t FindInvalidUtf8(std::string_view text);

// The text without Unicode white space (U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680,
// U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000) at either end. The text must be
// valid UTF-8.
std::string_view TrimWhiteSpace(std::string_view text);

}  // namespace platform
