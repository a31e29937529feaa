/*
 * Connects phase changes and the process-wide relay events to scene lists, level progress and
 * analytics. Some listeners stay subscribed and react to each matching phase, while the one-shot
 * ones remove their subscription before doing their work. LevelStartedListener joins the two
 * sides: a relay event makes it set PLAYING on the manager, which then notifies the phase
 * listeners. Services are fetched when a phase arrives, not at creation.
 */
#include "framework/flow/state_listeners.h"

#include <stdexcept>

#include "framework/analytics/analytics_service.h"
#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/data/player_services.h"
#include "framework/flow/action_relays.h"
#include "framework/flow/game_state_manager.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

namespace {

GameStateManager* FindManager() { return ServiceContainer::Instance().GetFromScene<GameStateManager>(); }

// The listeners that cannot work without a manager say so, instead of failing on nothing.
GameStateManager& RequireManager(const platform::Component& who, const char* type) {
  GameStateManager* manager = FindManager();
  if (!manager) {
    throw std::runtime_error(std::string(type) + " on \"" + who.GetGameObject().Path() +
                             "\" needs a GameStateManager in the scene");
  }
  return *manager;
}

// Subscribes a listener's phase callback once, when a living manager is found.
template <auto Callback, class Listener>
void SubscribeOnce(Listener& listener) {
  // Called from both Awake and Start; the flag keeps the second call from subscribing again.
  if (listener.loaded) return;
  GameStateManager* manager = FindManager();
  if (!manager) return;
  // Set only once a manager is found, so a failed try in Awake leaves Start free to try again.
  listener.loaded = true;
  manager->onChangeGameState.template AddListener<Callback>(listener);
}

}  // namespace

void ChangeGameStateListener::TrySubscribe() { SubscribeOnce<&ChangeGameStateListener::OnState>(*this); }

void ChangeGameStateListener::OnState(GameState state) {
  if (state == target) onGameState.Invoke();
}

void LevelReadyListener::TrySubscribe() { SubscribeOnce<&LevelReadyListener::OnState>(*this); }

void LevelReadyListener::Execute() { onLevelReady.Invoke(); }

void LevelReadyListener::OnState(GameState state) {
  if (state != GameState::READY) return;
  // The stored level is read at each READY, so a listener for level 3 stays silent once the store
  // has moved to 4.
  if (ServiceContainer::Instance().GetSingle<LevelService>()->CurrentLevel() == level) onLevelReady.Invoke();
}

void LevelStartedListener::Awake() {
  LevelStartAction::OnGameStarted().Subscribe<&LevelStartedListener::OnGameStarted>(*this);
}

void LevelStartedListener::OnGameStarted() {
  // Leaves first, so an announcement raised again by the work below is not meant for this listener
  // any more.
  LevelStartAction::OnGameStarted().Unsubscribe<&LevelStartedListener::OnGameStarted>(*this);
  // The phase changes before onLevelStarted runs, so its entries already find PLAYING unless a
  // phase listener has set another phase. Without a manager this throws and onLevelStarted is not
  // invoked.
  RequireManager(*this, "LevelStartedListener").SetState(GameState::PLAYING);
  onLevelStarted.Invoke();
}

// Throws at Start when the scene has no manager, whereas GameOverListener simply stays
// unsubscribed.
void LevelClearListener::Start() {
  RequireManager(*this, "LevelClearListener").onChangeGameState.AddListener<&LevelClearListener::OnState>(*this);
}

void LevelClearListener::OnState(GameState state) {
  if (state != GameState::WIN) return;
  // The manager is looked up again because no pointer to it is kept from Start.
  if (GameStateManager* manager = FindManager()) {
    manager->onChangeGameState.RemoveListener<&LevelClearListener::OnState>(*this);
  }
  ServiceContainer& container = ServiceContainer::Instance();
  levelService = container.GetSingle<LevelService>();
  auto scoreService = container.GetSingle<ScoreService>();
  analyticsService = container.GetSingle<AnalyticsService>();
  // Read before AdvanceLevel, so the report names the level just won: with 4 stored, analytics
  // receives 4.
  const int level = levelService->CurrentLevel();
  analyticsService->GameFinished(level, true, static_cast<float>(scoreService->Score()));
  // One step of the store, so a level won meanwhile by another copy of the game is kept; a
  // stored level at the top of the range stays there rather than wrapping to a negative one.
  levelService->AdvanceLevel();
}

void GameOverListener::Start() {
  if (GameStateManager* manager = FindManager()) {
    manager->onChangeGameState.AddListener<&GameOverListener::OnState>(*this);
  }
}

void GameOverListener::OnState(GameState state) {
  if (state != GameState::GAME_OVER) return;
  if (GameStateManager* manager = FindManager()) {
    manager->onChangeGameState.RemoveListener<&GameOverListener::OnState>(*this);
  }
  ServiceContainer& container = ServiceContainer::Instance();
  levelService = container.GetSingle<LevelService>();
  analyticsService = container.GetSingle<AnalyticsService>();
  // A failed level is reported with a score of 0; the score service is not consulted.
  analyticsService->GameFinished(levelService->CurrentLevel(), false, 0.0f);
}

void FinishLineCrossedListener::Awake() {
  FinishLineCrossedAction::OnFinishLineCrossed().Subscribe<&FinishLineCrossedListener::OnCrossed>(*this);
}

void FinishLineCrossedListener::OnCrossed() {
  // Unsubscribes before invoking the list, so an entry that announces the finish line again comes
  // after this listener has left.
  FinishLineCrossedAction::OnFinishLineCrossed().Unsubscribe<&FinishLineCrossedListener::OnCrossed>(*this);
  OnFinishLineCrossed.Invoke();
}

}  // namespace Zorvik
