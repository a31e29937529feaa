#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/camera_view.h"
#include "platform/render/depth_sort.h"
#include "platform/render/lighting.h"
#include "platform/render/mat3.h"
#include "platform/render/near_clip.h"
#include "platform/render/primitive_meshes.h"
#include "platform/render/render_settings.h"
#include "platform/scene/transform.h"

namespace platform {

class Scene;
class LineRenderer;

// A projected corner: its pixel (x right, y down) and its final colour.
struct ScreenVertex {
  float x = 0, y = 0;
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Turns what a camera sees of a scene into coloured screen triangles, ready for any 2D
// triangle rasteriser: meshes are placed by their objects' world placement, lit per vertex
// (ambient and the scene's active lights), textured by their material's pattern, fogged by
// distance, clipped at the near plane, back faces dropped; lines become ribbons facing the
// camera. Triangles come back to front, so drawing them in order paints nearer over farther.
// The buffers are kept between builds: a steady frame allocates nothing.
class WorldGeometry {
 public:
  void Build(const Scene& scene, const RenderSettings& settings, const CameraParams& camera);

  std::span<const ScreenVertex> Vertices() const { return vertices_; }
  // Three vertex indices per triangle, farthest triangle first.
  std::span<const int> Indices() const { return indices_; }
  std::size_t TriangleCount() const { return indices_.size() / 3; }

 private:
  struct Triangle {
    int a, b, c;
  };

  void AddMesh(const MeshRenderer& renderer, const CameraView& view, const RenderSettings& settings);
  void AddLine(const LineRenderer& line, const CameraView& view, const RenderSettings& settings);
  // Colours a camera-space point after fog.
  Color Fogged(Color color, Vec3 cameraSpace, const RenderSettings& settings) const;
  int AddVertex(const ClipVertex& vertex, const CameraView& view);
  // Lights, fogs and projects mesh vertex `i` the first time a front face uses it.
  void Shade(std::size_t i, const Material& material, const MeshData& mesh, const CameraView& view,
             const RenderSettings& settings);
  // A triangle with some corner behind the near plane: what is left of it, as new vertices.
  void AddClipped(const std::array<ClipVertex, 3>& corners, const CameraView& view);
  void AddTriangle(int a, int b, int c);
  void SortBackToFront();

  PrimitiveMeshLibrary meshes_;
  Material plain_;  // for a renderer without a material
  std::vector<LightSource> lights_;       // in camera space
  std::vector<ClipVertex> transformed_;  // one mesh's vertices in camera space, coloured once shaded
  // Turns the current mesh's normals into camera space (rotation and inverse scale).
  Mat3 normals_;
  // Their screen vertex; kBehind for a shaded vertex behind the near plane, kUnshaded before.
  std::vector<int> projected_;
  std::vector<ScreenVertex> vertices_;
  std::vector<float> depths_;  // each screen vertex's depth, for the sort
  std::vector<Triangle> triangles_;
  std::vector<float> triangleDepths_;  // the sum of each triangle's corner depths
  DepthSorter sorter_;
  std::vector<int> indices_;
  float nearZ_ = 0;
  float farZ_ = 0;
};

}  // namespace platform
