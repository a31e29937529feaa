#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mesh_renderer.h"

namespace platform {

struct MeshVertex {
  Vec3 position;
  Vec3 normal;  // unit length, pointing out of the surface
  Vec2 uv;
};

// A triangle list. Each triangle's corners run so that Cross(b - a, c - a) points out of the
// surface, the way the renderer tells a front face from a back face.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
};

// The distance from the shape's origin to its farthest point, at unit scale.
float PrimitiveBoundingRadius(PrimitiveMesh mesh);

// Builds one of the built-in shapes at the unit size MeshRenderer documents. Flat shapes and
// big faces are tessellated into a grid so per-vertex lighting can show a spotlight's pool.
MeshData BuildPrimitiveMesh(PrimitiveMesh mesh);

// Every built-in shape, built once when constructed.
class PrimitiveMeshLibrary {
 public:
  PrimitiveMeshLibrary();
  const MeshData& Get(PrimitiveMesh mesh) const { return meshes_.at(static_cast<std::size_t>(mesh)); }

 private:
  std::array<MeshData, 6> meshes_;
};

}  // namespace platform
