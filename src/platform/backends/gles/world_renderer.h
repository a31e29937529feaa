#pragma once

#include <array>
#include <vector>

#include "platform/backends/gles/mesh_buffers.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/backends/gles/shader_sources.h"
#include "platform/render/material.h"

namespace platform {

class CameraView;
class LineRenderer;
class MeshRenderer;
class Scene;
struct RenderSettings;

// Draws the scene's 3D world as the main camera (Camera::MainOf) sees it into the current
// framebuffer of width × height pixels: clears colour and depth (to the camera's background
// colour, black without a camera), then the opaque meshes with the depth test and back faces
// culled, nearest first, the lines as ribbons facing the camera, and last the translucent
// meshes, farthest first, blended over what is behind them. Lighting (ambient, directional,
// point and spot lights, the first kMaxWorldLights active ones), the material's colour or
// pattern and the fog are the world shaders'. Objects whose bounds are outside the view are
// not sent.
class WorldRenderer {
 public:
  // `program` is the world shader (kWorldVertexShader with kWorldFragmentShader).
  WorldRenderer(const ShaderProgram& program, UploadChecks& checks);
  WorldRenderer(const WorldRenderer&) = delete;
  WorldRenderer& operator=(const WorldRenderer&) = delete;

  // Throws std::invalid_argument for a size that is not positive, std::runtime_error when
  // GL reports an error.
  void Draw(const Scene& scene, const RenderSettings& settings, int width, int height);

  // Meshes sent to the GPU in the last frame (after culling), for tests and benchmarks.
  int DrawnMeshes() const { return drawnMeshes_; }

 private:
  struct Uniforms {
    explicit Uniforms(const ShaderProgram& program);
    GLint model, normalMatrix, viewProjection;
    GLint color, textureColor, emission, pattern, textureTransform, shading;
    GLint ambient, lightCount, lightPosition, lightDirection, lightColor, lightCone;
    GLint cameraPosition, fogMode, fogColor, fog;
  };
  struct Queued {
    const MeshRenderer* renderer;
    float depth;
  };

  void GatherLights(const Scene& scene);
  void SetFrameUniforms(const RenderSettings& settings, const CameraView& view);
  void DrawMesh(const MeshRenderer& renderer);
  void DrawLines(const Scene& scene, const CameraView& view);
  const Material& MaterialOf(const MeshRenderer& renderer) const;

  const ShaderProgram& program_;
  Uniforms uniforms_;
  MeshBuffers meshes_;
  StreamedVertices lineVertices_;
  Material white_;  // for a renderer without a material
  // Kept between frames, so a steady frame allocates nothing.
  std::vector<Queued> opaque_;
  std::vector<Queued> translucent_;
  std::vector<MeshVertex> ribbons_;
  std::vector<const LineRenderer*> lines_;
  std::array<float, 4 * kMaxWorldLights> lightPosition_{};
  std::array<float, 4 * kMaxWorldLights> lightDirection_{};
  std::array<float, 3 * kMaxWorldLights> lightColor_{};
  std::array<float, 2 * kMaxWorldLights> lightCone_{};
  int lightCount_ = 0;
  int drawnMeshes_ = 0;
};

}  // namespace platform
