#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace platform {

struct BoundingSphere {
  Vec3 centre;
  float radius = 0;
};

// A sphere around everything the renderer draws, in world space; none for a line with no
// points or a renderer of another kind.
std::optional<BoundingSphere> WorldBounds(const MeshRenderer& renderer);
// A built-in shape's sphere at a world placement.
BoundingSphere MeshBounds(PrimitiveMesh mesh, const WorldPlacement& placement);
std::optional<BoundingSphere> WorldBounds(const LineRenderer& renderer);
std::optional<BoundingSphere> WorldBounds(const Renderer& renderer);

// A line point in world space, whichever space the line keeps its points in; `placement` is
// the line object's.
Vec3 WorldLinePoint(const LineRenderer& line, const WorldPlacement& placement, Vec3 point);

}  // namespace platform
