/*
 * Keeps bodies by id and mirrors each enabled one into a Bullet collision world, which finds
 * overlaps and serves the casts. Setters write the body first and then bring Bullet's side up to
 * date, while a disabled body stays outside that world until Insert puts it back. Update fills the
 * list of touching pairs; ray casts and sweeps read the broadphase directly and need no Update
 * before them. The casts share one scratch stack even though they are const, so only one may run
 * at a time on a world.
 */
#include "platform/backends/bullet/bullet_physics_world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "platform/backends/bullet/bullet_convert.h"
#include "platform/backends/bullet/bullet_backend.h"

namespace platform {
namespace {

// Longest segment handed to Bullet; far beyond any world yet small enough that Bullet's
// slab tests (which multiply by inverse directions up to 1e18) stay finite.
constexpr float kMaxRayLength = 1e18f;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void RequireFinite(Vec3 v, const char* what) {
  if (!Finite(v)) throw std::invalid_argument(std::string("PhysicsWorld: ") + what + " must be finite");
}

void RequireFinite(Quat q, const char* what) {
  if (!std::isfinite(q.x) || !std::isfinite(q.y) || !std::isfinite(q.z) || !std::isfinite(q.w)) {
    throw std::invalid_argument(std::string("PhysicsWorld: ") + what + " must be finite");
  }
}

void RequireLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    throw std::invalid_argument("PhysicsWorld: layer " + std::to_string(layer) +
                                " is outside 0.." + std::to_string(kLayerCount - 1));
  }
}

// Keeps the nearest hit over every body it is handed.
struct ClosestRay final : btCollisionWorld::RayResultCallback {
  // Bullet's default (subsimplex) ray test is off by up to a few hundredths on round
  // shapes; the GJK cast is exact to about 1e-4.
  ClosestRay() { m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
  // rayTestSingle calls this only for a hit nearer than m_closestHitFraction, so each call may
  // overwrite the last. Storing the smaller fraction is what makes later bodies have to beat this
  // one.
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace
                 ? result.m_hitNormalLocal
                 : m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
  btVector3 normal;
};

// Nearest hit of a swept shape, kept in the same way as ClosestRay; object stays null until
// something is hit.
struct ClosestSweep final : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    m_closestHitFraction = result.m_hitFraction;
    object = result.m_hitCollisionObject;
    // For a sweep Bullet stores the world-space hit point in the "local" field.
    point = result.m_hitPointLocal;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
  const btCollisionObject* object = nullptr;
  btVector3 point;
  btVector3 normal;
};

// Only whether the swept shape meets the body at all.
struct AnySweep final : btCollisionWorld::ConvexResultCallback {
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
    hit = true;
    return result.m_hitFraction;
  }
  bool hit = false;
};

bool TouchesNow(const btPersistentManifold& manifold) {
  // Bullet keeps points up to its contact threshold apart; only touching ones count.
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    if (manifold.getContactPoint(i).getDistance() <= btScalar(0)) return true;
  }
  return false;
}

}  // namespace

// Static because it runs while configuration_, the first member, is being initialised, before the
// rest of the world exists.
btDefaultCollisionConstructionInfo BulletPhysicsWorld::PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPooledPairs;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledPairs;
  return info;
}

BulletPhysicsWorld::BulletPhysicsWorld() { layerMatrix_.fill(kAllLayers); }

BulletPhysicsWorld::~BulletPhysicsWorld() = default;

// Ids from callers are looked up here, so a stale one throws instead of reaching a freed body. The
// reference holds until Remove, since the map owns bodies by pointer and growing it does not move
// them.
BulletBody& BulletPhysicsWorld::Get(BodyId body) const {
  const auto it = bodies_.find(body);
  if (it == bodies_.end()) {
    throw std::invalid_argument("PhysicsWorld: body id " + std::to_string(body) +
                                " is unknown or was removed");
  }
  return *it->second;
}

bool BulletPhysicsWorld::Contains(BodyId body) const { return bodies_.contains(body); }

// The filter is read from the current layer and matrix, so changes made while a body was disabled
// take effect when it returns.
void BulletPhysicsWorld::Insert(BulletBody& body) {
  world_.addCollisionObject(&body.object, static_cast<int>(LayerBit(body.layer)),
                            static_cast<int>(layerMatrix_[body.layer]));
}

// Needs an enabled body, because a disabled one has no broadphase proxy. The filter is written to
// the old proxy first, as refreshBroadphaseProxy copies it from there to the new one.
void BulletPhysicsWorld::Refresh(BulletBody& body) {
  btBroadphaseProxy* proxy = body.object.getBroadphaseHandle();
  proxy->m_collisionFilterGroup = static_cast<int>(LayerBit(body.layer));
  proxy->m_collisionFilterMask = static_cast<int>(layerMatrix_[body.layer]);
  world_.refreshBroadphaseProxy(&body.object);
}

BodyId BulletPhysicsWorld::Add(const BodyDesc& desc) {
  // All checks come before the body is made, so a bad description leaves the world and the next id
  // as they were.
  ValidateShape(desc.shape);
  RequireLayer(desc.layer);
  RequireFinite(desc.position, "body position");
  RequireFinite(desc.rotation, "body rotation");
  RequireFinite(desc.scale, "body scale");
  // nextId_ is never set back, so an id is not given out twice, and once it reaches kNoBody each
  // later call ends here.
  if (nextId_ == kNoBody) throw std::length_error("PhysicsWorld: body ids are exhausted");

  const BodyId id = nextId_;
  auto& body = bodies_.emplace(id, std::make_unique<BulletBody>(id, desc)).first->second;
  ++nextId_;
  Insert(*body);
  return id;
}

void BulletPhysicsWorld::Remove(BodyId id) {
  BulletBody& body = Get(id);
  // Bullet lists the object by raw pointer, so it leaves the world before erase frees it; a
  // disabled body has already left.
  if (body.enabled) world_.removeCollisionObject(&body.object);
  bodies_.erase(id);
  // Overlaps() must not name a body that no longer exists, even before the next Update.
  std::erase_if(overlaps_, [id](const ContactPair& p) { return p.a == id || p.b == id; });
}

void BulletPhysicsWorld::SetPose(BodyId id, Vec3 position, Quat rotation) {
  BulletBody& body = Get(id);
  RequireFinite(position, "body position");
  RequireFinite(rotation, "body rotation");
  body.position = position;
  body.rotation = Normalized(rotation);
  body.UpdateTransform();
  // Queries read the broadphase before the next Update(), so keep its box current.
  if (body.enabled) world_.updateSingleAabb(&body.object);
}

void BulletPhysicsWorld::SetScale(BodyId id, Vec3 scale) {
  BulletBody& body = Get(id);
  RequireFinite(scale, "body scale");
  body.scale = scale;
  body.RebuildShape();
  body.UpdateTransform();
  // Contact points cached for the old size would stay wrong; start its pairs afresh.
  if (body.enabled) Refresh(body);
}

void BulletPhysicsWorld::SetLayer(BodyId id, int layer) {
  BulletBody& body = Get(id);
  RequireLayer(layer);
  if (body.layer == layer) return;
  body.layer = layer;
  if (body.enabled) Refresh(body);
}

void BulletPhysicsWorld::SetEnabled(BodyId id, bool enabled) {
  BulletBody& body = Get(id);
  // Repeating the current state stops here; otherwise the object would be added to Bullet's list
  // twice or removed while absent.
  if (body.enabled == enabled) return;
  body.enabled = enabled;
  if (enabled) {
    Insert(body);
  } else {
    world_.removeCollisionObject(&body.object);
  }
}

void BulletPhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  RequireLayer(a);
  RequireLayer(b);
  // One lookup answers for both directions, since the matrix is kept symmetric. An unchanged
  // setting leaves the existing pairs alone.
  if (LayerCollision(a, b) == collide) return;
  if (collide) {
    // Both rows change together because Bullet pairs two bodies only if each one's mask admits the
    // other's group; with a equal to b the second line changes nothing.
    layerMatrix_[a] |= LayerBit(b);
    layerMatrix_[b] |= LayerBit(a);
  } else {
    layerMatrix_[a] &= ~LayerBit(b);
    layerMatrix_[b] &= ~LayerBit(a);
  }
  // Bullet filters pairs only as they form, so re-enter the bodies the change affects.
  for (auto& [id, body] : bodies_) {
    if (body->enabled && (body->layer == a || body->layer == b)) Refresh(*body);
  }
}

bool BulletPhysicsWorld::LayerCollision(int a, int b) const {
  RequireLayer(a);
  RequireLayer(b);
  return (layerMatrix_[a] & LayerBit(b)) != 0;
}

float BulletPhysicsWorld::BroadphaseReach(Vec3 origin) const {
  btVector3 lo, hi;
  broadphase_.getBroadphaseAabb(lo, hi);
  const btVector3 o = ToBullet(origin);
  // Farthest corner of the box around all bodies, taken per axis: seen from (0, 0, 0), a box from
  // (-2, -1, -1) to (1, 2, 0) gives (2, 2, 1), a distance of 3 and so a reach of 4.
  btVector3 farCorner = (lo - o).absolute();
  farCorner.setMax((hi - o).absolute());
  return std::min(farCorner.length() + 1.0f, kMaxRayLength);
}

bool BulletPhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                 QueryTriggerInteraction triggers, RaycastHit& out) const {
  RequireFinite(ray.origin, "ray origin");
  RequireFinite(ray.direction, "ray direction");
  if (std::isnan(maxDistance)) throw std::invalid_argument("PhysicsWorld: ray length is NaN");
  const float directionLength = Length(ray.direction);
  if (!(directionLength > 0)) throw std::invalid_argument("PhysicsWorld: ray direction is zero");
  // An empty world or a length of 0 or less is a plain miss, and out keeps its old content.
  if (maxDistance <= 0 || world_.getNumCollisionObjects() == 0) return false;

  const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                           (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers_);
  const btVector3 origin = ToBullet(ray.origin);
  const btVector3 direction = ToBullet(ray.direction / directionLength);
  // Bullet loses rays longer than about 1e30, so the segment ends just past the farthest
  // body however long the ray is meant to be; its hit fractions are relative, so
  // distances stay exact.
  const btScalar length = std::min(maxDistance, BroadphaseReach(ray.origin));
  const btTransform from(btQuaternion::getIdentity(), origin);
  const btTransform to(btQuaternion::getIdentity(), origin + direction * length);

  ClosestRay result;
  CastThroughBroadphase(broadphase_, stack_, from.getOrigin(), to.getOrigin(), btVector3(0, 0, 0),
                        btVector3(0, 0, 0), [&](btCollisionObject& object) {
                          // rayTestSingle applies no layer or trigger filter of its own, so
                          // unwanted bodies are dropped here, before the costlier shape test.
                          const BulletBody& body = BulletBody::Of(object);
                          if ((layerMask & LayerBit(body.layer)) == 0 ||
                              (body.isTrigger && !hitTriggers)) {
                            return;
                          }
                          btCollisionWorld::rayTestSingle(from, to, &object, object.getCollisionShape(),
                                                          object.getWorldTransform(), result);
                        });

  if (!result.hasHit()) return false;
  const BulletBody& body = BulletBody::Of(*result.m_collisionObject);
  // The fraction belongs to the shortened segment: with maxDistance 100 and a reach of 20, a
  // fraction of 0.25 means 5, not 25.
  out.distance = result.m_closestHitFraction * length;
  out.point = FromBullet(origin + direction * out.distance);
  out.normal = Normalized(FromBullet(result.normal));
  out.body = body.id;
  out.userData = body.userData;
  return true;
}

bool BulletPhysicsWorld::ConvexSweep(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                                     RaycastHit& out) const {
  // Only the mover's shape, rotation and scale are used, not its stored position, so a disabled
  // body can be swept too.
  const BulletBody& mover = Get(shapeOf);
  RequireFinite(from, "sweep start");
  RequireFinite(to, "sweep end");
  const float travel = Length(to - from);
  if (!(travel > 0) || world_.getNumCollisionObjects() == 0) return false;

  const btTransform start = mover.ShapeTransformAt(from);
  const btTransform end = mover.ShapeTransformAt(to);
  btVector3 castMin, castMax;
  // The box is taken with rotation only, because the walk wants it relative to the moving point
  // and not at its place in the world.
  mover.collisionShape->getAabb(btTransform(start.getRotation()), castMin, castMax);

  ClosestSweep result;
  CastThroughBroadphase(broadphase_, stack_, start.getOrigin(), end.getOrigin(), castMin, castMax,
                        [&](btCollisionObject& object) {
                          const BulletBody& body = BulletBody::Of(object);
                          // An enabled mover is in the same tree and would otherwise hit itself;
                          // triggers never stop this sweep.
                          if (&body == &mover || body.isTrigger ||
                              (layerMask & LayerBit(body.layer)) == 0) {
                            return;
                          }
                          btCollisionWorld::objectQuerySingle(
                              mover.collisionShape, start, end, &object, object.getCollisionShape(),
                              object.getWorldTransform(), result, btScalar(0));
                        });

  if (result.object == nullptr) return false;
  const BulletBody& body = BulletBody::Of(*result.object);
  // Start and end carry the same centre offset, so the shape travels as far as the body does and
  // the fraction can be applied to travel.
  out.distance = result.m_closestHitFraction * travel;
  out.point = FromBullet(result.point);
  out.normal = Normalized(FromBullet(result.normal));
  out.body = body.id;
  out.userData = body.userData;
  return true;
}

// Appends to out without clearing it, in the order of the tree walk and not by distance. Unlike
// ConvexSweep it reports every trigger met along the way, so no hit shortens the path for the
// next.
void BulletPhysicsWorld::SweepTriggers(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                                       std::vector<BodyId>& out) const {
  const BulletBody& mover = Get(shapeOf);
  RequireFinite(from, "sweep start");
  RequireFinite(to, "sweep end");
  if (!(Length(to - from) > 0) || world_.getNumCollisionObjects() == 0) return;

  const btTransform start = mover.ShapeTransformAt(from);
  const btTransform end = mover.ShapeTransformAt(to);
  btVector3 castMin, castMax;
  mover.collisionShape->getAabb(btTransform(start.getRotation()), castMin, castMax);
  CastThroughBroadphase(broadphase_, stack_, start.getOrigin(), end.getOrigin(), castMin, castMax,
                        [&](btCollisionObject& object) {
                          const BulletBody& body = BulletBody::Of(object);
                          if (&body == &mover || !body.isTrigger || (layerMask & LayerBit(body.layer)) == 0) {
                            return;
                          }
                          // Made anew per body, so one trigger's hit is not counted for the next.
                          AnySweep result;
                          btCollisionWorld::objectQuerySingle(
                              mover.collisionShape, start, end, &object, object.getCollisionShape(),
                              object.getWorldTransform(), result, btScalar(0));
                          if (result.hit) out.push_back(body.id);
                        });
}

void BulletPhysicsWorld::Update() {
  // Cleared before the early return, so a world that has lost its last body reports no old pairs.
  overlaps_.clear();
  // An empty world has nothing to find (a scene without bodies steps it every fixed step),
  // and a pass of Bullet's over nothing still costs its bookkeeping.
  if (world_.getNumCollisionObjects() == 0) return;
  world_.performDiscreteCollisionDetection();
  const int manifolds = dispatcher_.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    if (!TouchesNow(manifold)) continue;
    const BodyId a = BulletBody::Of(*manifold.getBody0()).id;
    const BodyId b = BulletBody::Of(*manifold.getBody1()).id;
    // The smaller id goes first, so bodies 5 and 2 give {2, 5} whichever way Bullet ordered them,
    // and sorting then puts any repeats side by side for unique.
    overlaps_.push_back(a < b ? ContactPair{a, b} : ContactPair{b, a});
  }
  std::sort(overlaps_.begin(), overlaps_.end());
  overlaps_.erase(std::unique(overlaps_.begin(), overlaps_.end()), overlaps_.end());
}

std::unique_ptr<PhysicsWorld> CreateBulletPhysicsWorld() {
  return std::make_unique<BulletPhysicsWorld>();
}

}  // namespace platform
