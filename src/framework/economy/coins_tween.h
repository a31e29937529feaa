#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace platform {
class RectTransform;
class Template;
}  // namespace platform

namespace Zorvik {

// A burst of coin images that spring out from a point, pause, and fly to the end point.
// Positions are in canvas units (the UI's own space).
class CoinsTween : public platform::Component {
 public:
  std::shared_ptr<const platform::Template> coin;
  int amount = 10;
  float spawnDelay = 0.1f;
  platform::RectTransform* endPoint = nullptr;
  float moveTime = 0.15f;
  float pauseTime = 0.5f;

  void Play(platform::Vec3 startPosition);
  void Play(platform::RectTransform* from);
  // Scene data calls it with no argument: from the burst's own place.
  void PlayHere();
};

}  // namespace Zorvik
