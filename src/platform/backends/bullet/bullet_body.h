#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/backends/bullet/bullet_shape.h"
#include "platform/physics/body_desc.h"
#include "platform/physics/body_id.h"

namespace platform {

// One body of a BulletPhysicsWorld: its settings and the Bullet object built from
// them. Bullet holds a pointer to `object`, which points back here through its user
// pointer, so a body never moves once made.
struct BulletBody {
  BulletBody(BodyId id, const BodyDesc& desc);
  BulletBody(const BulletBody&) = delete;
  BulletBody& operator=(const BulletBody&) = delete;

  // Rebuilds the Bullet shape for the current scale.
  void RebuildShape();
  // Places the Bullet object at the current pose, the shape centre included.
  void UpdateTransform();
  // The Bullet transform of the shape when the body stands at `position`.
  btTransform ShapeTransformAt(Vec3 position) const;

  static BulletBody& Of(const btCollisionObject& object) {
    return *static_cast<BulletBody*>(object.getUserPointer());
  }

  const BodyId id;
  Shape shape;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
  int layer;
  bool isTrigger;
  bool enabled = true;
  void* userData;

  BulletShapeStorage shapeStorage;
  btConvexShape* collisionShape = nullptr;
  btCollisionObject object;
};

}  // namespace platform
