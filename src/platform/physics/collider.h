#pragma once

#include "platform/core/math.h"
#include "platform/physics/body_id.h"
#include "platform/physics/shape.h"
#include "platform/scene/component.h"

namespace platform {

// Base of the components that give an object a body in the physics world, placed where the
// object's transform is. The body exists while the component is enabled on an active
// object. Contacts with another collider reach the components of both objects.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center;

  BodyId Body() const { return body_; }
  // The shape in the object's local space, before its scale.
  virtual Shape LocalShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  BodyId body_ = kNoBody;
  // What the body was last given: moving a body or rebuilding its shape is not cheap, and
  // most bodies of a level stand still.
  Vec3 bodyScale_;
  Vec3 bodyPosition_;
  Quat bodyRotation_;
  int bodyLayer_ = 0;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1, 1, 1};
  Shape LocalShape() const override { return Shape::Box(size * 0.5f, center); }
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  Shape LocalShape() const override { return Shape::Sphere(radius, center); }
};

// Upright along the object's y axis; height includes both caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  Shape LocalShape() const override { return Shape::Capsule(radius, height, center); }
};

}  // namespace platform
