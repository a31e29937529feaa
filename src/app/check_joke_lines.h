#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "game/jokes/joke.h"

namespace quillop::app {

// What the joke file reader cannot see, over the records it read from `file`, `recordsPerLine`
// to a line. Every line is spoken by the voice, so a text that is empty or holds anything but
// letters, spaces and the plain punctuation . , ! ? ' - ; : (digits, symbols, quotes, anything
// outside ASCII) fails the file with a DataError naming the first such line. A set-up or taunt
// said twice, and an answer that repeats another answer of the file, still play, so each is
// only a "warning: " line on `warnings`. Texts count as the same when their letters and digits
// are, whatever the case, spacing and punctuation.
void CheckJokeLines(const std::vector<Zorvik::Quillop::Joke>& records, int recordsPerLine, const std::string& file,
                    std::ostream& warnings);

}  // namespace quillop::app
