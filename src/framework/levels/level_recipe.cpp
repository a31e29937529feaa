/*
 * Builds a level by cloning slice templates, each starting at the edge of the one before.
 * CreateLevel checks the recipe first, so the later draws and dereferences rely on CheckLimits
 * instead of testing again. One SlicePlacer carries the running position through the start, middle
 * and end parts, and one random generator serves all draws. The result is a payload with the level
 * root and the player's spawner.
 */
#include "framework/levels/level_recipe.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "framework/levels/level_recipe_payload.h"
#include "framework/levels/slice_placer.h"
#include "platform/app/engine.h"
#include "platform/data/template.h"
#include "platform/random/random.h"
#include "platform/scene/scene.h"
#include "platform/data/scene_loader.h"
#include "platform/scene/scene_manager.h"

namespace Zorvik {

namespace {

using SlicePool = std::vector<LevelRecipe::Slice>;

// The pool must hold at least one entry and no null ones. Three entries give an index from 0 to 2.
const platform::Template& PickAny(const SlicePool& pool, platform::Random& rng) {
  return *pool[static_cast<std::size_t>(rng.Range(0, static_cast<int>(pool.size())))];
}

// Compares each entry with those behind it, by pointer and not by content. In A, B, A the first A
// meets the last one.
bool HasRepeats(const SlicePool& pool) {
  for (std::size_t i = 0; i < pool.size(); ++i) {
    if (std::find(pool.begin() + static_cast<std::ptrdiff_t>(i) + 1, pool.end(), pool[i]) != pool.end()) return true;
  }
  return false;
}

// A copy of a template that keeps its pose and never wakes: its parent stays inactive.
platform::GameObject& DormantCopy(platform::SceneLoader& loader, platform::Scene& scene, const platform::Template& slice) {
  // The holder stands beside the level root, not under it, so a walk through the level's children
  // does not meet this copy.
  platform::GameObject& holder = scene.CreateObject("Level start ground");
  // Switched off before the copy is made, so the copy has an inactive parent from the start.
  holder.SetActive(false);
  return loader.Instantiate(scene, slice, &holder.GetTransform());
}

}  // namespace

// Stops at the first broken rule. Slots that depend on an option are demanded only when that
// option is on, so a recipe with useSlices may lack an endGround.
void LevelRecipe::CheckLimits() const {
  const auto fail = [this](const std::string& what) {
    throw std::invalid_argument("level recipe \"" + AssetPath() + "\": " + what);
  };
  const auto noGaps = [&fail](const SlicePool& pool, const char* name) {
    if (std::find(pool.begin(), pool.end(), nullptr) != pool.end()) fail(std::string(name) + " holds an empty entry");
  };
  if (!startGround) fail("needs a startGround");
  if (random < 0) fail("random is negative");
  if (amountOfRandomEndGrounds < 0) fail("amountOfRandomEndGrounds is negative");
  noGaps(randomStartGrounds, "randomStartGrounds");
  noGaps(requireds, "requireds");
  noGaps(randomSlices, "randomSlices");
  noGaps(randomEndGrounds, "randomEndGrounds");
  noGaps(requiredEndGrounds, "requiredEndGrounds");
  if (random > 0 && randomSlices.empty()) fail("random is above 0 but randomSlices is empty");
  if (!useSlices) {
    // Mirrors the choice in BuildEnd: endGround may be missing only when a random end ground will
    // replace it.
    if (!endGround && !(useRandomEndGround && !randomEndGrounds.empty())) fail("needs an endGround");
    return;
  }
  if (!startEndGround) fail("useSlices needs a startEndGround");
  if (!lastEndGround) fail("useSlices needs a lastEndGround");
  if (amountOfRandomEndGrounds > 0 && randomEndGrounds.empty()) {
    fail("amountOfRandomEndGrounds is above 0 but randomEndGrounds is empty");
  }
  // Leaving out the previous pick must not empty the pool. With A listed twice, removing A would
  // leave nothing to draw.
  if (!canRepeatSlicesSequentially && HasRepeats(randomEndGrounds)) {
    fail("randomEndGrounds repeats a template while canRepeatSlicesSequentially is off");
  }
  if (createMultiplier && !multiplier) fail("createMultiplier needs a multiplier");
}

std::shared_ptr<ILevel> LevelRecipe::CreateLevel() {
  // Runs before any object is created, so a rejected recipe leaves the scene as it was.
  CheckLimits();
  platform::Engine& engine = platform::Engine::Current();
  platform::Scene* scene = engine.Scenes().ActiveScene();
  if (!scene) throw std::runtime_error("level recipe \"" + AssetPath() + "\": no active scene to build in");
  platform::Random& rng = engine.GetRandom();

  platform::GameObject& root = scene->CreateObject("Level");
  SlicePlacer placer(engine.Loader(), *scene, root);
  const bool randomStart = useRandomStartGround && !randomStartGrounds.empty();
  // The draw can land on startGround itself; the address comparison below then reuses this clone
  // instead of making a dormant copy.
  const platform::Template& start = randomStart ? PickAny(randomStartGrounds, rng) : *startGround;
  platform::GameObject& startClone = placer.Clone(start);
  // The middle begins at the default start ground's edge and the player at its spawner,
  // whichever start ground was cloned; a copy of the default answers when it was not.
  platform::GameObject& defaultStart =
      &start == startGround.get() ? startClone : DormantCopy(engine.Loader(), *scene, *startGround);
  // Clone does not move the running position, so it has to be set here before the first Place.
  placer.SetNext(SlicePlacer::EdgeOf(defaultStart));

  for (const Slice& slice : requireds) placer.Place(*slice);
  // These draws may repeat a slice back to back; canRepeatSlicesSequentially governs only the end
  // grounds.
  for (int i = 0; i < random; ++i) placer.Place(PickAny(randomSlices, rng));
  BuildEnd(placer, rng);

  // A start ground without a spawner does not stop the build; the payload then hands out none.
  return std::make_shared<LevelRecipePayload>(defaultStart.GetComponentInChildren<PlayerSpawner>(true), &root);
}

// With slices, every required and random end ground gets its own gate when createMultiplier is on:
// two required and three random ones make five gates.
void LevelRecipe::BuildEnd(SlicePlacer& placer, platform::Random& rng) const {
  if (!useSlices) {
    const bool randomEnd = useRandomEndGround && !randomEndGrounds.empty();
    // Nothing follows the final piece, so its edge is not read and it needs no LevelSlice. The
    // same holds for lastEndGround below.
    placer.PlaceAtNext(randomEnd ? PickAny(randomEndGrounds, rng) : *endGround);
    return;
  }
  placer.Place(*startEndGround);
  for (const Slice& slice : requiredEndGrounds) {
    placer.Place(*slice);
    if (createMultiplier) placer.AddMultiplier(*multiplier);
  }
  const platform::Template* previous = nullptr;
  for (int i = 0; i < amountOfRandomEndGrounds; ++i) {
    const platform::Template& pick = ChooseRandomEndGround(previous, rng);
    previous = &pick;
    placer.Place(pick);
    if (createMultiplier) placer.AddMultiplier(*multiplier);
  }
  placer.PlaceAtNext(*lastEndGround);
}

const platform::Template& LevelRecipe::ChooseRandomEndGround(const platform::Template* previous,
                                                             platform::Random& rng) const {
  // The first draw has no previous pick to avoid, and a pool of one has no alternative to offer.
  if (canRepeatSlicesSequentially || randomEndGrounds.size() < 2 || !previous) return PickAny(randomEndGrounds, rng);
  // CheckLimits keeps the entries distinct, so the others are one fewer than the pool.
  SlicePool others;
  others.reserve(randomEndGrounds.size() - 1);
  for (const Slice& slice : randomEndGrounds) {
    // With A, B and C in the pool and B placed last, the draw is between A and C.
    if (slice.get() != previous) others.push_back(slice);
  }
  // The local pool ends here, but randomEndGrounds still owns the template, so the returned
  // reference stays valid.
  return PickAny(others, rng);
}

}  // namespace Zorvik
