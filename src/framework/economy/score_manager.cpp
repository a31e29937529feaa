/*
 * Keeps the level's running score and hands the total to ScoreService on a win. Start subscribes
 * to the scene's state changes if it has a manager for them; OnDestroy sets the stored score back
 * to 0.
 */
#include "framework/economy/score_manager.h"

#include "framework/core/service_container.h"
#include "framework/data/player_services.h"
#include "framework/economy/saturating.h"
#include "framework/flow/game_state_manager.h"

namespace Zorvik {

int ScoreManager::Best() const { return ServiceContainer::Instance().GetSingle<ScoreService>()->Best(); }

int ScoreManager::Total() const { return SaturatingMultiply(multipler, current); }

void ScoreManager::Add(int value) {
  // Negative values are ignored without an event; zero still raises onChange.
  if (value < 0) return;
  current = SaturatingAdd(current, value);
  onChange.Invoke(current);
}

void ScoreManager::Awake() { scoreService = ServiceContainer::Instance().GetSingle<ScoreService>(); }

void ScoreManager::Start() {
  if (auto* manager = ServiceContainer::Instance().GetFromScene<GameStateManager>()) {
    manager->onChangeGameState.AddListener<&ScoreManager::OnChangeGameState>(*this);
  }
}

void ScoreManager::OnChangeGameState(GameState state) {
  if (state != GameState::WIN) return;
  scoreService = ServiceContainer::Instance().GetSingle<ScoreService>();
  // The total is taken at the win: 40 points at multipler 3 store 120.
  scoreService->SetScore(Total());
}

void ScoreManager::OnDestroy() {
  if (scoreService) scoreService->SetScore(0);
}

}  // namespace Zorvik
