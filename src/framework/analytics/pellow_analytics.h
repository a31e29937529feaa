#pragma once

#include "framework/core/service_attribute.h"

namespace Zorvik {

// Turns level events into the publisher SDK's stage calls. It carries no mark: it is only
// fetched as a single. Each call reaches the SDK at the moment it is made.
class PellowAnalytics : public IService {
 public:
  // The SDK takes `level` as its current stage, then the stage starts.
  void LevelStart(int level);
  void LevelStart();
  // Level size 1 and score -1, the SDK's own defaults: the game passes no score.
  void LevelCompleted();
  void LevelFail();
};

}  // namespace Zorvik
