/*
 * Turns a screen point into a physics ray and reports whether it hit something.
 */
#include "framework/core/utils.h"

#include <limits>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/render/camera.h"
#include "platform/physics/physics_system.h"

namespace Zorvik {

bool Utils::TryGetPoint(platform::SceneHit& hit, platform::Vec2 mousePosition, std::uint32_t mask,
                        const platform::Camera* mainCamera) {
  // Checked before the camera is dereferenced on the next line.
  if (!mainCamera) throw std::invalid_argument("TryGetPoint needs a camera");
  const platform::Ray ray = mainCamera->ScreenPointToRay({mousePosition.x, mousePosition.y, 0});
  // The maximum float stands for no length limit, and UseGlobal leaves the choice about trigger
  // colliders to the physics-wide setting.
  return platform::Engine::Current().Physics().Raycast(
      ray, std::numeric_limits<float>::max(), mask, platform::QueryTriggerInteraction::UseGlobal, hit);
}

}  // namespace Zorvik
