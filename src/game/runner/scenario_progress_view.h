#pragma once

#include "framework/levels/scenario_manager.h"
#include "platform/scene/component.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Zorvik::Quillop {

// The runner's line of scenery on the HUD, fed by the scenario manager's change: the picture
// of the set now showing, the picture of the set that follows it, and how far into the current
// set's run of levels the player is ("2/3"). Each part is optional.
class ScenarioProgressView : public platform::Component {
 public:
  platform::Image* currentIcon = nullptr;
  platform::Image* nextIcon = nullptr;
  platform::Text* progress = nullptr;

  void Show(const ScenarioChangeEventArgs& change);
};

}  // namespace Zorvik::Quillop
