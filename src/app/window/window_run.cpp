#include "app/window/window_run.h"

#include <cstdint>
#include <future>
#include <vector>

#include "app/session/frame_pacer.h"
#include "app/session/frontend.h"
#include "app/window/window_input.h"
#include "platform/app/engine.h"
#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/ui/picture_library.h"
#include "platform/render/render_settings.h"
#include "platform/render/screen.h"
#include "platform/resources/resources.h"

namespace quillop::app {

namespace {

constexpr int kFramesPerSecond = 60;

platform::WindowSettings SettingsFor(bool fullscreen) {
  platform::WindowSettings settings;
  settings.width = platform::Screen::kDefaultWidth;
  settings.height = platform::Screen::kDefaultHeight;
  settings.fullscreen = fullscreen;
  return settings;
}

class WindowFrontend final : public Frontend {
 public:
  // The window comes first: its GL context must be current before the renderer is made.
  WindowFrontend(platform::Engine& engine, bool fullscreen)
      : engine_(engine),
        window_(SettingsFor(fullscreen)),
        pictures_(engine.GetResources()),
        renderer_(fonts_, pictures_),
        input_(engine, window_),
        pacer_(kFramesPerSecond) {}

  bool PollInput() override {
    if (!input_.Pump()) return false;
    platform::Screen& screen = engine_.GetScreen();
    window_.OutputSize(screen.width, screen.height);
    return true;
  }

  double FrameSeconds() override { return pacer_.Lap(); }

  void Draw(const platform::Scene* scene) override {
    if (!scene) return;
    const platform::Screen& screen = engine_.GetScreen();
    renderer_.Draw(*scene, engine_.Rendering(), screen.width, screen.height);
  }

  std::optional<PictureSize> Screenshot(const std::filesystem::path& file) override {
    PictureSize size{engine_.GetScreen().width, engine_.GetScreen().height};
    renderer_.ReadPixels(size.width, size.height, pixels_);
    platform::WritePng(file, size.width, size.height, pixels_);
    return size;
  }

  void Present() override { window_.Present(); }
  void Pace() override { pacer_.Wait(); }

 private:
  platform::Engine& engine_;
  platform::SdlWindow window_;
  platform::FontLibrary fonts_;
  platform::PictureLibrary pictures_;
  platform::GlesRenderer renderer_;
  WindowInput input_;
  FramePacer pacer_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace

void RunWindow(platform::Engine& engine, WindowRunOptions options) {
  AppSession session(engine, std::move(options.session));
  // Opening the window and its GL context is most of the start, and needs nothing of the
  // engine: the scene loads beside it. Should the window fail, the load is waited for
  // before the session goes; should the load fail, its error comes once the window is open.
  std::future<void> loading = std::async(std::launch::async, [&session] { session.LoadScene(); });
  WindowFrontend frontend(engine, options.fullscreen);
  loading.get();
  RunSession(session, frontend);
}

}  // namespace quillop::app
