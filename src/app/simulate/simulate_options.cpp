/*
 * Reads the text of --shard into a Shard, refusing whatever isn't two whole numbers in range.
 */
#include "app/simulate/simulate_options.h"

#include <charconv>
#include <stdexcept>

#include "app/usage_error.h"

namespace quillop::app {

namespace {
// from_chars stops at the first character that doesn't fit, so the end check is what refuses "2x".
bool ParseInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

Shard ParseShard(const std::string& text) {
  const auto slash = text.find('/');
  Shard shard;
  // "2/3" passes and "3/3" doesn't; a count of at least 1 also keeps Holds from dividing by zero.
  if (slash == std::string::npos || !ParseInt(std::string_view(text).substr(0, slash), shard.index) ||
      !ParseInt(std::string_view(text).substr(slash + 1), shard.count) || shard.count < 1 || shard.index < 0 ||
      shard.index >= shard.count) {
    throw UsageError("--shard takes K/N with 0 <= K < N, got \"" + text + "\"");
  }
  return shard;
}

}  // namespace quillop::app
