/*
 * Turns a body's settings into a placed Bullet object: the constructor links it back to the body,
 * builds the scaled shape and then sets the transform. Later changes to position, rotation or
 * scale reach Bullet only through RebuildShape and UpdateTransform.
 */
#include "platform/backends/bullet/bullet_body.h"

#include "platform/backends/bullet/bullet_convert.h"

namespace platform {

BulletBody::BulletBody(BodyId bodyId, const BodyDesc& desc)
    : id(bodyId),
      shape(desc.shape),
      position(desc.position),
      rotation(Normalized(desc.rotation)),
      scale(desc.scale),
      layer(desc.layer),
      isTrigger(desc.isTrigger),
      userData(desc.userData) {
  object.setUserPointer(this);
  RebuildShape();
  UpdateTransform();
}

// The object must be pointed at the new shape, since building it replaces the old one in
// shapeStorage.
void BulletBody::RebuildShape() {
  collisionShape = BuildScaledShape(shapeStorage, shape, scale);
  object.setCollisionShape(collisionShape);
}

void BulletBody::UpdateTransform() { object.setWorldTransform(ShapeTransformAt(position)); }

btTransform BulletBody::ShapeTransformAt(Vec3 at) const {
  // The centre offset scales with the body (sign included, so mirroring moves it).
  return btTransform(ToBullet(rotation), ToBullet(at + rotation * Scale(shape.center, scale)));
}

}  // namespace platform
