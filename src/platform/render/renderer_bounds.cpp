/*
 * Finds world-space spheres for culling, choosing the method by the renderer's actual type.
 * Spheres may be larger than the shape, but must not be smaller, or visible things would be
 * dropped.
 */
#include "platform/render/renderer_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/render/primitive_meshes.h"

namespace platform {

std::optional<BoundingSphere> WorldBounds(const MeshRenderer& renderer) {
  return MeshBounds(renderer.mesh, WorldPlacement::Of(renderer.GetTransform()));
}

BoundingSphere MeshBounds(PrimitiveMesh mesh, const WorldPlacement& placement) {
  const Vec3 s = placement.scale;
  // The most stretched axis decides, since a sphere has one radius; mirrored axes count by size. A
  // cube scaled (1, -3, 2) gets 3 × 0.866, about 2.6.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return BoundingSphere{placement.position, PrimitiveBoundingRadius(mesh) * scale};
}

std::optional<BoundingSphere> WorldBounds(const LineRenderer& line) {
  if (line.positions.empty()) return std::nullopt;
  const WorldPlacement placement = WorldPlacement::Of(line.GetTransform());
  Vec3 low = WorldLinePoint(line, placement, line.positions.front());
  Vec3 high = low;
  for (const Vec3& point : line.positions) {
    const Vec3 p = WorldLinePoint(line, placement, point);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  // Half the box's diagonal reaches its corners, and half the width covers the ribbon's edges:
  // points (0, 0, 0) and (3, 4, 0) with width 0.2 give 2.5 + 0.1 = 2.6.
  return BoundingSphere{(low + high) * 0.5f, Length(high - low) * 0.5f + std::fabs(line.width) * 0.5f};
}

std::optional<BoundingSphere> WorldBounds(const Renderer& renderer) {
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) return WorldBounds(*mesh);
  if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) return WorldBounds(*line);
  return std::nullopt;
}

Vec3 WorldLinePoint(const LineRenderer& line, const WorldPlacement& placement, Vec3 point) {
  return line.useWorldSpace ? point : placement.TransformPoint(point);
}

}  // namespace platform
