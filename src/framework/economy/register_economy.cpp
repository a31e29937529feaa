/*
 * Binds the economy components to the type registry: each chain names one type together with the
 * fields scene data can fill and the methods it can call. The strings are what scene data refers
 * to, so renaming a C++ member leaves existing data working as long as its string stays the same.
 * References found at run time, such as services and managers, are left out.
 */
#include "framework/economy/register_economy.h"

#include "framework/economy/claim_button.h"
#include "framework/economy/coins_tween.h"
#include "framework/economy/currency_manager.h"
#include "framework/economy/hud_views.h"
#include "framework/economy/multiplier.h"
#include "framework/economy/scale_tweens.h"
#include "framework/economy/step_bar.h"
#include "platform/data/template.h"
#include "platform/ui/rect_transform.h"
#include "framework/economy/score_manager.h"
#include "platform/data/registration.h"
#include "platform/ui/widgets.h"

namespace Zorvik {

void RegisterEconomyTypes(platform::TypeRegistry& registry) {
  using platform::RegisterComponent;
  // The running score itself is not a field: it starts at 0 and changes only through Add, which
  // also raises onChange.
  RegisterComponent<ScoreManager>(registry)
      .Field("onChange", &ScoreManager::onChange)
      .Field("multipler", &ScoreManager::multipler)
      .Method<&ScoreManager::Add>("Add");
  // Add takes one int, the same shape as the forwarding actions below, so an event with a number
  // can drive any of them.
  RegisterComponent<CurrencyManager>(registry)
      .Field("onChangeCurrency", &CurrencyManager::onChangeCurrency)
      .Method<&CurrencyManager::Add>("Add");
  RegisterComponent<AddScoreAction>(registry).Method<&AddScoreAction::Add>("Add");
  RegisterComponent<AddCurrencyAction>(registry).Method<&AddCurrencyAction::Add>("Add");
  RegisterComponent<CollectCurrencyAction>(registry).Method<&CollectCurrencyAction::Add>("Add");
  // The button and the two services are not exposed here, so scene data sets only the text, the
  // delay and the listeners.
  RegisterComponent<ClaimButton>(registry)
      .Field("amount", &ClaimButton::amount)
      .Field("delayToReload", &ClaimButton::delayToReload)
      .Field("onClaim", &ClaimButton::onClaim);
  // Play takes no argument; everything about the punch comes from these fields, read at the moment
  // of the call.
  RegisterComponent<BumpScaleTween>(registry)
      .Field("target", &BumpScaleTween::target)
      .Field("time", &BumpScaleTween::time)
      .Field("bumpScale", &BumpScaleTween::bumpScale)
      .Field("ease", &BumpScaleTween::ease)
      .Field("delay", &BumpScaleTween::delay)
      .Field("onCompleted", &BumpScaleTween::onCompleted)
      .Method<&BumpScaleTween::Play>("Play");
  // Differs from the bump's set by the from flag, which reverses the direction, and by scale,
  // which is a scale to reach or start from and not a push.
  RegisterComponent<ScaleTween>(registry)
      .Field("target", &ScaleTween::target)
      .Field("time", &ScaleTween::time)
      .Field("from", &ScaleTween::from)
      .Field("scale", &ScaleTween::scale)
      .Field("ease", &ScaleTween::ease)
      .Field("delay", &ScaleTween::delay)
      .Field("onCompleted", &ScaleTween::onCompleted)
      .Method<&ScaleTween::Play>("Play");
  // UpdateText accepts the int that ScoreManager's onChange sends, so the two can be connected in
  // scene data.
  RegisterComponent<ScoreDisplayView>(registry)
      .Field("textScore", &ScoreDisplayView::textScore)
      .Field("multiplerScoreText", &ScoreDisplayView::multiplerScoreText)
      .Field("totalScoreText", &ScoreDisplayView::totalScoreText)
      .Field("animationTime", &ScoreDisplayView::animationTime)
      .Field("amountPush", &ScoreDisplayView::amountPush)
      .Method<&ScoreDisplayView::UpdateText>("UpdateText");
  RegisterComponent<BestScoreDisplayView>(registry)
      .Field("textScore", &BestScoreDisplayView::textScore)
      .Field("animationTime", &BestScoreDisplayView::animationTime)
      .Field("amountPush", &BestScoreDisplayView::amountPush)
      .Method<&BestScoreDisplayView::UpdateText>("UpdateText");
  // animationDelay has no counterpart in the score views; it holds back both the bounce and the
  // new number.
  RegisterComponent<CurrencyDisplayView>(registry)
      .Field("textCurrency", &CurrencyDisplayView::textCurrency)
      .Field("animationTime", &CurrencyDisplayView::animationTime)
      .Field("amountPush", &CurrencyDisplayView::amountPush)
      .Field("animationDelay", &CurrencyDisplayView::animationDelay)
      .Method<&CurrencyDisplayView::UpdateText>("UpdateText");
  // No method is exposed, since the label is written once in Awake.
  RegisterComponent<LevelDisplayerView>(registry).Field("textRenderer", &LevelDisplayerView::textRenderer);
  // Only the inputs are listed; the measured distance, start position and loaded flag are worked
  // out by Load. With autoLoad off, something has to call Load before the bar moves.
  RegisterComponent<DistanceProgressBarView>(registry)
      .Field("slider", &DistanceProgressBarView::slider)
      .Field("followObject", &DistanceProgressBarView::followObject)
      .Field("targetObject", &DistanceProgressBarView::targetObject)
      .Field("autoLoad", &DistanceProgressBarView::autoLoad)
      .Method<&DistanceProgressBarView::Load>("Load");
  // Both references are marked Required because the view uses them without a null check. The
  // original colour is not a field: Start reads it from the image.
  RegisterComponent<FeverBarView>(registry)
      .Field("bar", &FeverBarView::bar).Required()
      .Field("barImage", &FeverBarView::barImage).Required()
      .Field("specialModeColor", &FeverBarView::specialModeColor)
      .Method<&FeverBarView::SetValue>("SetValue")
      .Method<&FeverBarView::ActiveSpecialMode>("ActiveSpecialMode")
      .Method<&FeverBarView::DeactiveSpecialMode>("DeactiveSpecialMode");
  // Play uses coin and endPoint unchecked, hence Required on both.
  RegisterComponent<CoinsTween>(registry)
      .Field("coin", &CoinsTween::coin).Required()
      .Field("amount", &CoinsTween::amount)
      .Field("spawnDelay", &CoinsTween::spawnDelay)
      .Field("endPoint", &CoinsTween::endPoint).Required()
      .Field("moveTime", &CoinsTween::moveTime)
      .Field("pauseTime", &CoinsTween::pauseTime)
      .Method<&CoinsTween::PlayHere>("Play");
  RegisterComponent<StepItem>(registry)
      .Field("onActive", &StepItem::onActive)
      .Field("onSelect", &StepItem::onSelect)
      .Method<&StepItem::Active>("Active")
      .Method<&StepItem::Select>("Select");
  // The setup flag and the list of steps stay out, as Setup fills them at run time.
  RegisterComponent<StepBar>(registry)
      .Field("stepTemplate", &StepBar::stepTemplate)
      .Field("parent", &StepBar::parent)
      .Method<&StepBar::Setup>("Setup")
      .Method<&StepBar::Active>("Active")
      .Method<&StepBar::Select>("Select");
  // The command is static and shared by the zones, so it is fetched in the constructor and not
  // listed as a field.
  RegisterComponent<Brimtok::Multiplier>(registry)
      .Field("multipler", &Brimtok::Multiplier::multipler)
      .Field("multiplierText", &Brimtok::Multiplier::multiplierText)
      .Field("winOnTouch", &Brimtok::Multiplier::winOnTouch);
}

}  // namespace Zorvik
