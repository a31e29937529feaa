#pragma once

#include "platform/scene/component.h"

namespace Zorvik {

// Reloads the active scene by its name; the game plays every level in a fresh copy.
// (Named SceneLoader in scene data.)
class SceneLoader : public platform::Component {
 public:
  // The old scene is torn down at the end of this frame, its section objects forgotten,
  // and the new copy built in its place.
  void Reload();
};

}  // namespace Zorvik
