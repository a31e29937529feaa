// The scene loader and the data-asset loader, with every type the game registers, on any
// text: a DataError naming the file is the only way either may refuse it. An input that
// starts with "A" is a data asset (the rest of it); anything else is a scene file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/register_types.h"
#include "platform/app/engine.h"
#include "platform/backends/null/memory_store.h"
#include "platform/core/errors.h"
#include "platform/data/json_file.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "support/temp_dir.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/data/asset_database.h"
#include "platform/data/scene_loader.h"
#include "platform/data/type_registry.h"
#include "platform/scene/scene.h"
#include "platform/time/clock.h"

namespace {

// A copy of the shipped assets, so that inputs may refer to its templates, sounds and recipes.
const testing_support::TempDir& AssetRoot() {
  static const testing_support::TempDir root;
  static const bool copied = [] {
    std::filesystem::copy(QUILLOP_SOURCE_ASSETS, root.Path(), std::filesystem::copy_options::recursive);
    return true;
  }();
  static_cast<void>(copied);
  return root;
}

platform::EngineOptions Options() {
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = AssetRoot().Path();
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  options.makeStore = [] { return std::make_unique<platform::MemoryStore>(); };
  return options;
}

void Load(const std::string& text) {
  // A fresh engine each time: the asset cache must not answer from an earlier input.
  platform::Engine engine(Options());
  quillop::app::RegisterAllTypes(engine.Registry());
  if (text.starts_with('A')) {
    AssetRoot().Write("fuzz/input.json", text.substr(1));
    engine.Assets().Load("fuzz/input");
  } else {
    const std::string file = "scenes/fuzz.json";
    engine.Loader().Build(platform::ParseJson(text, file), file, "fuzz", engine.GetClock());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    Load(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const platform::DataError&) {
  }
  return 0;
}
