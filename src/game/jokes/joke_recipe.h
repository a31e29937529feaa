#pragma once

#include <string>
#include <vector>

#include "game/jokes/joke.h"
#include "platform/data/data_asset.h"

namespace Zorvik::Quillop {

// One joke in authored form, as a data asset.
class JokeRecipe : public platform::DataAsset {
 public:
  std::string ask;
  int rightResponse = 0;
  std::vector<std::string> responses;

  const std::string& Ask() const { return ask; }
  int CorrectResponse() const { return rightResponse; }
  const std::vector<std::string>& Responses() const { return responses; }
  Joke GetJoke() const { return Joke(ask, rightResponse, responses); }
};

// A fixed list of jokes with a cursor that stops after the last one.
class JokeSetData {
 public:
  explicit JokeSetData(std::vector<Joke> jokes) : jokes_(std::move(jokes)) {}

  int Count() const { return static_cast<int>(jokes_.size()); }
  int Current() const { return current_; }
  // The next joke; once the cursor is past the last one, the empty record, and the cursor
  // stays where it is.
  Joke Next() {
    if (current_ < Count()) ++current_;
    if (current_ >= Count()) return Joke{};
    return jokes_[static_cast<std::size_t>(current_)];
  }

 private:
  std::vector<Joke> jokes_;
  int current_ = -1;
};

}  // namespace Zorvik::Quillop
