#include "platform/backends/gles/mesh_buffers.h"

#include <cstddef>

namespace platform {
namespace {

void DescribeVertices() {
  const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
  glEnableVertexAttribArray(kPositionSlot);
  glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(kNormalSlot);
  glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(kUvSlot);
  glVertexAttribPointer(kUvSlot, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
}

GpuMesh Upload(const MeshData& data, UploadChecks& checks) {
  GpuMesh mesh{MakeGlVertexArray(), MakeGlBuffer(), MakeGlBuffer(), static_cast<GLsizei>(data.indices.size())};
  glBindVertexArray(mesh.vertexArray.Get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.Get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  DescribeVertices();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  checks.After("upload a mesh");
  return mesh;
}

}  // namespace

static_assert(sizeof(MeshVertex) == 8 * sizeof(float), "the vertex buffers hold MeshVertex as it is");

MeshBuffers::MeshBuffers(UploadChecks& checks) {
  for (std::size_t i = 0; i < meshes_.size(); ++i) {
    meshes_[i] = Upload(BuildPrimitiveMesh(static_cast<PrimitiveMesh>(i)), checks);
  }
}

StreamedVertices::StreamedVertices(UploadChecks& checks) : mesh_{MakeGlVertexArray(), MakeGlBuffer(), {}, 0} {
  glBindVertexArray(mesh_.vertexArray.Get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh_.vertices.Get());
  DescribeVertices();
  glBindVertexArray(0);
  checks.After("make a streamed vertex buffer");
}

void StreamedVertices::Upload(std::span<const MeshVertex> vertices) {
  glBindVertexArray(mesh_.vertexArray.Get());
  glBindBuffer(GL_ARRAY_BUFFER, mesh_.vertices.Get());
  const std::size_t bytes = vertices.size_bytes();
  if (bytes > capacity_) {
    capacity_ = bytes;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
}

}  // namespace platform
