/*
 * Stores placement relative to the parent and works out world values on demand by walking up the
 * parents, with no cache to keep in step. World setters convert back to local values through the
 * parent. Changes settle a pending placement first, since one written later would overwrite them.
 */
#include "platform/scene/transform.h"

#include <stdexcept>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

Transform* Transform::Parent() const {
  return owner_.parent_ ? &owner_.parent_->transform_ : nullptr;
}

WorldPlacement WorldPlacement::Of(const Transform& transform) {
  const Transform* parent = transform.Parent();
  if (!parent) return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  const WorldPlacement up = Of(*parent);
  // The parent's scale, rotation and position apply in that order: under an unrotated parent at x
  // = 10 with scale 2, a local x of 1 lands at 10 + 2 * 1 = 12.
  return {up.TransformPoint(transform.LocalPosition()), up.rotation * transform.LocalRotation(),
          Scale(up.scale, transform.LocalScale())};
}

Vec3 Transform::Position() const { return WorldPlacement::Of(*this).position; }

void Transform::SetPosition(Vec3 world) {
  Settle();
  const Transform* parent = Parent();
  localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

Quat Transform::Rotation() const { return WorldPlacement::Of(*this).rotation; }

void Transform::SetRotation(Quat world) {
  Settle();
  const Transform* parent = Parent();
  // World rotation is parent times local, so the parent's inverse goes on the left.
  localRotation_ = Normalized(parent ? Inverse(parent->Rotation()) * world : world);
}

Vec3 Transform::LossyScale() const { return WorldPlacement::Of(*this).scale; }

Vec3 Transform::TransformPoint(Vec3 local) const {
  return WorldPlacement::Of(*this).TransformPoint(local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const WorldPlacement pose = WorldPlacement::Of(*this);
  const Vec3 s = pose.scale;
  const Vec3 unrotated = Inverse(pose.rotation) * (world - pose.position);
  // Undoes TransformPoint in reverse order: 12 under that parent gives (12 - 10) / 2 = 1. An axis
  // scaled to zero has no inverse and gives 0.
  auto divide = [](float v, float by) { return by != 0.0f ? v / by : 0.0f; };
  return {divide(unrotated.x, s.x), divide(unrotated.y, s.y), divide(unrotated.z, s.z)};
}

void Transform::LookAt(Vec3 worldTarget, Vec3 up) {
  const Vec3 direction = worldTarget - Position();
  // A target at the object's own position gives no direction, so the rotation stays.
  if (Length(direction) < 1e-6f) return;
  SetRotation(Quat::LookRotation(direction, up));
}

std::size_t Transform::ChildCount() const { return owner_.children_.size(); }

Transform& Transform::GetChild(std::size_t index) const {
  if (index >= owner_.children_.size()) {
    throw std::out_of_range("child " + std::to_string(index) + " of '" + owner_.Name() +
                            "' does not exist");
  }
  return owner_.children_[index]->transform_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at the transform itself, so SetParent also refuses to put an object under
  // itself.
  for (const Transform* t = this; t; t = t->Parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == Parent()) return;
  if (parent && parent->IsChildOf(*this)) {
    throw std::invalid_argument("cannot parent '" + owner_.Name() + "' under its own descendant");
  }
  if (parent && &parent->owner_.GetScene() != &owner_.GetScene()) {
    throw std::invalid_argument("cannot parent '" + owner_.Name() + "' into another scene");
  }
  Settle();
  // Read before Reparent, after which the same calls would answer for the new parent.
  const Vec3 worldPosition = Position();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = LossyScale();

  owner_.GetScene().Reparent(owner_, parent ? &parent->owner_ : nullptr);

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 3 becomes local 2; a zero parent scale leaves the
    // world value in place.
    auto divide = [](float v, float by) { return by != 0.0f ? v / by : v; };
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
}

}  // namespace platform
