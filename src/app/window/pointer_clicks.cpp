#include "app/window/pointer_clicks.h"

#include "platform/ui/ui_input.h"
#include "platform/ui/widgets.h"

namespace quillop::app {

void PointerClicks::Press(const platform::Scene& scene, platform::Vec2 screen) {
  pressed_ = platform::UiInput::HitTest(scene, screen);
}

bool PointerClicks::Release(const platform::Scene& scene, platform::Vec2 screen) {
  platform::Button* pressed = pressed_.Get();
  pressed_ = nullptr;
  return pressed && platform::UiInput::HitTest(scene, screen) == pressed && platform::UiInput::Click(scene, screen);
}

}  // namespace quillop::app
