#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <vector>

#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/ui/picture_library.h"
#include "support/offscreen_window.h"
#include "support/png_reader.h"

namespace gl_testing {

// A hidden offscreen window of the given size with its OpenGL ES 3 context and the
// renderer on it, reading pictures from `resources`; pixels are read back from the
// framebuffer that was drawn (before any present).
class GlTarget {
 public:
  GlTarget(int width, int height, platform::Resources& resources,
           platform::FrameErrorChecks checks = platform::FrameErrorChecks::EveryFrame,
           const platform::ProgramCache& programs = platform::ProgramCache())
      : width_(width), height_(height), window_(Window(width, height)), pictures_(resources) {
    renderer_ = std::make_unique<platform::GlesRenderer>(fonts_, pictures_, checks, programs);
  }

  platform::GlesRenderer& Renderer() { return *renderer_; }
  platform::FontLibrary& Fonts() { return fonts_; }
  platform::PictureLibrary& Pictures() { return pictures_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Clear(testing_support::Rgb c) {
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // A drawn pixel, y down from the top.
  testing_support::Rgb At(int x, int y) const {
    unsigned char rgba[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, height_ - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
  }
  // The whole frame, top row first, as a screenshot has it.
  testing_support::Picture Frame() {
    testing_support::Picture picture;
    picture.width = width_;
    picture.height = height_;
    renderer_->ReadPixels(width_, height_, picture.rgb);
    return picture;
  }
  // Pixels in [x0, x1) x [y0, y1) that differ from `c`.
  int CountOther(int x0, int y0, int x1, int y1, testing_support::Rgb c) {
    const testing_support::Picture frame = Frame();
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) n += frame.At(x, y) == c ? 0 : 1;
    }
    return n;
  }

 private:
  static std::unique_ptr<platform::SdlWindow> Window(int width, int height) {
    testing_support::UseOffscreenWindow();
    platform::WindowSettings settings;
    settings.width = width;
    settings.height = height;
    settings.hidden = true;
    return std::make_unique<platform::SdlWindow>(settings);
  }

  int width_, height_;
  std::unique_ptr<platform::SdlWindow> window_;
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_;
  std::unique_ptr<platform::GlesRenderer> renderer_;
};

}  // namespace gl_testing
