#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/life.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/physics_world.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

// A ray's first hit in the scene: where, and which collider on which object.
struct SceneHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Transform* transform = nullptr;
};

// How far a body stopped by SweepToContact stays from what it ran into.
inline constexpr float kContactSkin = 0.01f;

// The scene's side of the physics world: keeps a body for every enabled collider, placed
// where its object is, moves the rigid bodies, answers queries in terms of colliders and
// delivers contacts to the objects' components.
//
// A fixed step runs SyncTransforms, the scene's FixedUpdate (where controllers move), then
// Step: rigid bodies move, every body goes to its object's placement, the touching pairs are
// found, and exits then enters are delivered. A pair is a trigger contact when either side is
// a trigger, else a solid one (enter only). A pair enters once and exits when it parts or one
// side loses its body (disabled or destroyed: that exit comes at once). Contacts reach the
// active and enabled components of both objects; two colliders of one object never pair.
class PhysicsSystem {
 public:
  static constexpr Vec3 kDefaultGravity{0, -9.81f, 0};

  // Without a world (a build or test with no physics) colliders have no bodies, every ray
  // misses and contacts never come.
  explicit PhysicsSystem(std::unique_ptr<PhysicsWorld> world);

  PhysicsWorld* World() const { return world_.get(); }

  Vec3 Gravity() const { return gravity_; }
  // Non-finite values are refused with an exception.
  void SetGravity(Vec3 gravity);

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);

  // Moves every body to its object's current placement.
  void SyncTransforms();
  void SyncTransform(Collider& collider);

  // The physics step's own work after the scene's FixedUpdate (see above).
  void Step(float deltaTime);

  bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
               QueryTriggerInteraction triggers, SceneHit& hit);

  // Moves the shape of `mover` from `from` by `motion` against the solid bodies its layer
  // collides with, and returns where it stops: `skin` short of the first one it would touch
  // (filled into `hit`, normal facing the mover, which also counts as this step's contact),
  // or the motion's end when nothing is in the way (`hit.collider` stays null).
  Vec3 SweepToContact(Collider& mover, Vec3 from, Vec3 motion, float skin, SceneHit& hit);

  // Counts as this step's contacts the triggers that `mover`'s shape passes on its way from
  // `from` to `to`, so a fast move cannot jump over a thin one.
  void SweepTriggers(Collider& mover, Vec3 from, Vec3 to);

  // The layers that bodies on `layer` collide with.
  std::uint32_t CollisionMask(int layer) const;

 private:
  enum class ContactKind { TriggerEnter, TriggerExit, CollisionEnter };

  void DeliverContacts();
  static void Deliver(Collider& a, Collider& b, ContactKind kind);
  static void DeliverTo(Collider& self, Collider& other, ContactKind kind);

  std::unique_ptr<PhysicsWorld> world_;
  Vec3 gravity_ = kDefaultGravity;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  ContactTracker contacts_;
  std::vector<ContactPair> hits_;      // contacts the step's moves met on their way
  std::vector<BodyId> triggers_;       // scratch for SweepTriggers
  struct ResolvedPair {
    Ref<Collider> a;
    Ref<Collider> b;
  };
  std::vector<ResolvedPair> exits_;    // this step's exits, resolved before any is delivered
  std::size_t enterCursor_ = 0;        // enters of this step already announced
};

}  // namespace platform
