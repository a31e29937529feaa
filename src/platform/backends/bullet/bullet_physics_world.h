#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "platform/backends/bullet/bullet_body.h"
#include "platform/backends/bullet/bullet_broadphase_cast.h"
#include "platform/physics/physics_world.h"

namespace platform {

// PhysicsWorld on btCollisionWorld. Layers map onto Bullet's broadphase filter: a body's
// group is its layer bit and its mask is its layer's row of the collision matrix, so
// filtered pairs never reach the narrowphase.
class BulletPhysicsWorld final : public PhysicsWorld {
 public:
  BulletPhysicsWorld();
  ~BulletPhysicsWorld() override;

  BodyId Add(const BodyDesc& desc) override;
  void Remove(BodyId body) override;
  bool Contains(BodyId body) const override;
  void* UserData(BodyId body) const override { return Get(body).userData; }

  void SetPose(BodyId body, Vec3 position, Quat rotation) override;
  void SetScale(BodyId body, Vec3 scale) override;
  void SetLayer(BodyId body, int layer) override;
  void SetEnabled(BodyId body, bool enabled) override;

  void SetLayerCollision(int a, int b, bool collide) override;
  bool LayerCollision(int a, int b) const override;

  void SetQueriesHitTriggers(bool hit) override { queriesHitTriggers_ = hit; }
  bool QueriesHitTriggers() const override { return queriesHitTriggers_; }

  bool Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
               QueryTriggerInteraction triggers, RaycastHit& out) const override;
  bool ConvexSweep(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                   RaycastHit& out) const override;
  void SweepTriggers(BodyId shapeOf, Vec3 from, Vec3 to, std::uint32_t layerMask,
                     std::vector<BodyId>& out) const override;

  void Update() override;
  const std::vector<ContactPair>& Overlaps() const override { return overlaps_; }

 private:
  BulletBody& Get(BodyId body) const;
  void Insert(BulletBody& body);
  // Rebuilds the body's broadphase entry with its current filter, dropping its pairs
  // (and their contact points) and finding them afresh.
  void Refresh(BulletBody& body);
  // How far a ray from `origin` must reach to pass every body in the world.
  float BroadphaseReach(Vec3 origin) const;

  // Touching pairs Bullet keeps in its pools, made (and written through) with the world.
  // Its default of 4096 takes 4 MiB; a runner level has about 20 pairs at most, and pairs
  // beyond the pool are allocated one by one, as before.
  static constexpr int kPooledPairs = 256;
  static btDefaultCollisionConstructionInfo PoolSizes();

  // Declaration order is destruction order in reverse: the collision world goes first,
  // while the bodies it still lists and the parts it uses are alive.
  btDefaultCollisionConfiguration configuration_{PoolSizes()};
  btCollisionDispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  std::unordered_map<BodyId, std::unique_ptr<BulletBody>> bodies_;
  btCollisionWorld world_{&dispatcher_, &broadphase_, &configuration_};

  std::array<std::uint32_t, kLayerCount> layerMatrix_;
  bool queriesHitTriggers_ = true;
  BodyId nextId_ = 1;
  std::vector<ContactPair> overlaps_;
  mutable DbvtStack stack_;
};

}  // namespace platform
