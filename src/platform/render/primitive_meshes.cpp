#include "platform/render/primitive_meshes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {
namespace {

// Coarse enough for a few thousand triangles a crowded frame, fine enough for round heads at
// phone size; flat shapes carry the finest grid, for pools of light on floors.
constexpr int kRoundSegments = 16;
constexpr int kCubeCells = 2;
constexpr int kPlaneCells = 24;
constexpr int kQuadCells = 12;

// One point of a profile turned around the y axis: its distance from the axis, its height,
// and its normal in the (outward, up) plane.
struct ProfilePoint {
  float radius;
  float y;
  float normalOut;
  float normalUp;
};

// Adds the triangle, ordered to face along the corners' normals; a triangle with no area
// (where a grid closes up at a pole) is left out.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const MeshVertex& va = mesh.vertices[a];
  const MeshVertex& vb = mesh.vertices[b];
  const MeshVertex& vc = mesh.vertices[c];
  const Vec3 faceNormal = Cross(vb.position - va.position, vc.position - va.position);
  if (Length(faceNormal) < 1e-7f) return;
  if (Dot(faceNormal, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// Adds a grid of (columns + 1) × (rows + 1) vertices from `at(u, v)` with u, v in [0, 1],
// two triangles per cell.
template <class At>
void AddGrid(MeshData& mesh, int columns, int rows, At at) {
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      mesh.vertices.push_back(at(static_cast<float>(column) / columns, static_cast<float>(row) / rows));
    }
  }
  const auto stride = static_cast<std::uint32_t>(columns + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::uint32_t i = first + static_cast<std::uint32_t>(row) * stride + static_cast<std::uint32_t>(column);
      AddTriangle(mesh, i, i + 1, i + stride);
      AddTriangle(mesh, i + 1, i + stride + 1, i + stride);
    }
  }
}

void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
  const int rows = static_cast<int>(profile.size()) - 1;
  AddGrid(mesh, kRoundSegments, rows, [&](float u, float v) {
    const ProfilePoint& p = profile[static_cast<std::size_t>(std::lround(v * rows))];
    const float angle = u * 2 * kPi;
    const float c = std::cos(angle), s = std::sin(angle);
    return MeshVertex{{p.radius * c, p.y, p.radius * s}, Normalized(Vec3{p.normalOut * c, p.normalUp, p.normalOut * s}),
                      {u, v}};
  });
}

// A quarter circle of `rings` steps from the pole (top or bottom) to the equator, centred at
// height `centreY`.
void AddHemisphereProfile(std::vector<ProfilePoint>& profile, float radius, float centreY, bool top, int rings) {
  for (int i = 0; i <= rings; ++i) {
    const float t = static_cast<float>(top ? i : rings - i) / rings;
    const float polar = t * kPi * 0.5f;  // 0 at the pole
    const float up = top ? std::cos(polar) : -std::cos(polar);
    profile.push_back({radius * std::sin(polar), centreY + radius * up, std::sin(polar), up});
  }
}

MeshData Sphere() {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  AddHemisphereProfile(profile, 0.5f, 0, true, 5);
  profile.pop_back();  // the equator is the next half's first point
  AddHemisphereProfile(profile, 0.5f, 0, false, 5);
  AddRevolution(mesh, profile);
  return mesh;
}

MeshData Capsule() {
  MeshData mesh;
  std::vector<ProfilePoint> profile;
  AddHemisphereProfile(profile, 0.5f, 0.5f, true, 4);
  profile.push_back({0.5f, 0, 1, 0});
  AddHemisphereProfile(profile, 0.5f, -0.5f, false, 4);
  AddRevolution(mesh, profile);
  return mesh;
}

MeshData Cylinder() {
  MeshData mesh;
  std::vector<ProfilePoint> profile{{0, 1, 0, 1}, {0.25f, 1, 0, 1}, {0.5f, 1, 0, 1}, {0.5f, 1, 1, 0},
                                    {0.5f, 0.5f, 1, 0}, {0.5f, 0, 1, 0}, {0.5f, -0.5f, 1, 0}, {0.5f, -1, 1, 0},
                                    {0.5f, -1, 0, -1}, {0.25f, -1, 0, -1}, {0, -1, 0, -1}};
  AddRevolution(mesh, profile);
  return mesh;
}

MeshData Cube() {
  MeshData mesh;
  // Each face by its outward axis and two axes across it.
  const std::array<std::array<Vec3, 3>, 6> faces{{{Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 1, 0}},
                                                  {Vec3{-1, 0, 0}, Vec3{0, 0, -1}, Vec3{0, 1, 0}},
                                                  {Vec3{0, 1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}},
                                                  {Vec3{0, -1, 0}, Vec3{1, 0, 0}, Vec3{0, 0, -1}},
                                                  {Vec3{0, 0, 1}, Vec3{-1, 0, 0}, Vec3{0, 1, 0}},
                                                  {Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}}};
  for (const auto& face : faces) {
    const Vec3 normal = face[0];
    const Vec3 across = face[1];
    const Vec3 up = face[2];
    AddGrid(mesh, kCubeCells, kCubeCells, [&](float u, float v) {
      return MeshVertex{normal * 0.5f + across * (u - 0.5f) + up * (v - 0.5f), normal, {u, v}};
    });
  }
  return mesh;
}

MeshData Plane() {
  MeshData mesh;
  AddGrid(mesh, kPlaneCells, kPlaneCells,
          [](float u, float v) { return MeshVertex{{u - 0.5f, 0, v - 0.5f}, {0, 1, 0}, {u, v}}; });
  return mesh;
}

MeshData Quad() {
  MeshData mesh;
  AddGrid(mesh, kQuadCells, kQuadCells,
          [](float u, float v) { return MeshVertex{{u - 0.5f, v - 0.5f, 0}, {0, 0, -1}, {u, v}}; });
  return mesh;
}

}  // namespace

MeshData BuildPrimitiveMesh(PrimitiveMesh kind) {
  MeshData mesh;
  switch (kind) {
    case PrimitiveMesh::CUBE: mesh = Cube(); break;
    case PrimitiveMesh::SPHERE: mesh = Sphere(); break;
    case PrimitiveMesh::CAPSULE: mesh = Capsule(); break;
    case PrimitiveMesh::CYLINDER: mesh = Cylinder(); break;
    case PrimitiveMesh::PLANE: mesh = Plane(); break;
    case PrimitiveMesh::QUAD: mesh = Quad(); break;
    default: throw std::invalid_argument("no built-in mesh of that kind");
  }
  return mesh;
}

float PrimitiveBoundingRadius(PrimitiveMesh mesh) {
  switch (mesh) {
    case PrimitiveMesh::CUBE: return 0.8660254f;      // half the cube's diagonal
    case PrimitiveMesh::SPHERE: return 0.5f;
    case PrimitiveMesh::CAPSULE: return 1.0f;         // the tips
    case PrimitiveMesh::CYLINDER: return 1.118034f;   // a rim: (0.5, 1)
    case PrimitiveMesh::PLANE:
    case PrimitiveMesh::QUAD: return 0.7071068f;      // a corner
  }
  throw std::invalid_argument("no built-in mesh of that kind");
}

PrimitiveMeshLibrary::PrimitiveMeshLibrary() {
  for (std::size_t i = 0; i < meshes_.size(); ++i) meshes_[i] = BuildPrimitiveMesh(static_cast<PrimitiveMesh>(i));
}

}  // namespace platform
