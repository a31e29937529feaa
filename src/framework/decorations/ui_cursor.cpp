#include "framework/decorations/ui_cursor.h"

#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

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
