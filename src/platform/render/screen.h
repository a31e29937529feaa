#pragma once

namespace platform {

// The size in pixels of what the game draws into: the window's, or a virtual screen of the
// default portrait size when headless.
struct Screen {
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  int width = kDefaultWidth;
  int height = kDefaultHeight;
};

}  // namespace platform
