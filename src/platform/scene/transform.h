#pragma once

#include <cstddef>

#include "platform/core/math.h"

namespace platform {

class GameObject;
class Transform;

// A placement worked out but not yet written: its owner writes it into the transform, once,
// before anything reads or changes the transform. An animator poses so, as most frames no one
// looks at a figure between two of its poses and the pose before is then never needed.
class PendingPlacement {
 public:
  virtual void Settle(Transform& transform) = 0;

 protected:
  ~PendingPlacement() = default;
};

// An object's world position, rotation and (lossy) scale, found together in one walk up its
// parents: the values of Transform's Position(), Rotation() and LossyScale().
struct WorldPlacement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};

  static WorldPlacement Of(const Transform& transform);
  Vec3 TransformPoint(Vec3 local) const { return position + rotation * platform::Scale(scale, local); }
};

// Placement of a scene object: local position, rotation and scale relative to its parent,
// and the world placement derived from them.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& GetGameObject() const { return owner_; }

  Vec3 LocalPosition() const {
    Settle();
    return localPosition_;
  }
  void SetLocalPosition(Vec3 p) {
    Settle();
    localPosition_ = p;
  }
  Quat LocalRotation() const {
    Settle();
    return localRotation_;
  }
  void SetLocalRotation(Quat q) {
    Settle();
    localRotation_ = Normalized(q);
  }
  Vec3 LocalEulerAngles() const { return LocalRotation().EulerAngles(); }
  void SetLocalEulerAngles(Vec3 degrees) {
    Settle();
    localRotation_ = Quat::Euler(degrees);
  }
  Vec3 LocalScale() const {
    Settle();
    return localScale_;
  }
  void SetLocalScale(Vec3 s) {
    Settle();
    localScale_ = s;
  }

  // The next read or change first writes `pending` (replacing one not yet written); none
  // forgets it. The one who set it clears it or settles it before it goes.
  void SetPending(PendingPlacement* pending) { pending_ = pending; }
  // Writes a pending placement now.
  void Settle() const {
    if (!pending_) return;
    PendingPlacement* pending = pending_;
    pending_ = nullptr;
    pending->Settle(const_cast<Transform&>(*this));
  }

  Vec3 Position() const;
  void SetPosition(Vec3 world);
  Quat Rotation() const;
  void SetRotation(Quat world);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  // World scale, ignoring any skew that rotated parents with uneven scale would give.
  Vec3 LossyScale() const;

  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  void Translate(Vec3 world) { SetPosition(Position() + world); }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());

  Transform* Parent() const;
  // Moves this object under `parent` (none: to the scene's top level). By default the world
  // placement is kept and the local one recomputed.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const;
  Transform& GetChild(std::size_t index) const;
  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject& owner_;
  Vec3 localPosition_{};
  Quat localRotation_ = Quat::Identity();
  Vec3 localScale_ = Vec3::One();
  mutable PendingPlacement* pending_ = nullptr;
};

}  // namespace platform
