/*
 * Walks the triangle's edges in order, keeping corners on or beyond the plane and adding a cut
 * where an edge crosses it, which preserves the winding. At most two edges cross, so four corners
 * are enough.
 */
#include "platform/render/near_clip.h"

namespace platform {

ClippedPolygon ClipToNearPlane(const std::array<ClipVertex, 3>& triangle, float nearZ) {
  ClippedPolygon out;
  for (int i = 0; i < 3; ++i) {
    const ClipVertex& a = triangle[static_cast<std::size_t>(i)];
    const ClipVertex& b = triangle[static_cast<std::size_t>((i + 1) % 3)];
    const bool aIn = a.position.z >= nearZ;
    const bool bIn = b.position.z >= nearZ;
    if (aIn) out.corners[static_cast<std::size_t>(out.count++)] = a;
    if (aIn != bIn) {
      // The ends lie on different sides, so the divisor is not zero; depths 0 and 4 with nearZ 1
      // give t = 0.25.
      const float t = (nearZ - a.position.z) / (b.position.z - a.position.z);
      ClipVertex cut{Lerp(a.position, b.position, t), Lerp(a.color, b.color, t)};
      cut.position.z = nearZ;  // exact, so rounding never leaves it just behind the plane
      out.corners[static_cast<std::size_t>(out.count++)] = cut;
    }
  }
  return out;
}

}  // namespace platform
