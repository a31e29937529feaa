/*
 * Turns a scene's active lights, meshes and lines into one list of coloured screen triangles,
 * sorted by depth for painting back to front. Build empties the arrays, gathers the lights, adds
 * meshes and lines, and sorts last. Mesh corners are coloured in Shade and line corners in
 * AddLine; both become pixels in AddVertex, by way of AddClipped when a triangle reaches behind
 * the near plane. vertices_ and depths_ run in parallel, as do triangles_ and triangleDepths_, so
 * each pair must grow together.
 */
#include "platform/render/world_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_bounds.h"
#include "platform/scene/scene_queries.h"
#include "platform/render/texture_pattern.h"

namespace platform {
namespace {

// Marks kept in projected_ in place of a vertex index. Both are negative, so a test for zero or
// more means the corner has a usable vertex.
constexpr int kBehind = -1;
constexpr int kUnshaded = -2;

std::uint8_t ToByte(float channel) {
  // Adding a half rounds to nearest instead of down: 0.5 becomes 127.5, then 128. The clamp comes
  // first because strong light or emission can push a channel past 1.
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Color Lit(Color albedo, Color light, Color emission) {
  return {albedo.r * light.r + emission.r, albedo.g * light.g + emission.g, albedo.b * light.b + emission.b, albedo.a};
}

}  // namespace

void WorldGeometry::Build(const Scene& scene, const RenderSettings& settings, const CameraParams& camera) {
  const CameraView view(camera);
  nearZ_ = camera.nearClip;
  farZ_ = camera.farClip;
  lights_.clear();
  vertices_.clear();
  depths_.clear();
  triangles_.clear();
  triangleDepths_.clear();
  // Lit in camera space, so each vertex is turned once.
  ForEachActive<Light>(scene, [&](const Light& light) {
    LightSource source = MakeLightSource(light);
    source.position = view.ToCameraSpace(source.position);
    source.direction = view.ToCameraDirection(source.direction);
    lights_.push_back(source);
  });
  // The lights must be complete by now, since vertices are lit as the meshes are added.
  ForEachActive<MeshRenderer>(scene, [&](const MeshRenderer& r) { AddMesh(r, view, settings); });
  ForEachActive<LineRenderer>(scene, [&](const LineRenderer& r) { AddLine(r, view, settings); });
  SortBackToFront();
}

Color WorldGeometry::Fogged(Color color, Vec3 cameraSpace, const RenderSettings& settings) const {
  if (!settings.fog) return color;
  const Color fogged = Lerp(settings.fogColor, color, settings.FogKeep(Length(cameraSpace)));
  // Fog changes the colour but not the alpha, so a see-through surface stays as see-through as it
  // was.
  return {fogged.r, fogged.g, fogged.b, color.a};
}

void WorldGeometry::AddMesh(const MeshRenderer& renderer, const CameraView& view, const RenderSettings& settings) {
  const WorldPlacement placement = WorldPlacement::Of(renderer.GetTransform());
  const Vec3 scale = placement.scale;
  // A flattened object shows nothing, and its normals could not be turned.
  if (std::fabs(scale.x) < 1e-8f || std::fabs(scale.y) < 1e-8f || std::fabs(scale.z) < 1e-8f) return;
  const BoundingSphere bounds = MeshBounds(renderer.mesh, placement);
  if (!view.SphereInView(bounds.centre, bounds.radius)) return;

  const Vec3 inverseScale{1 / scale.x, 1 / scale.y, 1 / scale.z};
  const Material& material = renderer.material ? *renderer.material : plain_;
  const MeshData& mesh = meshes_.Get(renderer.mesh);

  const Quat toCamera = view.ToCameraRotation() * placement.rotation;
  const Mat3 place = Mat3::RotationScale(toCamera, scale);
  // Normals take the inverse scale to stay at right angles to a stretched surface: with scale (2,
  // 1, 1), a slope's normal (1, 1, 0) turns to (0.5, 1, 0) before rotation. Shade restores the
  // unit length.
  normals_ = Mat3::RotationScale(toCamera, inverseScale);
  const Vec3 origin = view.ToCameraSpace(placement.position);
  transformed_.resize(mesh.vertices.size());
  // Marks left from the previous mesh would point at that mesh's vertices, so every entry starts
  // as unshaded.
  projected_.assign(mesh.vertices.size(), kUnshaded);
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    transformed_[i].position = place * mesh.vertices[i].position + origin;
  }

  // A mirroring scale turns the winding over.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::uint32_t ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
    if (mirrored) std::swap(ib, ic);
    const Vec3 a = transformed_[ia].position, b = transformed_[ib].position, c = transformed_[ic].position;
    // The eye is the origin of camera space, so corner `a` is also the line of sight to the
    // triangle. A normal of (0, 0, -1) at (0, 0, 5) gives -5 and is kept; zero means edge-on or
    // without area.
    if (Dot(Cross(b - a, c - a), a) >= 0) continue;  // facing away from the eye
    // Dropped only when all three corners are too far, or in the next test too near; a triangle
    // that crosses either limit goes on.
    if (a.z > farZ_ && b.z > farZ_ && c.z > farZ_) continue;
    if (a.z < nearZ_ && b.z < nearZ_ && c.z < nearZ_) continue;
    for (const std::uint32_t corner : {ia, ib, ic}) {
      // Shading waits until a triangle has passed the tests above, and a corner shared by several
      // triangles is lit once.
      if (projected_[corner] == kUnshaded) Shade(corner, material, mesh, view, settings);
    }
    if (projected_[ia] >= 0 && projected_[ib] >= 0 && projected_[ic] >= 0) {
      AddTriangle(projected_[ia], projected_[ib], projected_[ic]);
    } else {
      // At least one corner is behind the near plane and has no pixel position. The clipper works
      // from the camera-space corners, whose colours Shade has already filled in.
      AddClipped({transformed_[ia], transformed_[ib], transformed_[ic]}, view);
    }
  }
}

void WorldGeometry::Shade(std::size_t i, const Material& material, const MeshData& mesh, const CameraView& view,
                          const RenderSettings& settings) {
  const MeshVertex& v = mesh.vertices[i];
  ClipVertex& out = transformed_[i];
  const Color albedo = SurfaceColor(material, v.uv);
  // Unlit materials skip both the lights and the fog, but still add their emission.
  if (material.unlit) {
    out.color = {albedo.r + material.emission.r, albedo.g + material.emission.g, albedo.b + material.emission.b,
                 albedo.a};
  } else {
    const Vec3 normal = Normalized(normals_ * v.normal);
    out.color = Fogged(Lit(albedo, IncidentLight(out.position, normal, lights_, settings.ambientLight), material.emission),
                       out.position, settings);
  }
  // Only corners at or beyond the near plane are projected; the others keep their colour for the
  // clipper to use.
  projected_[i] = out.position.z >= nearZ_ ? AddVertex(out, view) : kBehind;
}

void WorldGeometry::AddLine(const LineRenderer& line, const CameraView& view, const RenderSettings& settings) {
  const std::optional<BoundingSphere> bounds = WorldBounds(line);
  if (!bounds || !view.SphereInView(bounds->centre, bounds->radius)) return;
  const WorldPlacement placement = WorldPlacement::Of(line.GetTransform());
  const float halfWidth = std::fabs(line.width) * 0.5f;
  for (std::size_t i = 0; i + 1 < line.positions.size(); ++i) {
    const Vec3 p0 = WorldLinePoint(line, placement, line.positions[i]);
    const Vec3 p1 = WorldLinePoint(line, placement, line.positions[i + 1]);
    // Across the segment and across the line of sight, so the ribbon faces the camera.
    const Vec3 side = Normalized(Cross(p1 - p0, p0 - view.Position())) * halfWidth;
    // A line of zero width has no ribbon to draw.
    if (Length(side) <= 0) continue;
    std::array<ClipVertex, 4> quad;
    const std::array<Vec3, 4> corners{p0 - side, p0 + side, p1 + side, p1 - side};
    for (std::size_t k = 0; k < 4; ++k) {
      const Vec3 cameraSpace = view.ToCameraSpace(corners[k]);
      quad[k] = {cameraSpace, Fogged(line.color, cameraSpace, settings)};
    }
    // The quad is split along the diagonal from corner 0 to corner 2. Neither half gets a facing
    // test, so winding does not matter here.
    for (const auto& triangle : {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
      const bool inFront = std::all_of(triangle.begin(), triangle.end(),
                                       [&](const ClipVertex& v) { return v.position.z >= nearZ_; });
      if (inFront) {
        AddTriangle(AddVertex(triangle[0], view), AddVertex(triangle[1], view), AddVertex(triangle[2], view));
      } else {
        AddClipped(triangle, view);
      }
    }
  }
}

int WorldGeometry::AddVertex(const ClipVertex& vertex, const CameraView& view) {
  const Vec2 pixel = view.ToPixel(vertex.position);
  vertices_.push_back({pixel.x, pixel.y, ToByte(vertex.color.r), ToByte(vertex.color.g), ToByte(vertex.color.b),
                       ToByte(vertex.color.a)});
  // Pushed along with the vertex, so the index returned below is good for both arrays.
  depths_.push_back(vertex.position.z);
  return static_cast<int>(vertices_.size()) - 1;
}

void WorldGeometry::AddClipped(const std::array<ClipVertex, 3>& corners, const CameraView& view) {
  const ClippedPolygon polygon = ClipToNearPlane(corners, nearZ_);
  if (polygon.count < 3) return;
  // Cutting a triangle with one plane leaves at most four corners: three when one corner is in
  // front, four when two are.
  std::array<int, 4> index{};
  for (int k = 0; k < polygon.count; ++k) {
    index[static_cast<std::size_t>(k)] = AddVertex(polygon.corners[static_cast<std::size_t>(k)], view);
  }
  // A fan from corner 0: four corners give the triangles 0, 1, 2 and 0, 2, 3.
  for (int k = 2; k < polygon.count; ++k) AddTriangle(index[0], index[static_cast<std::size_t>(k - 1)], index[static_cast<std::size_t>(k)]);
}

void WorldGeometry::AddTriangle(int a, int b, int c) {
  const auto depth = [this](int i) { return depths_[static_cast<std::size_t>(i)]; };
  triangles_.push_back({a, b, c});
  // The sum orders triangles just as the average would, without dividing: depths 2, 3 and 4 give
  // 9.
  triangleDepths_.push_back(depth(a) + depth(b) + depth(c));
}

void WorldGeometry::SortBackToFront() {
  indices_.clear();
  // Triangles stay where they are and only their numbers are sorted, so triangles_ and
  // triangleDepths_ still match; the corner indices are then written out in drawing order.
  for (const std::uint32_t i : sorter_.Sort(triangleDepths_)) {
    const Triangle& t = triangles_[i];
    indices_.insert(indices_.end(), {t.a, t.b, t.c});
  }
}

}  // namespace platform
