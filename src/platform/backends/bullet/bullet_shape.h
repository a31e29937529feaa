#pragma once

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "platform/physics/shape.h"

namespace platform {

// In-place storage for a body's Bullet shape, so rescaling rebuilds it without the heap.
using BulletShapeStorage = std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape>;

// Throws std::invalid_argument for a shape no body can have (non-positive or
// non-finite sizes, an unknown type).
void ValidateShape(const Shape& shape);

// Rebuilds `storage` as `shape` under `scale` and returns the new shape. A zero scale
// axis shrinks the shape to a tiny size rather than a degenerate one.
btConvexShape* BuildScaledShape(BulletShapeStorage& storage, const Shape& shape, Vec3 scale);

}  // namespace platform
