/*
 * Walks a cursor through a show's list of item kinds and may deal a closing heckle twice. TryNext
 * asks HasNext and then calls Next, which reads the item at the cursor and moves on. HasNext is
 * not a pure query: past the end it can move the cursor back and use up the coin flip.
 */
#include "game/show/joke_level_recipe.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/random/random.h"

namespace Zorvik::Quillop {

JokeLevelRecipe::JokeLevelRecipe() { Reset(); }

bool JokeLevelRecipe::CoinFlip() {
  // The generator may not exist yet when the type registry makes a throwaway instance.
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine && engine->GetRandom().Value() < 0.5f;
}

void JokeLevelRecipe::Reset() {
  current = 0;
  hasDoubleHeckler = CoinFlip();
}

bool JokeLevelRecipe::LastIsHeckle() const {
  if (jokeTypes.empty()) throw std::out_of_range("the show recipe " + AssetPath() + " has no items");
  return jokeTypes.back() == JokeType::HECKLE;
}

bool JokeLevelRecipe::HasNext() {
  if (current < static_cast<int>(jokeTypes.size())) return true;
  if (LastIsHeckle() && RandomFactor()) {
    // With three items ending in a heckle, current is 3 here; stepping back to 2 lets Next deal
    // that heckle again. The cleared flag makes the following call at 3 return false.
    hasDoubleHeckler = false;
    --current;
    return true;
  }
  return false;
}

JokeType JokeLevelRecipe::Next() {
  // Current throws when the cursor is out of range, so a failed Next leaves it unmoved.
  const JokeType kind = Current();
  ++current;
  return kind;
}

bool JokeLevelRecipe::TryNext(JokeType& jokeType) {
  if (HasNext()) {
    jokeType = Next();
    return true;
  }
  jokeType = JokeType::INVALID;
  return false;
}

JokeType JokeLevelRecipe::Current() const {
  if (current < 0 || current >= static_cast<int>(jokeTypes.size())) {
    throw std::out_of_range("the show recipe " + AssetPath() + " has no item " + std::to_string(current));
  }
  return jokeTypes[static_cast<std::size_t>(current)];
}

int JokeLevelRecipe::AmountOfJokes() const {
  return static_cast<int>(jokeTypes.size()) + (LastIsHeckle() && hasDoubleHeckler ? 1 : 0);
}

}  // namespace Zorvik::Quillop
