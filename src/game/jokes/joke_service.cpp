#include "game/jokes/joke_service.h"

#include <stdexcept>

#include "game/jokes/joke_file.h"
#include "platform/app/engine.h"
#include "platform/core/errors.h"
#include "platform/store/key_value_store.h"
#include "platform/random/random.h"
#include "platform/resources/resources.h"

namespace Zorvik::Quillop {

std::string JokeCatalogue::FileName() const {
  return platform::Engine::Current().GetResources().TextResourcePath(resource_);
}

void JokeCatalogue::Load() {
  if (jokes) return;
  const platform::Resources& resources = platform::Engine::Current().GetResources();
  const std::string file = FileName();
  if (!resources.Exists(file)) throw platform::DataError(file + ": no such joke file");
  const std::string text = resources.LoadTextResource(resource_);
  jokes.emplace();
  ReadJokeFile(text, recordsPerLine_, file, *jokes);
}

int JokeCatalogue::NextJokeIndex() {
  if (nextJokeIndex == INT_MIN) nextJokeIndex = platform::Engine::Current().Store().GetInt(key_, -1);
  return nextJokeIndex;
}

const std::vector<Joke>& JokeCatalogue::Records(const char* operation) const {
  if (!jokes || jokes->empty()) {
    throw std::out_of_range(std::string(operation) + " on an empty catalogue (" + resource_ + ")");
  }
  return *jokes;
}

const Joke& JokeCatalogue::Next() {
  const std::vector<Joke>& records = Records("Next");
  // Wide and never negative: a stored cursor of INT_MAX, or a negative one written by hand,
  // still lands on a record.
  const long long count = static_cast<long long>(records.size());
  const long long c = static_cast<long long>(NextJokeIndex()) + 1;
  nextJokeIndex = static_cast<int>(((c % count) + count) % count);
  return records[static_cast<std::size_t>(nextJokeIndex)];
}

const Joke& JokeCatalogue::Current() {
  const std::vector<Joke>& records = Records("Current");
  const int index = NextJokeIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= records.size()) {
    throw std::out_of_range(std::string("Current: cursor ") + std::to_string(index) + " is outside " + resource_);
  }
  return records[static_cast<std::size_t>(index)];
}

const Joke& JokeCatalogue::Random() {
  const std::vector<Joke>& records = Records("Random");
  const int count = static_cast<int>(records.size());
  return records[static_cast<std::size_t>(platform::Engine::Current().GetRandom().Range(0, count))];
}

void JokeCatalogue::Commit() { platform::Engine::Current().Store().SetInt(key_, NextJokeIndex()); }

}  // namespace Zorvik::Quillop
