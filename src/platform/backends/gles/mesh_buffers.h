#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <span>

#include "platform/backends/gles/gl_objects.h"
#include "platform/render/primitive_meshes.h"

namespace platform {

// Vertex attribute slots shared by the world shader and every vertex array: position,
// normal, texture coordinates, as MeshVertex lays them out.
inline constexpr GLuint kPositionSlot = 0;
inline constexpr GLuint kNormalSlot = 1;
inline constexpr GLuint kUvSlot = 2;

// A vertex array over one vertex buffer of MeshVertex and, for meshes, an index buffer.
struct GpuMesh {
  GlVertexArray vertexArray;
  GlBuffer vertices;
  GlBuffer indices;
  GLsizei indexCount = 0;
};

// Every built-in shape uploaded once into vertex and index buffers on the current context;
// the uploads are checked as `checks` says.
class MeshBuffers {
 public:
  explicit MeshBuffers(UploadChecks& checks);
  const GpuMesh& Get(PrimitiveMesh mesh) const { return meshes_.at(static_cast<std::size_t>(mesh)); }

 private:
  std::array<GpuMesh, 6> meshes_;
};

// A vertex buffer refilled every frame (the lines' ribbons): it grows to the largest frame
// seen and is then only overwritten, so steady frames ask the driver for no new storage.
class StreamedVertices {
 public:
  explicit StreamedVertices(UploadChecks& checks);
  // Uploads and binds the vertex array for drawing them.
  void Upload(std::span<const MeshVertex> vertices);
  GLuint VertexArray() const { return mesh_.vertexArray.Get(); }

 private:
  GpuMesh mesh_;
  std::size_t capacity_ = 0;
};

}  // namespace platform
