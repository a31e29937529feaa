/*
 * Gives each relay component its own static event, so scene data can signal code that subscribes
 * to it without either side holding the other.
 */
#include "framework/flow/action_relays.h"

namespace Zorvik {

namespace {
void RaiseIfHeard(const platform::Event<>& event) {
  if (event.HasSubscribers()) event.Raise();
}
}  // namespace

// The event is built at the first call, so it exists whether a subscriber or Execute gets here
// first.
platform::Event<>& LevelStartAction::OnGameStarted() {
  static platform::Event<> event;
  return event;
}
void LevelStartAction::Execute() { RaiseIfHeard(OnGameStarted()); }

platform::Event<>& LevelUPAction::OnLevelUp() {
  static platform::Event<> event;
  return event;
}
void LevelUPAction::Execute() { RaiseIfHeard(OnLevelUp()); }

platform::Event<>& GameOverAction::OnGameOver() {
  static platform::Event<> event;
  return event;
}
void GameOverAction::Execute() { RaiseIfHeard(OnGameOver()); }

platform::Event<>& FinishLineCrossedAction::OnFinishLineCrossed() {
  static platform::Event<> event;
  return event;
}
void FinishLineCrossedAction::Execute() { RaiseIfHeard(OnFinishLineCrossed()); }

}  // namespace Zorvik
