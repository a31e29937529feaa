#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace platform {

// Scratch stack for tree walks; kept by the caller so a walk allocates nothing once warm
// (btDbvtBroadphase::rayTest builds a fresh stack per call in thread-safe builds).
using DbvtStack = btAlignedObjectArray<const btDbvtNode*>;

// Calls visit(btCollisionObject&) for every object whose broadphase box meets the segment
// from..to swept by the box [castMin, castMax] (relative to the moving point; zero for a
// ray). A segment too short to have a direction (under about 1e-7) visits nothing.
template <class Visit>
void CastThroughBroadphase(const btDbvtBroadphase& broadphase, DbvtStack& stack, const btVector3& from,
                           const btVector3& to, const btVector3& castMin, const btVector3& castMax,
                           Visit&& visit) {
  struct Leaves : btDbvt::ICollide {
    explicit Leaves(Visit& v) : visit(v) {}
    void Process(const btDbvtNode* leaf) override {
      const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
      visit(*static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    Visit& visit;
  } leaves(visit);

  if ((to - from).fuzzyZero()) return;
  const btVector3 direction = (to - from).normalized();
  btVector3 inverse;
  unsigned int signs[3];
  for (int i = 0; i < 3; ++i) {
    inverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / direction[i];
    signs[i] = inverse[i] < btScalar(0);
  }
  const btScalar length = direction.dot(to - from);
  for (const btDbvt& set : broadphase.m_sets) {
    set.rayTestInternal(set.m_root, from, to, inverse, signs, length, castMin, castMax, stack,
                        leaves);
  }
}

}  // namespace platform
