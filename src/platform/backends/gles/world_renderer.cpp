#include "platform/backends/gles/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/lighting.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mat3.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer_bounds.h"
#include "platform/scene/scene_queries.h"

namespace platform {
namespace {

// Shading modes of the world shader.
constexpr GLint kOwnColour = 0;
constexpr GLint kLitAndFogged = 1;
constexpr GLint kOwnColourFogged = 2;

bool SeeThrough(const Material& material) {
  return material.color.a < 1 || (material.texture != TexturePattern::NONE && material.textureColor.a < 1);
}

GLint FogModeOf(const RenderSettings& settings) {
  if (!settings.fog) return -1;
  switch (settings.fogMode) {
    case FogMode::LINEAR: return 0;
    case FogMode::EXPONENTIAL: return 1;
    case FogMode::EXPONENTIAL_SQUARED: return 2;
  }
  return -1;
}

}  // namespace

WorldRenderer::Uniforms::Uniforms(const ShaderProgram& p)
    : model(p.Uniform("uModel")),
      normalMatrix(p.Uniform("uNormalMatrix")),
      viewProjection(p.Uniform("uViewProjection")),
      color(p.Uniform("uColor")),
      textureColor(p.Uniform("uTextureColor")),
      emission(p.Uniform("uEmission")),
      pattern(p.Uniform("uPattern")),
      textureTransform(p.Uniform("uTextureTransform")),
      shading(p.Uniform("uShading")),
      ambient(p.Uniform("uAmbient")),
      lightCount(p.Uniform("uLightCount")),
      lightPosition(p.Uniform("uLightPosition")),
      lightDirection(p.Uniform("uLightDirection")),
      lightColor(p.Uniform("uLightColor")),
      lightCone(p.Uniform("uLightCone")),
      cameraPosition(p.Uniform("uCameraPosition")),
      fogMode(p.Uniform("uFogMode")),
      fogColor(p.Uniform("uFogColor")),
      fog(p.Uniform("uFog")) {}

WorldRenderer::WorldRenderer(const ShaderProgram& program, UploadChecks& checks)
    : program_(program), uniforms_(program), meshes_(checks), lineVertices_(checks) {}

void WorldRenderer::Draw(const Scene& scene, const RenderSettings& settings, int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("world renderer: the target must be at least one pixel wide and high");
  }
  drawnMeshes_ = 0;
  glViewport(0, 0, width, height);
  const Camera* camera = Camera::MainOf(scene);
  const Color background = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  glClearColor(background.r, background.g, background.b, 1);
  glDepthMask(GL_TRUE);
  glClearDepthf(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!camera) return;

  const CameraView view(camera->ParamsFor(static_cast<float>(width), static_cast<float>(height)));
  GatherLights(scene);
  glUseProgram(program_.Id());
  SetFrameUniforms(settings, view);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);

  opaque_.clear();
  translucent_.clear();
  ForEachActive<MeshRenderer>(scene, [&](const MeshRenderer& renderer) {
    const WorldPlacement placement = WorldPlacement::Of(renderer.GetTransform());
    const BoundingSphere bounds = MeshBounds(renderer.mesh, placement);
    if (!view.SphereInView(bounds.centre, bounds.radius)) return;
    (SeeThrough(MaterialOf(renderer)) ? translucent_ : opaque_)
        .push_back({&renderer, view.ToCameraSpace(bounds.centre).z});
  });
  // Nearest first, so the depth test turns away the hidden pixels before they are shaded.
  std::sort(opaque_.begin(), opaque_.end(), [](const Queued& a, const Queued& b) { return a.depth < b.depth; });
  for (const Queued& q : opaque_) DrawMesh(*q.renderer);

  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  DrawLines(scene, view);

  // Farthest first, each over what is behind it; they test against the opaque depth but
  // leave it as it is, so one translucent object never hides another.
  std::sort(translucent_.begin(), translucent_.end(),
            [](const Queued& a, const Queued& b) { return a.depth > b.depth; });
  glDepthMask(GL_FALSE);
  for (const Queued& q : translucent_) DrawMesh(*q.renderer);
  glDepthMask(GL_TRUE);

  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

const Material& WorldRenderer::MaterialOf(const MeshRenderer& renderer) const {
  return renderer.material ? *renderer.material : white_;
}

void WorldRenderer::GatherLights(const Scene& scene) {
  lightCount_ = 0;
  ForEachActive<Light>(scene, [&](const Light& light) {
    if (lightCount_ == kMaxWorldLights) return;
    const LightSource s = MakeLightSource(light);
    const auto i = static_cast<std::size_t>(lightCount_++);
    const float type = s.type == LightType::DIRECTIONAL ? 0.0f : s.type == LightType::POINT ? 1.0f : 2.0f;
    std::copy_n(std::array{s.position.x, s.position.y, s.position.z, type}.begin(), 4, lightPosition_.begin() + 4 * i);
    std::copy_n(std::array{s.direction.x, s.direction.y, s.direction.z, s.range}.begin(), 4,
                lightDirection_.begin() + 4 * i);
    std::copy_n(std::array{s.color.r, s.color.g, s.color.b}.begin(), 3, lightColor_.begin() + 3 * i);
    std::copy_n(std::array{s.cosOuter, s.cosInner}.begin(), 2, lightCone_.begin() + 2 * i);
  });
}

void WorldRenderer::SetFrameUniforms(const RenderSettings& settings, const CameraView& view) {
  const Uniforms& u = uniforms_;
  const std::array<float, 16> viewProjection = view.ViewProjection();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection.data());
  const Vec3 eye = view.Position();
  glUniform3f(u.cameraPosition, eye.x, eye.y, eye.z);
  glUniform3f(u.ambient, settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
  glUniform1i(u.fogMode, FogModeOf(settings));
  glUniform3f(u.fogColor, settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
  glUniform3f(u.fog, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
  glUniform1i(u.lightCount, lightCount_);
  if (lightCount_ > 0) {
    glUniform4fv(u.lightPosition, lightCount_, lightPosition_.data());
    glUniform4fv(u.lightDirection, lightCount_, lightDirection_.data());
    glUniform3fv(u.lightColor, lightCount_, lightColor_.data());
    glUniform2fv(u.lightCone, lightCount_, lightCone_.data());
  }
}

void WorldRenderer::DrawMesh(const MeshRenderer& renderer) {
  const WorldPlacement placement = WorldPlacement::Of(renderer.GetTransform());
  const Vec3 s = placement.scale;
  // A flattened object shows nothing, and its normals could not be turned.
  if (std::fabs(s.x) < 1e-8f || std::fabs(s.y) < 1e-8f || std::fabs(s.z) < 1e-8f) return;
  const Mat3 place = Mat3::RotationScale(placement.rotation, s);
  const Mat3 normals = Mat3::RotationScale(placement.rotation, {1 / s.x, 1 / s.y, 1 / s.z});
  const Vec3 p = placement.position;
  // Mat3 is by rows; GL takes columns.
  const float model[16] = {place.x.x, place.y.x, place.z.x, 0, place.x.y, place.y.y, place.z.y, 0,
                           place.x.z, place.y.z, place.z.z, 0, p.x,       p.y,       p.z,       1};
  const float normal[9] = {normals.x.x, normals.y.x, normals.z.x, normals.x.y, normals.y.y,
                           normals.z.y, normals.x.z, normals.y.z, normals.z.z};
  const Material& m = MaterialOf(renderer);
  const Uniforms& u = uniforms_;
  glUniformMatrix4fv(u.model, 1, GL_FALSE, model);
  glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, normal);
  glUniform4f(u.color, m.color.r, m.color.g, m.color.b, m.color.a);
  glUniform3f(u.emission, m.emission.r, m.emission.g, m.emission.b);
  glUniform1i(u.shading, m.unlit ? kOwnColour : kLitAndFogged);
  glUniform1i(u.pattern, static_cast<GLint>(m.texture));
  if (m.texture != TexturePattern::NONE) {
    glUniform4f(u.textureColor, m.textureColor.r, m.textureColor.g, m.textureColor.b, m.textureColor.a);
    glUniform4f(u.textureTransform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
  }

  // Front faces wind clockwise on screen (camera space is left-handed); a mirroring scale
  // turns them over.
  glFrontFace(s.x * s.y * s.z < 0 ? GL_CCW : GL_CW);
  const GpuMesh& mesh = meshes_.Get(renderer.mesh);
  glBindVertexArray(mesh.vertexArray.Get());
  glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
  ++drawnMeshes_;
}

void WorldRenderer::DrawLines(const Scene& scene, const CameraView& view) {
  ribbons_.clear();
  lines_.clear();
  ForEachActive<LineRenderer>(scene, [&](const LineRenderer& line) {
    const std::optional<BoundingSphere> bounds = WorldBounds(line);
    if (!bounds || !view.SphereInView(bounds->centre, bounds->radius)) return;
    lines_.push_back(&line);
    const WorldPlacement placement = WorldPlacement::Of(line.GetTransform());
    const float halfWidth = std::fabs(line.width) * 0.5f;
    for (std::size_t i = 0; i + 1 < line.positions.size(); ++i) {
      const Vec3 p0 = WorldLinePoint(line, placement, line.positions[i]);
      const Vec3 p1 = WorldLinePoint(line, placement, line.positions[i + 1]);
      // Across the segment and across the line of sight, so the ribbon faces the camera.
      const Vec3 side = Normalized(Cross(p1 - p0, p0 - view.Position())) * halfWidth;
      const Vec3 corners[6] = {p0 - side, p0 + side, p1 + side, p0 - side, p1 + side, p1 - side};
      for (const Vec3& corner : corners) ribbons_.push_back({corner, {0, 0, -1}, {0, 0}});
    }
  });
  if (lines_.empty()) return;
  lineVertices_.Upload(ribbons_);

  // A ribbon faces the camera one way or the other; both sides show.
  glDisable(GL_CULL_FACE);
  const Uniforms& u = uniforms_;
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glUniformMatrix4fv(u.model, 1, GL_FALSE, identity);
  glUniform1i(u.shading, kOwnColourFogged);
  glUniform1i(u.pattern, static_cast<GLint>(TexturePattern::NONE));
  GLint first = 0;
  for (const LineRenderer* line : lines_) {
    const auto count = static_cast<GLint>(line->positions.size() > 1 ? (line->positions.size() - 1) * 6 : 0);
    const Color c = line->color;
    glUniform4f(u.color, c.r, c.g, c.b, c.a);
    glDepthMask(c.a < 1 ? GL_FALSE : GL_TRUE);
    if (count > 0) glDrawArrays(GL_TRIANGLES, first, count);
    first += count;
  }
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace platform
