#pragma once

#include <memory>

#include "platform/physics/physics_world.h"
#include "platform/app/engine_options.h"

namespace platform {

// A PhysicsWorld on Bullet's collision module, for EngineOptions::makePhysics.
std::unique_ptr<PhysicsWorld> CreateBulletPhysicsWorld();

}  // namespace platform
