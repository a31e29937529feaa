#pragma once

#include "platform/core/math.h"

namespace platform {
class GameObject;
class Scene;
class SceneLoader;
class Template;
}  // namespace platform

namespace Zorvik::Brimtok {
class Multiplier;
}

namespace Zorvik {

// Lays slices end to end under a level root: each clone starts at the running next position
// and the next one starts at its edge. Multiplier gates are numbered 1, 2, 3 … as they are
// added, and only the latest one wins on touch.
class SlicePlacer {
 public:
  SlicePlacer(platform::SceneLoader& loader, platform::Scene& scene, platform::GameObject& root)
      : loader_(loader), scene_(scene), root_(root) {}

  platform::Vec3 Next() const { return next_; }
  void SetNext(platform::Vec3 next) { next_ = next; }

  // A clone under the root that keeps its template's pose.
  platform::GameObject& Clone(const platform::Template& slice);
  // A clone under the root at the next position; the next position does not move.
  platform::GameObject& PlaceAtNext(const platform::Template& slice);
  // A clone under the root at the next position; the next position moves to its edge.
  platform::GameObject& Place(const platform::Template& slice);
  void AddMultiplier(const platform::Template& gate);

  // The world position of the edge of the LevelSlice on a slice's root.
  static platform::Vec3 EdgeOf(const platform::GameObject& slice);

 private:
  platform::SceneLoader& loader_;
  platform::Scene& scene_;
  platform::GameObject& root_;
  platform::Vec3 next_{};
  int counter_ = 1;
  Brimtok::Multiplier* last_ = nullptr;
};

}  // namespace Zorvik
