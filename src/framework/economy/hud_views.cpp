/*
 * Writes game values into the HUD's texts and bars. Most views read their starting value from a
 * manager or service when they start or are enabled, and later changes arrive through UpdateText
 * or SetValue. The distance bar instead polls its followed object in Update once Load has
 * succeeded.
 */
#include "framework/economy/hud_views.h"

#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "framework/data/player_services.h"
#include "framework/economy/currency_manager.h"
#include "framework/economy/score_manager.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_queries.h"
#include "platform/ui/widgets.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik {

namespace {

// Turns a text that was not assigned into an error naming the object's path and the field, so
// callers can use the result without a null check.
platform::Text& Label(platform::Text* text, const platform::Component& owner, const char* field) {
  if (!text) throw std::runtime_error("\"" + owner.GetGameObject().Path() + "\" needs its " + field);
  return *text;
}

// Ends any bounce still running on the view, then starts a fresh punch of its scale.
platform::Tween Bounce(platform::Transform& transform, float amountPush, float animationTime) {
  platform::TweenEngine& tweens = platform::Engine::Current().Tweens();
  tweens.KillAll(&transform, true);
  // The tween is returned so that a caller can still add a delay or a start callback to it.
  return tweens.PunchScale(transform, {amountPush, amountPush, 0}, animationTime, 10, 1.0f);
}

}  // namespace

void ScoreDisplayView::UpdateText(int value) {
  Bounce(GetTransform(), amountPush, animationTime);
  Label(textScore, *this, "textScore").text = std::to_string(value);
}

// Runs at each enabling, so a view that was off while the score changed catches up without a
// bounce. The multiplier and total texts are optional and are refreshed only here, not in
// UpdateText.
void ScoreDisplayView::OnEnable() {
  scoreManager = ServiceContainer::Instance().GetFromScene<ScoreManager>();
  const ScoreManager* manager = scoreManager.Get();
  if (!manager) throw std::runtime_error("ScoreDisplayView needs a ScoreManager in the scene");
  Label(textScore, *this, "textScore").text = std::to_string(manager->Current());
  if (multiplerScoreText) multiplerScoreText->text = std::to_string(manager->Multipler()) + "x";
  if (totalScoreText) totalScoreText->text = std::to_string(manager->Total());
}

void BestScoreDisplayView::UpdateText(int value) {
  Bounce(GetTransform(), amountPush, animationTime);
  Label(textScore, *this, "textScore").text = std::to_string(value);
}

void BestScoreDisplayView::OnEnable() {
  scoreManager = ServiceContainer::Instance().GetSingle<ScoreService>();
  Label(textScore, *this, "textScore").text = std::to_string(scoreManager->Best());
}

void CurrencyDisplayView::Start() {
  currencyManager = ServiceContainer::Instance().GetFromScene<CurrencyManager>();
  // The first balance comes from the service, not the scene's manager, so it shows even in a scene
  // without a CurrencyManager.
  Label(textCurrency, *this, "textCurrency").text =
      std::to_string(ServiceContainer::Instance().GetSingle<CurrencyService>()->Current());
}

void CurrencyDisplayView::UpdateText(int value) {
  // Each bounce shows its own value: an earlier bounce cut short by this one never shows
  // this value before this bounce starts, and the newest value is the last one written.
  platform::Text* label = &Label(textCurrency, *this, "textCurrency");
  // The old number stays visible through the delay, because the text is written by the start
  // callback.
  Bounce(GetTransform(), amountPush, animationTime).SetDelay(animationDelay).OnStart([label, value] {
    label->text = std::to_string(value);
  });
}

void LevelDisplayerView::Awake() {
  Label(textRenderer, *this, "textRenderer").text =
      "Level " + std::to_string(ServiceContainer::Instance().GetSingle<LevelService>()->CurrentLevel());
}

void DistanceProgressBarView::Start() {
  if (autoLoad) Load();
}

// Takes the current position of the followed object as the zero point, so calling it again
// restarts the bar from there. The target's position is read once; a target that moves later
// doesn't change the distance.
void DistanceProgressBarView::Load() {
  platform::GameObject* target = platform::FindByName(GetScene(), targetObject);
  platform::GameObject* followed = platform::FindByName(GetScene(), followObject);
  if (!target || !followed || !slider) {
    throw std::runtime_error("DistanceProgressBarView on \"" + GetGameObject().Path() +
                             "\" needs its slider and the objects \"" + followObject + "\" and \"" + targetObject + "\"");
  }
  targetPosition = target->GetTransform().Position();
  follow = &followed->GetTransform();
  slider->SetMaxValue(1);
  // Set only after the checks above have passed, which keeps Update idle until there is something
  // to measure.
  isLoaded = true;
  lastPosition = follow->Position().z;
  distance = targetPosition.z - lastPosition;
}

void DistanceProgressBarView::Update() {
  if (!isLoaded || !follow) return;
  // A target at the start's own depth leaves nothing to travel: the bar is full.
  const float travelled = follow->Position().z - lastPosition;
  // From z 5 to a target at 105 the distance is 100, so z 30 gives 0.25. Travel towards lower z
  // works too, since both signs cancel: from 10 to -10, z 0 gives -10 / -20 = 0.5.
  slider->SetValue(distance != 0 ? travelled / distance : 1.0f);
}

void FeverBarView::Start() {
  GetGameObject().SetActive(false);
  bar->SetMaxValue(1);
  bar->SetValue(0);
  // Remembered for DeactiveSpecialMode, which therefore needs Start to have run first.
  orignalColor = barImage->color;
}

void FeverBarView::SetValue(float value) {
  bar->SetValue(value);
  // Visibility follows the value the slider holds after the call, not the argument, so any limit
  // the slider applies counts.
  GetGameObject().SetActive(bar->Value() > 0);
}

void FeverBarView::ActiveSpecialMode() { barImage->color = specialModeColor; }

void FeverBarView::DeactiveSpecialMode() { barImage->color = orignalColor; }

}  // namespace Zorvik
