#pragma once

#include <memory>
#include <vector>

#include "framework/levels/level_recipe_base.h"

namespace platform {
class Random;
class Template;
}  // namespace platform

namespace Zorvik {

class SlicePlacer;

// A runner level made of slice templates: a start ground, required then random middle
// slices, and either a simple end ground or a long end part of end grounds with a row of
// multiplier gates, the last of which wins the level.
class LevelRecipe : public LevelRecipeBase {
 public:
  using Slice = std::shared_ptr<const platform::Template>;

  int minLevel = 0;
  bool useRandomStartGround = false;
  Slice startGround;
  std::vector<Slice> randomStartGrounds;
  std::vector<Slice> requireds;
  int random = 0;
  std::vector<Slice> randomSlices;
  bool useRandomEndGround = false;
  Slice endGround;
  bool useSlices = false;
  Slice startEndGround;
  std::vector<Slice> requiredEndGrounds;
  int amountOfRandomEndGrounds = 3;
  std::vector<Slice> randomEndGrounds;
  bool canRepeatSlicesSequentially = true;
  bool createMultiplier = false;
  Slice multiplier;
  Slice lastEndGround;

  int MinLevel() const override { return minLevel; }
  int Slices() const { return random + static_cast<int>(requireds.size()); }

  // Builds the level in the active scene under a new top-level object "Level".
  std::shared_ptr<ILevel> CreateLevel() override;

  // An error naming the recipe when a slice it needs is missing, a pool it draws from is
  // empty, a count is negative, or a template repeats where repeats are barred.
  void CheckLimits() const;

 private:
  void BuildEnd(SlicePlacer& placer, platform::Random& rng) const;
  const platform::Template& ChooseRandomEndGround(const platform::Template* previous, platform::Random& rng) const;
};

}  // namespace Zorvik
