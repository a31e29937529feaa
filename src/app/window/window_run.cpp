#include "app/window/window_run.h"

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/bot.h"
#include "app/window/frame_pacer.h"
#include "app/window/window_input.h"
#include "platform/app/engine.h"
#include "platform/backends/gles/gles_renderer.h"
#include "platform/backends/sdl/font_library.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/backends/sdl/sdl_window.h"
#include "platform/ui/picture_library.h"

namespace quillop::app {

namespace {

constexpr int kFramesPerSecond = 60;
// After the bot's last level ends, its end screen stays this long, so the result is seen.
constexpr double kEndScreenSeconds = 2.0;

void TakeScreenshot(platform::Engine& engine, platform::GlesRenderer& renderer, const Screenshot& shot,
                    std::vector<std::uint8_t>& pixels) {
  const int width = engine.GetScreen().width, height = engine.GetScreen().height;
  renderer.ReadPixels(width, height, pixels);
  platform::WritePng(shot.file, width, height, pixels);
  if (platform::PlayLog& log = engine.Log(); log.Enabled()) {
    log.Write("screenshot", {{"file", shot.file.string()},
                             {"real", engine.GetClock().RealtimeSinceStartup()},
                             {"width", width},
                             {"height", height}});
  }
}

}  // namespace

void RunWindow(platform::Engine& engine, const WindowRunOptions& options) {
  platform::WindowSettings settings;
  settings.width = platform::Screen::kDefaultWidth;
  settings.height = platform::Screen::kDefaultHeight;
  settings.fullscreen = options.fullscreen;
  platform::SdlWindow window(settings);
  platform::FontLibrary fonts;
  platform::PictureLibrary pictures(engine.GetResources());
  platform::GlesRenderer renderer(fonts, pictures);
  WindowInput input(engine, window);
  ScreenshotSchedule screenshots(options.screenshots);
  std::vector<std::uint8_t> pixels;

  std::optional<Bot> bot;
  if (options.bot) bot.emplace(*options.bot, options.seed);
  std::optional<double> levelsDoneAt;

  engine.Scenes().Load(options.scene);
  FramePacer pacer(kFramesPerSecond);
  for (long long frame = 0; input.Pump(); ++frame) {
    platform::Screen& screen = engine.GetScreen();
    window.OutputSize(screen.width, screen.height);
    const double lap = pacer.Lap();
    engine.Frame(options.fixedStep ? 1.0 / kFramesPerSecond : lap);
    const double now = engine.GetClock().RealtimeSinceStartup();
    if (bot && !levelsDoneAt) {
      bot->Tick(engine);
      if (bot->LevelsEnded() >= options.levels) levelsDoneAt = now;
    }

    if (const platform::Scene* scene = engine.Scenes().ActiveScene()) {
      renderer.Draw(*scene, engine.Rendering(), screen.width, screen.height);
    }
    while (const Screenshot* shot = screenshots.Due(now)) {
      TakeScreenshot(engine, renderer, *shot, pixels);
      screenshots.Taken();
    }
    window.Present();

    if (options.frames > 0 && frame + 1 >= options.frames) break;
    if (levelsDoneAt && now - *levelsDoneAt >= kEndScreenSeconds) break;
    if (frame == 0 && options.afterFirstFrame) options.afterFirstFrame();
    pacer.Wait();
  }
  engine.Scenes().Unload();
}

}  // namespace quillop::app
