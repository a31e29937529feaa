#pragma once

#include <memory>

#include "platform/physics/physics_world.h"

namespace platform {

// A PhysicsWorld on Bullet's collision module; defined in the Bullet backend library.
std::unique_ptr<PhysicsWorld> CreateBulletPhysicsWorld();

}  // namespace platform
