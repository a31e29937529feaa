#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backends/gles/gles_shaders.h"
#include "platform/backends/gles/ui_renderer.h"
#include "platform/backends/gles/world_renderer.h"

namespace platform {

class FontLibrary;
class PictureLibrary;
class Scene;
struct RenderSettings;

// Whether each frame asks the driver for its errors. Where the driver runs in the process
// (Mesa, a phone's GL) asking is cheap and every frame is checked. In a browser each question
// is a round trip to the GPU's process that stalls the frame, so frames go unchecked there; an
// error then shows at the start of the frame after an upload (see UploadChecks) or at a read-back.
enum class FrameErrorChecks { EveryFrame, None };

// The window's picture on the current OpenGL ES 3 context: the shaders, handed to the driver
// when it is made, the world pass and the UI pass over it, and the frame's pixels read back.
// The passes are set up at the first frame, so a driver that compiles in another process (a
// browser's) has the time until then, the scene's load, to do it.
class GlesRenderer {
 public:
  GlesRenderer(FontLibrary& fonts, PictureLibrary& pictures, FrameErrorChecks checks = FrameErrorChecks::EveryFrame,
               const ProgramCache& programs = ProgramCache());
  GlesRenderer(const GlesRenderer&) = delete;
  GlesRenderer& operator=(const GlesRenderer&) = delete;
  ~GlesRenderer();

  // The scene's world, then its UI, into a framebuffer of width × height pixels; throws when
  // a shader does not compile or link (naming it, with the driver's message), or when the
  // driver reports an error and frames are checked. It first
  // waits until the GPU has finished the frame before, so at most one frame is queued where
  // presenting does not hold the CPU back (a software rasteriser, an offscreen window).
  void Draw(const Scene& scene, const RenderSettings& settings, int width, int height);

  // The drawn frame's pixels, RGB, top row first, into `rgb` (resized to fit). Call before
  // presenting: after it the frame's pixels are gone.
  void ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb);

  // The passes, set up on first use.
  WorldRenderer& World();
  UiRenderer& Ui();

 private:
  FontLibrary& fonts_;
  PictureLibrary& pictures_;
  UploadChecks uploads_;
  GlesShaders shaders_;
  std::optional<WorldRenderer> world_;
  std::optional<UiRenderer> ui_;
  std::vector<std::uint8_t> rgba_;  // kept between screenshots
  GLsync lastFrame_ = nullptr;
  FrameErrorChecks checks_;
};

}  // namespace platform
