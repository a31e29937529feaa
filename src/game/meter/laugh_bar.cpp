#include "game/meter/laugh_bar.h"

#include <stdexcept>

#include "game/meter/level_progression_controller.h"
#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"
#include "platform/tween/tween_engine.h"

namespace Zorvik::Quillop {

void LaughBar::OnEnable() {
  LevelProgressionController& meter = *levelProgressionController;
  meter.OnChangeValue.Subscribe<&LaughBar::OnChangeValue>(*this);
  slider->SetMaxValue(1);
  const std::pair<platform::RectTransform*, float> markers[] = {
      {onStar, meter.PercentageOneStar()}, {twoStars, meter.PercentageTwoStars()}, {threeStars, meter.PercentageThreeStars()}};
  for (const auto& [marker, threshold] : markers) {
    slider->SetHandleRect(marker);
    slider->SetValue(threshold);
  }
  slider->SetHandleRect(nullptr);
  slider->SetValue(0);
  if (starEventsList.size() < 3) {
    starEventsList.emplace_back(meter.PercentageOneStar(), &onArchiveOneStar);
    starEventsList.emplace_back(meter.PercentageTwoStars(), &onArchiveTwoStars);
    starEventsList.emplace_back(meter.PercentageThreeStars(), &onArchiveThreeStars);
  }
}

void LaughBar::OnChangeValue(float value) {
  if (changeValueTween.IsActive()) changeValueTween.Kill(false);
  platform::Slider* bar = slider;
  changeValueTween = platform::Engine::Current()
                         .Tweens()
                         .To([bar] { return bar->Value(); }, [bar](float v) { bar->SetValue(v); }, value, animationTime)
                         .SetTarget(*this)
                         .SetRecyclable(true);
  int count = static_cast<int>(starEventsList.size());
  for (int j = 0; j < count; ++j) {
    const StarEvent event = starEventsList[static_cast<std::size_t>(j)];
    if (value >= event.treshold) {
      event.action->Invoke();
      starEventsList.erase(starEventsList.begin() + j);
      --j;
      --count;
    }
  }
}

}  // namespace Zorvik::Quillop
