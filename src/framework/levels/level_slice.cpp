/*
 * Gives the world position of a slice's edge, and throws with the object's path when none is set.
 */
#include "framework/levels/level_slice.h"

#include <stdexcept>

#include "platform/scene/game_object.h"

namespace Zorvik {

platform::Vec3 LevelSlice::Edge() const {
  if (!edge) throw std::runtime_error("LevelSlice on \"" + GetGameObject().Path() + "\" has no edge");
  return edge->Position();
}

}  // namespace Zorvik
