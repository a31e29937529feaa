/*
 * On each press, looks for a hit under the pointer through the camera taken in Awake, and invokes
 * the action if the hit is this object's own transform.
 */
#include "framework/movement/on_touch_action.h"

#include "framework/core/utils.h"
#include "platform/app/engine.h"
#include "platform/physics/physics_layers.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/input/pointer_input.h"

namespace Zorvik {

void OnTouchAction::Awake() {
  mainCamera = platform::Camera::Main();
  _tranform = &GetTransform();
}

void OnTouchAction::Update() {
  const platform::PointerInput& pointer = platform::Engine::Current().Pointer();
  if (!pointer.WentDown()) return;
  platform::SceneHit hit;
  // The mask holds this object's layer alone and is rebuilt on each press, so a layer change at
  // run time is respected.
  const std::uint32_t mask = platform::LayerBit(GetGameObject().Layer());
  if (Utils::TryGetPoint(hit, pointer.Position(), mask, mainCamera) && hit.transform == _tranform) {
    action.Invoke();
  }
}

}  // namespace Zorvik
