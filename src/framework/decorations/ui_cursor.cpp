#include "framework/decorations/ui_cursor.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"
#include "platform/input/pointer_input.h"

namespace Zorvik {

void UICursor::Awake() {
  if (!cursor) throw std::runtime_error("UICursor on \"" + GetGameObject().Path() + "\" needs a cursor");
}

void UICursor::Update() {
  const platform::PointerInput& pointer = platform::Engine::Current().Pointer();
  const platform::Vec2 at = pointer.Position();
  if (pointer.Held()) {
    cursor->GetGameObject().SetActive(true);
    cursor->SetLocalScale({0.2f, 0.2f, 0.2f});
    cursor->SetPosition({at.x, at.y, 0});
  } else if (pointer.WentUp()) {
    cursor->SetPosition({at.x, at.y, 0});
    cursor->SetLocalScale({0.3f, 0.3f, 0.3f});
    cursor->GetGameObject().SetActive(false);
  }
}

}  // namespace Zorvik
