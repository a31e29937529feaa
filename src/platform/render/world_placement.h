#pragma once

#include "platform/core/math.h"
#include "platform/scene/transform.h"

namespace platform {

// An object's world position, rotation and (lossy) scale in one walk up its parents: the
// same values as Transform's Position(), Rotation() and LossyScale(), which each walk the
// chain again per ancestor, so the renderer's per-frame passes stay linear in the depth.
struct WorldPlacement {
  Vec3 position;
  Quat rotation;
  Vec3 scale{1, 1, 1};

  static WorldPlacement Of(const Transform& transform);
  Vec3 TransformPoint(Vec3 local) const { return position + rotation * platform::Scale(scale, local); }
};

}  // namespace platform
