// The joke files' reader on any text: a DataError is the only way it may refuse one, and
// what it accepts holds the records each line promised.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/jokes/joke_file.h"
#include "platform/core/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the layout: punchlines (one record a line) or heckles (two).
  const int recordsPerLine = (data[0] & 1) + 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<Zorvik::Quillop::Joke> records;
  try {
    Zorvik::Quillop::ReadJokeFile(text, recordsPerLine, "fuzz.txt", records);
  } catch (const platform::DataError&) {
    return 0;
  }
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (records.size() != (lines - 1) * static_cast<std::size_t>(recordsPerLine)) std::abort();
  return 0;
}
