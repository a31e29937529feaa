#pragma once

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/service_attribute.h"
#include "game/jokes/joke.h"

namespace Zorvik::Quillop {

// A catalogue of show items dealt in file order, endlessly; the cursor (the index of the
// last item dealt, -1 for none) is read from the store once and written back by Commit.
class IJokeService : public IService {
 public:
  virtual const Joke& Current() = 0;
  virtual void Load() = 0;
  virtual const Joke& Next() = 0;
  virtual const Joke& Random() = 0;
  virtual void Commit() = 0;
};

// The shared catalogue logic over one resource and one stored key.
class JokeCatalogue : public IJokeService {
 public:
  // Reads the file once; a missing file fails and leaves the catalogue unloaded, a bad line
  // fails and leaves the records before it, loaded.
  void Load() override;
  const Joke& Next() override;
  const Joke& Current() override;
  const Joke& Random() override;
  void Commit() override;

  bool IsLoaded() const { return jokes.has_value(); }
  std::size_t Count() const { return jokes ? jokes->size() : 0; }
  // The resource's file, for messages.
  std::string FileName() const;

 protected:
  JokeCatalogue(const char* resource, const char* key, int recordsPerLine)
      : resource_(resource), key_(key), recordsPerLine_(recordsPerLine) {}

 private:
  int NextJokeIndex();
  const std::vector<Joke>& Records(const char* operation) const;

  const char* resource_;
  const char* key_;
  int recordsPerLine_;
  std::optional<std::vector<Joke>> jokes;
  int nextJokeIndex = INT_MIN;
};

// Punchline jokes, from "Jokes/punchline", one record a line.
class JokesService : public JokeCatalogue {
 public:
  static constexpr const char* JOKE_CURSOR = "_JOKE_";
  JokesService() : JokeCatalogue("Jokes/punchline", JOKE_CURSOR, 1) {}
};

// Heckles, from "Jokes/heckler", two records a line.
class HecklesService : public JokeCatalogue {
 public:
  static constexpr const char* HECKLER_CURSOR = "_HECKLER_CURSOR_";
  HecklesService() : JokeCatalogue("Jokes/heckler", HECKLER_CURSOR, 2) {}
};

}  // namespace Zorvik::Quillop
