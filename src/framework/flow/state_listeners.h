#pragma once

#include <memory>

#include "framework/flow/game_state.h"
#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"

namespace Zorvik {

class AnalyticsService;
class LevelService;

// Passes one phase on to a list of the scene data, every time it is set.
class ChangeGameStateListener : public platform::Component {
 public:
  GameState target = GameState::LOADING;
  platform::ListenerList<> onGameState;
  bool loaded = false;

 protected:
  void Awake() override { TrySubscribe(); }
  void Start() override { TrySubscribe(); }

 private:
  void TrySubscribe();
  void OnState(GameState state);
};

// Invokes its list at READY while the stored level is `level`.
class LevelReadyListener : public platform::Component {
 public:
  int level = 0;
  platform::ListenerList<> onLevelReady;
  bool loaded = false;

  // Invokes the list without looking at the phase or the level.
  void Execute();

 protected:
  void Awake() override { TrySubscribe(); }
  void Start() override { TrySubscribe(); }

 private:
  void TrySubscribe();
  void OnState(GameState state);
};

// Starts play at the first level-start announcement of its scene, then leaves.
class LevelStartedListener : public platform::Component {
 public:
  platform::ListenerList<> onLevelStarted;

 protected:
  void Awake() override;

 private:
  void OnGameStarted();
};

// At the first WIN: reports the cleared level with the score and advances the stored level.
class LevelClearListener : public platform::Component {
 public:
  std::shared_ptr<LevelService> levelService;
  std::shared_ptr<AnalyticsService> analyticsService;

 protected:
  void Start() override;

 private:
  void OnState(GameState state);
};

// At the first GAME_OVER: reports the level as failed; the stored level stays.
class GameOverListener : public platform::Component {
 public:
  std::shared_ptr<LevelService> levelService;
  std::shared_ptr<AnalyticsService> analyticsService;

 protected:
  void Start() override;

 private:
  void OnState(GameState state);
};

// Invokes its list at the first finish-line announcement of its scene, then leaves.
class FinishLineCrossedListener : public platform::Component {
 public:
  platform::ListenerList<> OnFinishLineCrossed;

 protected:
  void Awake() override;

 private:
  void OnCrossed();
};

}  // namespace Zorvik
