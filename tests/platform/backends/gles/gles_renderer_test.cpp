#include "platform/backends/gles/gles_renderer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "gl_test_target.h"
#include "platform/app/engine.h"
#include "platform/render/render_test_scene.h"

namespace platform {
namespace {

// What a frame drawn after a failed GL call reports, and when: the error is the driver's
// until someone asks, so an unchecked frame leaves it to the next read-back.
TEST(GlesRendererFrameErrors, ACheckedFrameReportsTheErrorAnUncheckedOneLeavesItToTheReadBack) {
  struct Case {
    FrameErrorChecks checks;
    const char* drawSays;  // nullptr: the frame draws without a word
  };
  for (const Case& c : {Case{FrameErrorChecks::EveryFrame, "could not draw the frame"},
                        Case{FrameErrorChecks::None, nullptr}}) {
    testing_support::RenderTestEngine engine;
    gl_testing::GlTarget target(32, 32, engine.Engine().GetResources(), c.checks);
    const Scene& scene = engine.Load("");
    // The first frame sets up the passes and their uploads; the second checks those where
    // uploads wait for a frame.
    for (int frame = 0; frame < 2; ++frame) target.Renderer().Draw(scene, engine.Engine().Rendering(), 32, 32);
    glBindBuffer(0x1234, 0);  // not a buffer target: GL_INVALID_ENUM
    try {
      target.Renderer().Draw(scene, engine.Engine().Rendering(), 32, 32);
      EXPECT_EQ(c.drawSays, nullptr) << "the frame drew without reporting the error";
      EXPECT_THROW(target.Frame(), std::runtime_error) << "the read-back reports what the frame did not";
    } catch (const std::runtime_error& e) {
      ASSERT_NE(c.drawSays, nullptr) << "an unchecked frame threw: " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.drawSays), std::string::npos) << e.what();
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the check leaves no error behind";
  }
}

// An upload's error, checked at once or with the next frame (the browser's way); either way
// it names the upload, and the first of a frame's uploads when several wait.
TEST(UploadChecks, AnUploadsErrorIsReportedAtOnceOrAtTheNextFrameStart) {
  for (const UploadChecks::When when : {UploadChecks::When::AtOnce, UploadChecks::When::NextFrame}) {
    testing_support::RenderTestEngine engine;
    gl_testing::GlTarget target(32, 32, engine.Engine().GetResources());
    UploadChecks checks(when);
    glBindBuffer(0x1234, 0);  // not a buffer target: GL_INVALID_ENUM
    if (when == UploadChecks::When::AtOnce) {
      EXPECT_THROW(checks.After("upload the first"), std::runtime_error);
      continue;
    }
    checks.After("upload the first");
    checks.After("upload the second");
    try {
      checks.AtFrameStart();
      ADD_FAILURE() << "the next frame did not report the upload's error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("could not upload the first"), std::string::npos) << e.what();
    }
    EXPECT_NO_THROW(checks.AtFrameStart()) << "a reported error is not reported again";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

// The world pass's meshes are uploaded when it is set up, at the first frame: checked at
// once where frames are, and otherwise with the next frame's start, like every other upload
// (each check is a wait on a browser's GPU process).
TEST(UploadChecks, TheWorldPassesMeshUploadsAreCheckedAsTheFramesAre) {
  const auto errorOf = [](const auto& step) -> std::string {
    try {
      step();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  };
  for (const FrameErrorChecks checks : {FrameErrorChecks::EveryFrame, FrameErrorChecks::None}) {
    testing_support::RenderTestEngine engine;
    gl_testing::GlTarget target(32, 32, engine.Engine().GetResources(), checks);
    const Scene& scene = engine.Load("");
    glBindBuffer(0x1234, 0);  // not a buffer target: GL_INVALID_ENUM
    const std::string setUp = errorOf([&] { target.Renderer().World(); });
    const std::string drawn = errorOf([&] { target.Renderer().Draw(scene, engine.Engine().Rendering(), 32, 32); });
    const std::string& reported = checks == FrameErrorChecks::EveryFrame ? setUp : drawn;
    EXPECT_NE(reported.find("could not upload a mesh"), std::string::npos) << "set up: " << setUp << "; drawn: " << drawn;
    if (checks == FrameErrorChecks::None) {
      EXPECT_EQ(setUp, "") << "the set-up waited on the driver";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  }
}

}  // namespace
}  // namespace platform
