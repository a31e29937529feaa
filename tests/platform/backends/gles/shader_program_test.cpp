#include "platform/backends/gles/shader_program.h"

#include <gtest/gtest.h>

#include "gl_test_target.h"
#include "platform/backends/gles/shader_sources.h"
#include "support/test_engine.h"

namespace platform {
namespace {

constexpr const char* kBrokenFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = undeclared; }
)";

// The fragment shader reads what the vertex shader never writes: each compiles, the link fails.
constexpr const char* kUnmatchedFragment = R"(#version 300 es
precision mediump float;
in vec3 vNowhere;
out vec4 fragColor;
void main() { fragColor = vec4(vNowhere, 1.0); }
)";

class ShaderProgramTest : public ::testing::Test {
 protected:
  testing_support::TestEngine engine_;
  gl_testing::GlTarget target_{16, 16, engine_.Engine().GetResources()};
};

TEST_F(ShaderProgramTest, TheRenderersOwnShadersCompileAndLink) {
  const ShaderProgram world("world", kWorldVertexShader, kWorldFragmentShader);
  EXPECT_NE(world.Id(), 0u);
  EXPECT_GE(world.Uniform("uLightCone"), 0);
  EXPECT_EQ(world.Uniform("uNoSuchThing"), -1);
}

struct Broken {
  const char* name;
  const char* fragment;
  const char* says;  // what the error names besides the program
};

class ShaderProgramErrors : public ShaderProgramTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(ShaderProgramErrors, AFailureNamesTheShaderAndGivesTheDriversMessage) {
  try {
    const ShaderProgram glow("glow", kUiVertexShader, GetParam().fragment);
    glow.Check();
    FAIL() << "a broken shader was accepted";
  } catch (const std::runtime_error& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("shader \"glow\""), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().says), std::string::npos) << message;
    EXPECT_GT(message.size(), message.find(GetParam().says) + std::string(GetParam().says).size() + 4)
        << "the driver's own words follow: " << message;
  }
}

INSTANTIATE_TEST_SUITE_P(Stages, ShaderProgramErrors,
                         ::testing::Values(Broken{"Compile", kBrokenFragment, "the fragment shader does not compile:"},
                                           Broken{"Link", kUnmatchedFragment, "does not link:"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
