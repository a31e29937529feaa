#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/app/engine.h"
#include "platform/backends/null/memory_store.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/type_registry.h"
#include "platform/scene/scene_manager.h"
#include "platform/store/key_value_store.h"

namespace testing_support {

// An engine on a temporary asset root, with the types the test registers.
class TestEngine {
 public:
  // With `assetRoot` the engine reads that folder (the shipped assets, say) instead of the
  // temporary one.
  explicit TestEngine(const std::function<void(platform::TypeRegistry&)>& registerTypes = {},
                      std::uint64_t seed = 1, const std::filesystem::path& assetRoot = {})
      : engine_(std::make_unique<platform::Engine>(Options(assetRoot.empty() ? assets_.Path() : assetRoot, seed))) {
    if (registerTypes) registerTypes(engine_->Registry());
  }

  platform::Engine& Engine() { return *engine_; }
  platform::KeyValueStore& Store() { return engine_->Store(); }
  const TempDir& Assets() const { return assets_; }

  // Writes scenes/<name>.json and makes it the active scene.
  platform::Scene& LoadScene(const std::string& name, const std::string& json) {
    assets_.Write("scenes/" + name + ".json", json);
    return engine_->Scenes().Load(name);
  }

  // Frames of the headless main loop, 1/60 s each.
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) engine_->Frame(seconds);
  }

 private:
  static platform::EngineOptions Options(const std::filesystem::path& root, std::uint64_t seed) {
    platform::EngineOptions options = platform::RecordingEngineOptions();
    options.assetRoot = root;
    options.seed = seed;
    options.makePhysics = platform::CreateBulletPhysicsWorld;
    options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
    return options;
  }

  TempDir assets_;
  std::unique_ptr<platform::Engine> engine_;
};

}  // namespace testing_support
