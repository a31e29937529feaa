#pragma once

#include <functional>
#include <memory>

#include "framework/flow/game_state.h"
#include "platform/scene/component.h"

namespace Zorvik {

class LevelService;
class PellowAnalytics;

// Reports each level of its scene to the publisher SDK: a start when the level is ready,
// then its completion or its failure.
class PellowManager : public platform::Component {
 public:
  std::shared_ptr<PellowAnalytics> pellowAnalytics;
  std::shared_ptr<LevelService> levelService;

  // READY: the stored current level and a start; WIN: a completion; GAME_OVER: a failure.
  void GameStateHandler(GameState state);
  // Shows the SDK's no-connection pop-up, whose close runs `closeCallback` once. Without a
  // started SDK nothing is shown and `closeCallback` never runs.
  void ShowNoConnectionBanner(std::function<void()> closeCallback);

 protected:
  // Subscribes for the scene's life: the listener goes away with the scene.
  void Awake() override;
};

}  // namespace Zorvik
