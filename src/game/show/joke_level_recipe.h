#pragma once

#include <vector>

#include "game/jokes/joke.h"
#include "platform/data/data_asset.h"

namespace Zorvik::Quillop {

// The item kinds of one show, for levels from `minlevel` on. The run-time cursor and the
// double-heckler flag live on the shared asset, so they carry over from show to show.
class JokeLevelRecipe : public platform::DataAsset {
 public:
  int minlevel = 1;
  std::vector<JokeType> jokeTypes;
  int current = 0;
  bool hasDoubleHeckler = false;

  // The asset was loaded: cursor at the start, a fresh coin flip.
  JokeLevelRecipe();

  int Minlevel() const { return minlevel; }
  // Whether another item is due. Past the end, a recipe that ends with a heckle and has won
  // the coin flip steps back once to repeat that heckle. An empty recipe is an error.
  bool HasNext();
  JokeType Next();
  bool TryNext(JokeType& jokeType);
  JokeType Current() const;
  int Progression() const { return current; }
  // Items this show will deal, the repeated heckle counted.
  int AmountOfJokes() const;
  // Cursor back to the start and a fresh coin flip.
  void Reset();

 private:
  bool LastIsHeckle() const;
  bool RandomFactor() const { return hasDoubleHeckler; }
  static bool CoinFlip();
};

}  // namespace Zorvik::Quillop
