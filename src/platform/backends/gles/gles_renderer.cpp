#include "platform/backends/gles/gles_renderer.h"

#include <stdexcept>

namespace platform {

GlesRenderer::GlesRenderer(FontLibrary& fonts, PictureLibrary& pictures, FrameErrorChecks checks,
                           const ProgramCache& programs)
    : fonts_(fonts),
      pictures_(pictures),
      uploads_(checks == FrameErrorChecks::EveryFrame ? UploadChecks::When::AtOnce : UploadChecks::When::NextFrame),
      shaders_(programs),
      checks_(checks) {}

WorldRenderer& GlesRenderer::World() {
  if (!world_) world_.emplace(shaders_.world, uploads_);
  return *world_;
}

UiRenderer& GlesRenderer::Ui() {
  if (!ui_) ui_.emplace(shaders_.ui, fonts_, pictures_, uploads_);
  return *ui_;
}

namespace {
// Long enough for any frame; a GPU that takes longer is hung, and drawing goes on regardless.
// WebGL 2 allows no wait at all (the page's frames are paced by the browser instead).
#if defined(__EMSCRIPTEN__)
constexpr GLuint64 kFrameWaitNanoseconds = 0;
#else
constexpr GLuint64 kFrameWaitNanoseconds = 1'000'000'000;
#endif
}  // namespace

GlesRenderer::~GlesRenderer() {
  if (lastFrame_) glDeleteSync(lastFrame_);
}

void GlesRenderer::Draw(const Scene& scene, const RenderSettings& settings, int width, int height) {
  if (lastFrame_) {
    glClientWaitSync(lastFrame_, GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNanoseconds);
    glDeleteSync(lastFrame_);
    lastFrame_ = nullptr;
  }
  uploads_.AtFrameStart();
  World().Draw(scene, settings, width, height);
  Ui().Draw(scene, width, height);
  if (checks_ == FrameErrorChecks::EveryFrame) CheckGl("draw the frame");
  lastFrame_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GlesRenderer::ReadPixels(int width, int height, std::vector<std::uint8_t>& rgb) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("read pixels: the frame has no pixels");
  const auto w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);
  rgba_.resize(w * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba_.data());
  CheckGl("read the frame's pixels");
  // GL's rows start at the bottom.
  rgb.resize(w * h * 3);
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* from = rgba_.data() + (h - 1 - y) * w * 4;
    std::uint8_t* to = rgb.data() + y * w * 3;
    for (std::size_t x = 0; x < w; ++x) {
      to[x * 3] = from[x * 4];
      to[x * 3 + 1] = from[x * 4 + 1];
      to[x * 3 + 2] = from[x * 4 + 2];
    }
  }
}

}  // namespace platform
