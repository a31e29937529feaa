#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/physics_world.h"

namespace platform {

class Collider;
class Transform;

// A ray's first hit in the scene: where, and which collider on which object.
struct SceneHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Transform* transform = nullptr;
};

// The scene's side of the physics world: keeps a body for every enabled collider, placed
// where its object is, and answers ray casts in terms of colliders.
class PhysicsSystem {
 public:
  // Without a world (a build or test with no physics) colliders have no bodies and every
  // ray misses.
  explicit PhysicsSystem(std::unique_ptr<PhysicsWorld> world) : world_(std::move(world)) {}

  PhysicsWorld* World() const { return world_.get(); }

  void Add(Collider& collider);
  void Remove(Collider& collider);
  // Moves every body to its object's current placement.
  void SyncTransforms();

  bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
               QueryTriggerInteraction triggers, SceneHit& hit);

 private:
  std::unique_ptr<PhysicsWorld> world_;
  std::vector<Collider*> colliders_;
};

}  // namespace platform
