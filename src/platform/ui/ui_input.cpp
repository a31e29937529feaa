#include "platform/ui/ui_input.h"

#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace platform {

Button* UiInput::HitTest(const Scene& scene, Vec2 screenPoint) {
  // Later objects draw over earlier ones, so the last button under the point is on top.
  Button* top = nullptr;
  for (Button* button : scene.FindObjectsOfType<Button>()) {
    const RectTransform* rect = button->GetGameObject().GetComponent<RectTransform>();
    if (rect && rect->ScreenRect().Contains(screenPoint)) top = button;
  }
  return top;
}

bool UiInput::Click(const Scene& scene, Vec2 screenPoint) {
  Button* button = HitTest(scene, screenPoint);
  if (!button || !button->interactable) return false;
  button->Click();
  return true;
}

Vec2 UiInput::ScreenCenter(const Button& button) {
  const RectTransform* rect = button.GetGameObject().GetComponent<RectTransform>();
  return rect ? rect->ScreenRect().Center() : Vec2{};
}

}  // namespace platform
