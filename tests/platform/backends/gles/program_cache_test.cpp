#include "platform/backends/gles/program_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gl_test_target.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/backends/gles/shader_sources.h"
#include "platform/render/render_test_scene.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}
void Put(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class ShaderProgramCache : public ::testing::Test {
 protected:
  ProgramCache Cache() const { return ProgramCache(dir_.Path() / "shaders"); }

  testing_support::RenderTestEngine engine_;
  testing_support::TempDir dir_;
};

// A spot-lit striped cube: the world program's lighting, fog and pattern paths at once.
constexpr const char* kLitCube = R"({"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -4],
    "components": [{"type": "Camera", "fields": {"backgroundColor": "#102040"}}]},
    {"name": "Cube", "rotation": [20, 30, 0], "components": [{"type": "MeshRenderer", "fields": {"material": "materials/stripes"}}]},
    {"name": "Spot", "position": [0, 0, -3], "components": [{"type": "Light",
      "fields": {"type": "SPOT", "intensity": 1.5, "range": 10, "spotAngle": 40}}]})";

TEST_F(ShaderProgramCache, ALaterStartLoadsWhatTheFirstLinkedAndDrawsTheSameFrame) {
  const Scene& scene = engine_.Load(kLitCube, R"("ambientLight": "#202020", "fog": true, "fogMode": "LINEAR",
      "fogStartDistance": 3, "fogEndDistance": 6)");
  testing_support::Picture frames[2];
  for (testing_support::Picture& frame : frames) {
    gl_testing::GlTarget target(64, 64, engine_.Engine().GetResources(), FrameErrorChecks::EveryFrame, Cache());
    target.Renderer().Draw(scene, engine_.Engine().Rendering(), 64, 64);
    frame = target.Frame();
    EXPECT_TRUE(fs::exists(Cache().FileFor("world")));
    EXPECT_TRUE(fs::exists(Cache().FileFor("ui")));
  }
  EXPECT_EQ(frames[0].rgb, frames[1].rgb) << "the program from the cache draws otherwise";

  gl_testing::GlTarget target(16, 16, engine_.Engine().GetResources());
  const ShaderProgram world("world", kWorldVertexShader, kWorldFragmentShader, Cache());
  EXPECT_TRUE(world.FromCache());
  EXPECT_GE(world.Uniform("uLightCone"), 0) << "a loaded program keeps its uniforms";
}

// Whatever is wrong with what was kept, the program compiles from its sources and links, and
// what it then keeps loads next time.
struct Fault {
  const char* name;
  void (*make)(const fs::path& file);
  bool keptAfter;  // whether the next start finds a good binary
};

class ShaderProgramCacheFaults : public ShaderProgramCache, public ::testing::WithParamInterface<Fault> {};

TEST_P(ShaderProgramCacheFaults, CompilesFromTheSourcesAndKeepsAGoodBinary) {
  gl_testing::GlTarget target(16, 16, engine_.Engine().GetResources());
  const fs::path file = Cache().FileFor("ui");
  {
    const ShaderProgram first("ui", kUiVertexShader, kUiFragmentShader, Cache());
    first.Check();
  }
  ASSERT_TRUE(fs::exists(file));
  GetParam().make(file);

  const ShaderProgram again("ui", kUiVertexShader, kUiFragmentShader, Cache());
  EXPECT_FALSE(again.FromCache());
  EXPECT_GE(again.Uniform("uRect"), 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "a refused binary leaves no error behind";

  const ShaderProgram next("ui", kUiVertexShader, kUiFragmentShader, Cache());
  EXPECT_EQ(next.FromCache(), GetParam().keptAfter);
  EXPECT_GE(next.Uniform("uRect"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kept, ShaderProgramCacheFaults,
    ::testing::Values(
        Fault{"CutInsideTheHeader", [](const fs::path& f) { Put(f, Bytes(f).substr(0, 10)); }, true},
        Fault{"CutInsideTheBinary",
              [](const fs::path& f) {
                const std::string bytes = Bytes(f);
                Put(f, bytes.substr(0, bytes.size() / 2));
              },
              true},
        // The header is whole, so the driver is handed the bytes and must refuse them itself.
        Fault{"BinaryOverwritten",
              [](const fs::path& f) {
                std::string bytes = Bytes(f);
                for (std::size_t i = 32; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
                Put(f, bytes);
              },
              true},
        // Another program's binary under this name: made from other sources, so never used.
        Fault{"MadeFromOtherSources",
              [](const fs::path& f) {
                const ShaderProgram other("ui", kWorldVertexShader, kWorldFragmentShader, ProgramCache(f.parent_path()));
                other.Check();
              },
              true},
        // A file where the folder should be: nothing can be kept, and nothing fails.
        Fault{"NoFolderToKeepItIn",
              [](const fs::path& f) {
                fs::remove_all(f.parent_path());
                Put(f.parent_path(), "not a folder");
              },
              false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
