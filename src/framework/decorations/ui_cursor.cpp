#include "framework/decorations/ui_cursor.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/input/pointer_input.h"

namespace Zorvik {

namespace {

// Puts the cursor's pivot on a screen pixel. A UI rectangle is moved in its canvas's units,
// which are screen pixels only on a screen of the canvas's own height.
void PlaceAt(platform::Transform& cursor, platform::Vec2 screen) {
  const auto* rect = cursor.GetGameObject().GetComponent<platform::RectTransform>();
  if (!rect) {
    cursor.SetPosition({screen.x, screen.y, 0});
    return;
  }
  const platform::Vec2 target = rect->GetCanvas().ScreenToCanvas(screen);
  const platform::Vec3 local = cursor.LocalPosition();
  const platform::Vec2 pivot = rect->CanvasPivot();
  cursor.SetLocalPosition({local.x + target.x - pivot.x, local.y + target.y - pivot.y, local.z});
}

}  // namespace

void UICursor::Update() {
  const platform::PointerInput& pointer = platform::Engine::Current().Pointer();
  const platform::Vec2 at = pointer.Position();
  if (pointer.Held()) {
    cursor->GetGameObject().SetActive(true);
    cursor->SetLocalScale({0.2f, 0.2f, 0.2f});
    PlaceAt(*cursor, at);
  } else if (pointer.WentUp()) {
    PlaceAt(*cursor, at);
    cursor->SetLocalScale({0.3f, 0.3f, 0.3f});
    cursor->GetGameObject().SetActive(false);
  }
}

}  // namespace Zorvik
