#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/listener_list.h"
#include "platform/tween/tween.h"

namespace platform {
class RectTransform;
class Slider;
}  // namespace platform

namespace Zorvik::Quillop {

class LevelProgressionController;

// Draws the laugh meter on a bar with three star markers, animates every change and fires
// each star's list the first time the value reaches its threshold.
class LaughBar final : public platform::Component {
 public:
  struct StarEvent {
    StarEvent(float threshold, platform::ListenerList<>* list) : treshold(threshold), action(list) {}
    float treshold;
    platform::ListenerList<>* action;
    friend bool operator==(const StarEvent&, const StarEvent&) = default;
  };

  platform::Slider* slider = nullptr;
  platform::RectTransform* onStar = nullptr;
  platform::RectTransform* twoStars = nullptr;
  platform::RectTransform* threeStars = nullptr;
  float animationTime = 0.5f;
  platform::ListenerList<> onArchiveOneStar;
  platform::ListenerList<> onArchiveTwoStars;
  platform::ListenerList<> onArchiveThreeStars;
  LevelProgressionController* levelProgressionController = nullptr;
  platform::Tween changeValueTween;
  std::vector<StarEvent> starEventsList;

  LaughBar() { starEventsList.reserve(3); }

 protected:
  void OnEnable() override;

 private:
  void OnChangeValue(float value);
};

}  // namespace Zorvik::Quillop
