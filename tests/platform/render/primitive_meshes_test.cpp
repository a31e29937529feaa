/*
 * Builds the primitive shapes and checks their geometry: size, normals, winding, closed surfaces
 * and vertex density. The kShapes table drives most of the tests, while FaceNormal and Weld turn
 * index lists into directions and points that can be compared. The last test holds the library's
 * stored meshes against freshly built ones.
 */
#include "platform/render/primitive_meshes.h"

#include <cmath>
#include <map>
#include <tuple>

#include <gtest/gtest.h>

namespace platform {
namespace {

struct PrimitiveCase {
  PrimitiveMesh mesh;
  const char* name;
  Vec3 halfExtent;  // the unit size MeshRenderer documents
  // Flat shapes have open borders and lie in a plane through the origin, so the outward and
  // shared-edge checks apply to closed ones only.
  bool closed;
};

constexpr PrimitiveCase kShapes[] = {
    {PrimitiveMesh::CUBE, "cube", {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveMesh::SPHERE, "sphere", {0.5f, 0.5f, 0.5f}, true},
    {PrimitiveMesh::CAPSULE, "capsule", {0.5f, 1, 0.5f}, true},
    {PrimitiveMesh::CYLINDER, "cylinder", {0.5f, 1, 0.5f}, true},
    {PrimitiveMesh::PLANE, "plane", {0.5f, 0, 0.5f}, false},
    {PrimitiveMesh::QUAD, "quad", {0.5f, 0.5f, 0}, false},
};

// The direction follows the index order and the length is twice the area, so a collapsed triangle
// gives zero. The at() calls throw on an index past the vertices, before the callers' unchecked
// reads of the same triangle.
Vec3 FaceNormal(const MeshData& mesh, std::size_t first) {
  const Vec3 a = mesh.vertices.at(mesh.indices.at(first)).position;
  const Vec3 b = mesh.vertices.at(mesh.indices.at(first + 1)).position;
  const Vec3 c = mesh.vertices.at(mesh.indices.at(first + 2)).position;
  return Cross(b - a, c - a);
}

// Positions welded on a fine grid, so seams where vertices repeat count as one point.
using Key = std::tuple<long, long, long>;
// The grid step is 0.0001: 0.5 and 0.50001 both become 5000.
Key Weld(Vec3 p) { return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)}; }

TEST(PrimitiveMeshes, FillTheirUnitSizeWithUnitNormalsAndOutwardFaces) {
  for (const PrimitiveCase& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const MeshData mesh = BuildPrimitiveMesh(shape.mesh);
    ASSERT_FALSE(mesh.indices.empty());
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    Vec3 high{-1e9f, -1e9f, -1e9f};
    float farthest = 0;
    for (const MeshVertex& v : mesh.vertices) {
      EXPECT_NEAR(Length(v.normal), 1, 1e-4);
      // The largest absolute coordinate on each axis, so a shape that reaches its full size on one
      // side alone would still pass.
      high = {std::max(high.x, std::fabs(v.position.x)), std::max(high.y, std::fabs(v.position.y)),
              std::max(high.z, std::fabs(v.position.z))};
      farthest = std::max(farthest, Length(v.position));
    }
    EXPECT_NEAR(high.x, shape.halfExtent.x, 1e-4);
    EXPECT_NEAR(high.y, shape.halfExtent.y, 1e-4);
    EXPECT_NEAR(high.z, shape.halfExtent.z, 1e-4);
    // The radius must reach the farthest vertex, not just the half extent: for the cube that is a
    // corner, about 0.866 away.
    EXPECT_NEAR(PrimitiveBoundingRadius(shape.mesh), farthest, 1e-4) << "culling would cut the shape";

    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const Vec3 face = FaceNormal(mesh, i);
      ASSERT_GT(Length(face), 0) << "degenerate triangle " << i / 3;
      const Vec3 a = mesh.vertices[mesh.indices[i]].position;
      const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
      const Vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
      for (std::size_t k = 0; k < 3; ++k) {
        // Winding and stored normals must agree, or a face kept by culling would be lit from its
        // wrong side.
        EXPECT_GT(Dot(face, mesh.vertices[mesh.indices[i + k]].normal), 0) << "triangle " << i / 3;
      }
      // Every shape is convex around its origin, so an outward face looks away from it.
      if (shape.closed) {
        EXPECT_GT(Dot(face, (a + b + c) / 3), 0) << "triangle " << i / 3;
      }
    }
  }
}

TEST(PrimitiveMeshes, FlatShapesFaceTheirDocumentedSide) {
  for (const auto& [kind, facing] : {std::pair{PrimitiveMesh::PLANE, Vec3{0, 1, 0}},
                                     std::pair{PrimitiveMesh::QUAD, Vec3{0, 0, -1}}}) {
    const MeshData mesh = BuildPrimitiveMesh(kind);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      // Two unit vectors have a dot product of 1 only when they point the same way, so a reversed
      // face gives -1 and fails.
      EXPECT_NEAR(Dot(Normalized(FaceNormal(mesh, i)), facing), 1, 1e-5);
    }
  }
}

TEST(PrimitiveMeshes, SolidShapesAreClosedWithEveryEdgeSharedByTwoOppositeFaces) {
  for (const PrimitiveCase& shape : kShapes) {
    if (!shape.closed) continue;
    SCOPED_TRACE(shape.name);
    const MeshData mesh = BuildPrimitiveMesh(shape.mesh);
    // Each directed edge once; its reverse once, from the neighbouring face.
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      for (std::size_t k = 0; k < 3; ++k) {
        const Key from = Weld(mesh.vertices[mesh.indices[i + k]].position);
        const Key to = Weld(mesh.vertices[mesh.indices[i + (k + 1) % 3]].position);
        // Two faces that wind alike cross their common edge in opposite directions: triangles (a,
        // b, c) and (c, b, d) give b to c and c to b. A flipped face would count one direction
        // twice.
        ++edges[{from, to}];
      }
    }
    for (const auto& [edge, count] : edges) {
      EXPECT_EQ(count, 1) << "an edge used twice in the same direction";
      // count() looks the reverse up without inserting it; operator[] would add the missing edge
      // and hide the gap.
      EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "an open edge";
    }
  }
}

TEST(PrimitiveMeshes, FloorsAreFineEnoughForAPoolOfLight) {
  // A spotlight's pool a tenth of a plane across must fall on several vertices.
  const MeshData plane = BuildPrimitiveMesh(PrimitiveMesh::PLANE);
  int inside = 0;
  for (const MeshVertex& v : plane.vertices) inside += Length(v.position) < 0.1f ? 1 : 0;
  // Five is a vertex at the centre and its four nearest neighbours on a grid with steps under 0.1.
  EXPECT_GE(inside, 5);
}

TEST(PrimitiveMeshes, TheLibraryHoldsEachShape) {
  const PrimitiveMeshLibrary library;
  for (const PrimitiveCase& shape : kShapes) {
    EXPECT_EQ(library.Get(shape.mesh).indices, BuildPrimitiveMesh(shape.mesh).indices) << shape.name;
  }
  // A value with no stored mesh must throw instead of reading past the shapes.
  EXPECT_THROW(library.Get(static_cast<PrimitiveMesh>(6)), std::out_of_range);
}

}  // namespace
}  // namespace platform
