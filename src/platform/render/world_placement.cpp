/*
 * Builds a world placement by recursion: the parent's is finished first, then the local position,
 * rotation and scale are applied on top of it.
 */
#include "platform/render/world_placement.h"

namespace platform {

WorldPlacement WorldPlacement::Of(const Transform& transform) {
  const Transform* parent = transform.Parent();
  if (!parent) return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
  const WorldPlacement up = Of(*parent);
  return {up.TransformPoint(transform.LocalPosition()), up.rotation * transform.LocalRotation(),
          platform::Scale(up.scale, transform.LocalScale())};
}

}  // namespace platform
