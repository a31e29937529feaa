#include "app/window/window_run.h"

#include <cstdint>
#include <future>
#include <vector>

#include "app/session/frame_pacer.h"
#include "app/session/frontend.h"
#include "app/window/window_view.h"
#include "platform/app/engine.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/render/screen.h"
#include "platform/store/data_dir.h"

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

// The driver's binaries of the shaders, so a start after the first compiles none.
platform::ProgramCache ShaderCache() {
  const std::filesystem::path folder = platform::DefaultCacheDir();
  return folder.empty() ? platform::ProgramCache() : platform::ProgramCache(folder / "shaders");
}

class WindowFrontend final : public Frontend {
 public:
  WindowFrontend(platform::Engine& engine, bool fullscreen)
      : engine_(engine),
        view_(engine, SettingsFor(fullscreen), platform::FrameErrorChecks::EveryFrame, ShaderCache()),
        pacer_(kFramesPerSecond) {}

  bool PollInput() override { return view_.Pump(); }
  double FrameSeconds() override { return pacer_.Lap(); }
  void Draw(const platform::Scene* scene) override { view_.Draw(scene); }

  std::optional<PictureSize> Screenshot(const std::filesystem::path& file) override {
    PictureSize size{engine_.GetScreen().width, engine_.GetScreen().height};
    view_.Renderer().ReadPixels(size.width, size.height, pixels_);
    platform::WritePng(file, size.width, size.height, pixels_);
    return size;
  }

  void Present() override { view_.Present(); }
  void Pace() override { pacer_.Wait(); }

 private:
  platform::Engine& engine_;
  WindowView view_;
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
