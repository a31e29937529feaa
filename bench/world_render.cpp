// The stage's frame through the GPU renderer (world and UI passes, then glFinish so the
// frame is done), at the portrait window size in a hidden offscreen window, against a
// baseline that is the least a GLES 3 program can do for the same picture: the same meshes
// in the same vertex buffers, the same world shader with the same uniforms, one draw call
// each, worked out once, with no scene walk. CPU time is the main thread's; the
// *_AllThreads pair counts the whole process (with Mesa's software rasteriser, its threads).
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/register_types.h"
#include "platform/app/engine.h"
#include "platform/render/screen.h"
#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/gles/mesh_buffers.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/backends/gles/shader_sources.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/render/camera.h"
#include "platform/render/camera_view.h"
#include "platform/render/lighting.h"
#include "platform/render/mat3.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer_bounds.h"
#include "platform/scene/scene_queries.h"
#include "platform/ui/picture_library.h"
#include "ratio_reporter.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/type_registry.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene_manager.h"

namespace {

// Both sides take this size for the engine's screen and the camera's aspect, and the baseline for
// its viewport too, so a change here alters both pictures alike and the ratio still compares equal
// numbers of pixels.
constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The stage a few frames into its first level, and a hidden window of the window's size.
class StageFixture {
 public:
  StageFixture() : engine_(Options()) {
    quillop::app::RegisterAllTypes(engine_.Registry());
    engine_.GetScreen() = {kWidth, kHeight};
    engine_.Scenes().Load("stage");
    // Thirty steps of 1/60 s bring the stage to half a second of game time. Nothing steps the
    // engine afterwards, so every measured iteration draws the same still scene.
    for (int i = 0; i < 30; ++i) engine_.Frame(1.0 / 60.0);
    // SDL reads this variable when its video side starts, so it has to be set before the window is
    // made. The final 1 overwrites a value inherited from the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::WindowSettings settings;
    settings.hidden = true;
    window_ = std::make_unique<platform::SdlWindow>(settings);
  }

  platform::Engine& Engine() { return engine_; }
  // Dereferences the active scene, so it relies on the load in the constructor.
  const platform::Scene& Scene() { return *engine_.Scenes().ActiveScene(); }

 private:
  // Static because it runs in the constructor's initialiser list, before any member exists.
  static platform::EngineOptions Options() {
    platform::EngineOptions options = platform::RecordingEngineOptions();
    options.assetRoot = QUILLOP_SOURCE_ASSETS;
    options.makePhysics = platform::CreateBulletPhysicsWorld;
    options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
    return options;
  }

  platform::Engine engine_;
  // Held by pointer so that it can be made late, after the video driver is chosen.
  std::unique_ptr<platform::SdlWindow> window_;
};

// The fixture is the first local, so its window exists before the renderer is built and, as locals
// are destroyed in reverse order, still exists when the renderer goes.
void StageFrame(benchmark::State& state, bool withUi) {
  StageFixture stage;
  platform::FontLibrary fonts;
  platform::PictureLibrary pictures(stage.Engine().GetResources());
  platform::GlesRenderer renderer(fonts, pictures);
  for (auto _ : state) {
    if (withUi) {
      renderer.Draw(stage.Scene(), stage.Engine().Rendering(), kWidth, kHeight);
    } else {
      renderer.World().Draw(stage.Scene(), stage.Engine().Rendering(), kWidth, kHeight);
    }
    glFinish();
  }
  // Meant to be read beside the baseline's counter of the same name: if the two differ, the sides
  // culled differently and their times are not for the same picture.
  state.counters["meshes"] = renderer.World().DrawnMeshes();
}

// One mesh's draw, worked out once: what the renderer sends for it.
struct PreparedDraw {
  // Not owned: it points into the MeshBuffers, which must outlive the list of draws and keep its
  // entries in place while later meshes are fetched.
  const platform::GpuMesh* mesh;
  float model[16];
  float normal[9];
  // A copy, so the timed loop needs neither the scene nor a test for a renderer without a
  // material.
  platform::Material material;
};

// The world program's uniforms, as the baseline sets them.
struct BaselineProgram {
  explicit BaselineProgram(const char* name, const char* fragment)
      : program(name, platform::kWorldVertexShader, fragment),
        model(program.Uniform("uModel")),
        normal(program.Uniform("uNormalMatrix")),
        color(program.Uniform("uColor")),
        textureColor(program.Uniform("uTextureColor")),
        emission(program.Uniform("uEmission")),
        pattern(program.Uniform("uPattern")),
        transform(program.Uniform("uTextureTransform")),
        shading(program.Uniform("uShading")) {}
  // Must stay declared before the locations: members are initialised in declaration order, and
  // each location is asked of this program.
  platform::ShaderProgram program;
  GLint model, normal, color, textureColor, emission, pattern, transform, shading;
};

// Sends the values that are the same for every mesh. Uniforms stay with their program, so one call
// before the loop serves all iterations. The program is left in use on return, and the baseline's
// draws depend on that.
void SetFrame(const platform::ShaderProgram& program, const platform::CameraView& view,
              const platform::Scene& scene, const platform::RenderSettings& settings) {
  glUseProgram(program.Id());
  glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, view.ViewProjection().data());
  glUniform3f(program.Uniform("uAmbient"), settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
  const platform::Vec3 at = view.Position();
  glUniform3f(program.Uniform("uCameraPosition"), at.x, at.y, at.z);
  // -1 tells the shader that fog is off; otherwise it gets the mode's enum value.
  glUniform1i(program.Uniform("uFogMode"), settings.fog ? static_cast<GLint>(settings.fogMode) : -1);
  glUniform3f(program.Uniform("uFogColor"), settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
  glUniform3f(program.Uniform("uFog"), settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
  std::vector<float> position, direction, colour, cone;
  platform::ForEachActive<platform::Light>(scene, [&](const platform::Light& light) {
    const platform::LightSource l = platform::MakeLightSource(light);
    const float type = l.type == platform::LightType::DIRECTIONAL ? 0.0f : l.type == platform::LightType::POINT ? 1.0f : 2.0f;
    // The fourth components carry extra data: the light's type beside its position, its range
    // beside its direction. Three lights give 12, 12, 9 and 6 floats in the four arrays.
    position.insert(position.end(), {l.position.x, l.position.y, l.position.z, type});
    direction.insert(direction.end(), {l.direction.x, l.direction.y, l.direction.z, l.range});
    colour.insert(colour.end(), {l.color.r, l.color.g, l.color.b});
    cone.insert(cone.end(), {l.cosOuter, l.cosInner});
  });
  // Each light adds two cone values, so 6 floats mean 3 lights. With no lights the count is 0 and
  // GL reads nothing from the empty arrays.
  const auto lights = static_cast<GLsizei>(cone.size() / 2);
  glUniform1i(program.Uniform("uLightCount"), lights);
  glUniform4fv(program.Uniform("uLightPosition"), lights, position.data());
  glUniform4fv(program.Uniform("uLightDirection"), lights, direction.data());
  glUniform3fv(program.Uniform("uLightColor"), lights, colour.data());
  glUniform2fv(program.Uniform("uLightCone"), lights, cone.data());
}

void StageFrameBaseline(benchmark::State& state) {
  StageFixture stage;
  const BaselineProgram world("world", platform::kWorldFragmentShader);
  platform::UploadChecks checks(platform::UploadChecks::When::AtOnce);
  const platform::MeshBuffers meshes(checks);
  // The stage must have a main camera, as the result is dereferenced at once.
  const platform::CameraView view(platform::Camera::MainOf(stage.Scene())->ParamsFor(kWidth, kHeight));
  std::vector<PreparedDraw> draws;
  platform::ForEachActive<platform::MeshRenderer>(stage.Scene(), [&](const platform::MeshRenderer& r) {
    const platform::WorldPlacement p = platform::WorldPlacement::Of(r.GetTransform());
    const platform::BoundingSphere bounds = platform::MeshBounds(r.mesh, p);
    // Meshes outside the view are dropped here, once, so the loop bears no culling cost.
    if (!view.SphereInView(bounds.centre, bounds.radius)) return;
    const platform::Mat3 m = platform::Mat3::RotationScale(p.rotation, p.scale);
    // Normals need the inverse scale to stay perpendicular to a stretched surface. With scale (2,
    // 1, 1), a normal along (1, 1, 0) must become (0.5, 1, 0), where the model matrix would give
    // (2, 1, 0). No scale component may be zero.
    const platform::Mat3 n = platform::Mat3::RotationScale(p.rotation, {1 / p.scale.x, 1 / p.scale.y, 1 / p.scale.z});
    // GL takes matrices column by column, while m.x, m.y and m.z are rows, so the elements are
    // picked crosswise. The position fills elements 12 to 14, the last column.
    draws.push_back({&meshes.Get(r.mesh),
                     {m.x.x, m.y.x, m.z.x, 0, m.x.y, m.y.y, m.z.y, 0, m.x.z, m.y.z, m.z.z, 0, p.position.x,
                      p.position.y, p.position.z, 1},
                     {n.x.x, n.y.x, n.z.x, n.x.y, n.y.y, n.z.y, n.x.z, n.y.z, n.z.z},
                     r.material ? *r.material : platform::Material{}});
  });
  SetFrame(world.program, view, stage.Scene(), stage.Engine().Rendering());
  glViewport(0, 0, kWidth, kHeight);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // GL counts counter-clockwise triangles as front faces by default. These meshes wind the other
  // way, so without this line culling would remove the faces turned to the camera.
  glFrontFace(GL_CW);
  for (auto _ : state) {
    glClearColor(0.1f, 0.05f, 0.1f, 1);
    // Depth must be cleared too: under GL's default less-than test, the next iteration's identical
    // depths would all fail, and it would shade almost nothing.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const PreparedDraw& d : draws) {
      const platform::Material& m = d.material;
      const BaselineProgram& p = world;
      glUniformMatrix4fv(p.model, 1, GL_FALSE, d.model);
      glUniformMatrix3fv(p.normal, 1, GL_FALSE, d.normal);
      glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
      glUniform4f(p.textureColor, m.textureColor.r, m.textureColor.g, m.textureColor.b, m.textureColor.a);
      glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
      glUniform1i(p.pattern, static_cast<GLint>(m.texture));
      glUniform4f(p.transform, m.textureScale.x, m.textureScale.y, m.textureOffset.x, m.textureOffset.y);
      glUniform1i(p.shading, m.unlit ? 0 : 1);
      glBindVertexArray(d.mesh->vertexArray.Get());
      // The null pointer is an offset of zero into the index buffer that the bound vertex array
      // refers to.
      glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glFinish();
  }
  state.counters["meshes"] = static_cast<double>(draws.size());
}

void BM_StageWorld(benchmark::State& state) { StageFrame(state, false); }
BENCHMARK(BM_StageWorld)->Unit(benchmark::kMillisecond);
void BM_StageWorld_Baseline(benchmark::State& state) { StageFrameBaseline(state); }
BENCHMARK(BM_StageWorld_Baseline)->Unit(benchmark::kMillisecond);

// The whole frame, the UI pass included, against the same baseline.
void BM_StageFrame(benchmark::State& state) { StageFrame(state, true); }
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);
// Draws the world alone, so the full cost of the UI pass shows as excess over this baseline.
void BM_StageFrame_Baseline(benchmark::State& state) { StageFrameBaseline(state); }
BENCHMARK(BM_StageFrame_Baseline)->Unit(benchmark::kMillisecond);

void BM_StageWorld_AllThreads(benchmark::State& state) { StageFrame(state, false); }
// CPU time is summed over the process's threads, so four threads busy for 10 ms count as 40 ms.
// Real time then decides how many iterations to run.
BENCHMARK(BM_StageWorld_AllThreads)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
void BM_StageWorld_AllThreads_Baseline(benchmark::State& state) { StageFrameBaseline(state); }
BENCHMARK(BM_StageWorld_AllThreads_Baseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_StageFrame_AllThreads(benchmark::State& state) { StageFrame(state, true); }
BENCHMARK(BM_StageFrame_AllThreads)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
void BM_StageFrame_AllThreads_Baseline(benchmark::State& state) { StageFrameBaseline(state); }
BENCHMARK(BM_StageFrame_AllThreads_Baseline)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
