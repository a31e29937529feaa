#pragma once

#include "framework/flow/game_state.h"
#include "platform/scene/component.h"

namespace Zorvik {

// Holds the scene's current phase and tells every listener when it changes.
class GameStateManager final : public platform::Component {
 public:
  GameStateEvent onChangeGameState;

  GameState GetGameState() const { return gameState_; }
  // Stores the phase, then tells the list; a repeat of the current phase does nothing. A
  // listener that sets another phase raises a nested notification at once; the rest of the
  // outer one still receives the outer phase.
  void SetState(GameState state);

 protected:
  // The play log names the level this scene plays.
  void Awake() override;

 private:
  GameState gameState_ = GameState::LOADING;
};

// Sets a phase from scene data.
class ChangeGameStateAction : public platform::Component {
 public:
  GameState state = GameState::LOADING;

  void Execute();
};

}  // namespace Zorvik
