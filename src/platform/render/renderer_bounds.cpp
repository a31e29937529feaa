#include "platform/render/renderer_bounds.h"

#include <algorithm>
#include <cmath>

#include "platform/render/primitive_meshes.h"
#include "platform/scene/transform.h"

namespace platform {

std::optional<BoundingSphere> WorldBounds(const MeshRenderer& renderer) {
  const Transform& t = renderer.GetTransform();
  const Vec3 s = t.LossyScale();
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return BoundingSphere{t.Position(), PrimitiveBoundingRadius(renderer.mesh) * scale};
}

std::optional<BoundingSphere> WorldBounds(const LineRenderer& line) {
  if (line.positions.empty()) return std::nullopt;
  Vec3 low = WorldLinePoint(line, line.positions.front());
  Vec3 high = low;
  for (const Vec3& point : line.positions) {
    const Vec3 p = WorldLinePoint(line, point);
    low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
  }
  return BoundingSphere{(low + high) * 0.5f, Length(high - low) * 0.5f + std::fabs(line.width) * 0.5f};
}

std::optional<BoundingSphere> WorldBounds(const Renderer& renderer) {
  if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer)) return WorldBounds(*mesh);
  if (const auto* line = dynamic_cast<const LineRenderer*>(&renderer)) return WorldBounds(*line);
  return std::nullopt;
}

Vec3 WorldLinePoint(const LineRenderer& line, Vec3 point) {
  return line.useWorldSpace ? point : line.GetTransform().TransformPoint(point);
}

}  // namespace platform
