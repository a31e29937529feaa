// The 3D world pass of the stage at the portrait window size, through SDL's software
// renderer, against a baseline of clearing and one SDL_RenderGeometry call of the same
// triangles already projected: the ratio is what the projection, lighting and sorting add.
// BM_StageGeometry is that work alone, with no drawing.
#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/register_types.h"
#include "platform/app/engine.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/sdl/world_renderer.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/render/camera.h"
#include "platform/render/world_geometry.h"
#include "ratio_reporter.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/type_registry.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scene_manager.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// The stage a few frames into its first level, and a software renderer of the window's size.
class StageFixture {
 public:
  StageFixture() : engine_(Options()) {
    quillop::app::RegisterAllTypes(engine_.Registry());
    engine_.Scenes().Load("stage");
    for (int i = 0; i < 30; ++i) engine_.Frame(1.0 / 60.0);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) throw std::runtime_error(SDL_GetError());
  }
  ~StageFixture() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    SDL_Quit();
  }

  platform::Engine& Engine() { return engine_; }
  const platform::Scene& Scene() { return *engine_.Scenes().ActiveScene(); }
  SDL_Renderer* Renderer() { return renderer_; }
  platform::CameraParams CameraParams() {
    return platform::Camera::MainOf(Scene())->ParamsFor(kWidth, kHeight);
  }

 private:
  static platform::EngineOptions Options() {
    platform::EngineOptions options = platform::RecordingEngineOptions();
    options.assetRoot = QUILLOP_SOURCE_ASSETS;
    options.makePhysics = platform::CreateBulletPhysicsWorld;
    options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
    return options;
  }

  platform::Engine engine_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void BM_StageWorldPass(benchmark::State& state) {
  StageFixture stage;
  platform::WorldRenderer world(stage.Renderer());
  for (auto _ : state) world.Draw(stage.Scene(), stage.Engine().Rendering(), kWidth, kHeight);
}
BENCHMARK(BM_StageWorldPass)->Unit(benchmark::kMillisecond);

void BM_StageWorldPass_Baseline(benchmark::State& state) {
  StageFixture stage;
  platform::WorldGeometry geometry;
  geometry.Build(stage.Scene(), stage.Engine().Rendering(), stage.CameraParams());
  std::vector<SDL_Vertex> vertices;
  for (const platform::ScreenVertex& v : geometry.Vertices()) {
    vertices.push_back(SDL_Vertex{{v.x, v.y}, {v.r, v.g, v.b, v.a}, {0, 0}});
  }
  const std::vector<int> indices(geometry.Indices().begin(), geometry.Indices().end());
  state.counters["triangles"] = static_cast<double>(indices.size() / 3);
  SDL_SetRenderDrawBlendMode(stage.Renderer(), SDL_BLENDMODE_BLEND);
  for (auto _ : state) {
    SDL_SetRenderDrawColor(stage.Renderer(), 20, 13, 28, 255);
    SDL_RenderClear(stage.Renderer());
    SDL_RenderGeometry(stage.Renderer(), nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
  }
}
BENCHMARK(BM_StageWorldPass_Baseline)->Unit(benchmark::kMillisecond);

void BM_StageGeometry(benchmark::State& state) {
  StageFixture stage;
  platform::WorldGeometry geometry;
  const platform::CameraParams camera = stage.CameraParams();
  for (auto _ : state) {
    geometry.Build(stage.Scene(), stage.Engine().Rendering(), camera);
    benchmark::DoNotOptimize(geometry.Indices().data());
  }
  state.counters["triangles"] = static_cast<double>(geometry.TriangleCount());
}
BENCHMARK(BM_StageGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
