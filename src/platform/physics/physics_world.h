#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/body_id.h"
#include "platform/physics/contact_pair.h"
#include "platform/physics/physics_layers.h"
#include "platform/physics/ray.h"
#include "platform/physics/raycast_hit.h"

namespace platform {

enum class QueryTriggerInteraction {
  UseGlobal,  // follow QueriesHitTriggers()
  Ignore,
  Collide,
};

// A collision world of primitive bodies: placement, ray and shape queries, and the list
// of touching pairs. No dynamics: bodies go only where SetPose puts them.
// Every call taking a BodyId throws std::invalid_argument for an id that this world
// did not hand out or that was removed; bad arguments throw std::invalid_argument too.
// One thread at a time: queries reuse internal scratch space.
class PhysicsWorld {
 public:
  virtual ~PhysicsWorld() = default;

  virtual BodyId Add(const BodyDesc& desc) = 0;
  virtual void Remove(BodyId body) = 0;
  virtual bool Contains(BodyId body) const = 0;
  // The pointer the body was added with.
  virtual void* UserData(BodyId body) const = 0;

  virtual void SetPose(BodyId body, Vec3 position, Quat rotation) = 0;
  virtual void SetScale(BodyId body, Vec3 scale) = 0;
  virtual void SetLayer(BodyId body, int layer) = 0;
  // A disabled body keeps its settings but takes no part in queries or overlaps.
  virtual void SetEnabled(BodyId body, bool enabled) = 0;

  // Whether bodies on layers a and b can form overlap pairs; all pairs can by default.
  // Queries ignore this matrix and filter by their own mask.
  virtual void SetLayerCollision(int a, int b, bool collide) = 0;
  virtual bool LayerCollision(int a, int b) const = 0;

  // What QueryTriggerInteraction::UseGlobal means; true by default.
  virtual void SetQueriesHitTriggers(bool hit) = 0;
  virtual bool QueriesHitTriggers() const = 0;

  // The nearest body along the ray within maxDistance (any positive value, up to
  // the largest float) on a layer in layerMask. A body containing the origin is not hit.
  virtual bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers, RaycastHit& out) const = 0;

  // Moves the shape of `shapeOf` (with its rotation, scale and centre) from body position
  // `from` to `to` and reports the first solid body in layerMask it touches. The body
  // itself and triggers are never hit; the body need not be enabled. A body the shape
  // already touches at `from` is hit at distance 0 if the motion goes into it, and
  // passed over if the motion leads out of it.
  virtual bool ConvexSweep(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                           RaycastHit& out) const = 0;

  // Appends to `out` every trigger body on a layer in layerMask that the shape of `shapeOf`
  // meets on its way from body position `from` to `to` (one it merely starts in may be left
  // out). The body itself is never listed.
  virtual void SweepTriggers(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                             std::vector<BodyId>& out) const = 0;

  // Finds the touching pairs for the current poses; Overlaps() then lists them sorted,
  // each pair once. A pair naming a removed body is dropped from the list at Remove().
  virtual void Update() = 0;
  virtual const std::vector<ContactPair>& Overlaps() const = 0;
};

}  // namespace platform
