#pragma once

#include <filesystem>
#include <optional>

namespace platform {
class Scene;
}

namespace quillop::app {

// The size of a picture a frontend wrote, in pixels.
struct PictureSize {
  int width = 0;
  int height = 0;
};

// A place to play in: what the app session needs from it each frame. The session calls, in
// this order, PollInput, FrameSeconds, (the engine's frame and the bot), Draw, Screenshot
// for each shot due, Present. Pace belongs to the driver: a desktop loop calls it between
// frames; a host that calls the frame itself (a browser's animation frame) paces on its own.
class Frontend {
 public:
  virtual ~Frontend() = default;

  // Feeds the input that came since the last frame into the engine; false once the player
  // quits.
  virtual bool PollInput() = 0;
  // Real seconds since the previous frame.
  virtual double FrameSeconds() = 0;
  // Draws the scene as the frame left it (none between scenes).
  virtual void Draw(const platform::Scene* scene) = 0;
  // Writes what Draw drew to `file` as a picture; none where there is no picture.
  virtual std::optional<PictureSize> Screenshot(const std::filesystem::path& file) {
    (void)file;
    return std::nullopt;
  }
  // Shows what Draw drew.
  virtual void Present() = 0;
  // Waits until the next frame is due.
  virtual void Pace() = 0;
};

}  // namespace quillop::app
