#pragma once

#include <optional>

namespace platform {
class Engine;
}

namespace quillop::app {

class SceneControls;

// What the keys do in the window and the terminal alike.
enum class Shortcut {
  ANSWER_1,  // key 1
  ANSWER_2,  // key 2
  CONFIRM,   // Enter: the visible window's control (start, claim, retry)
  MUTE,      // M: silence this run's sound and speech, or lift it
  PAUSE,     // P: pause the level being played, or go on
  QUIT,      // Esc: pauses a level being played; quits otherwise, so twice quits while playing
};

// A frontend's key in the common form; none for keys without a shortcut.
std::optional<Shortcut> ShortcutForKey(int key);

// Carries out a shortcut on the running scene. Returns false when the frontend is to stop
// (QUIT, unless it paused the level), true otherwise, whether or not anything was there to
// press. While paused, Enter goes on and the answer keys do nothing.
bool ApplyShortcut(platform::Engine& engine, SceneControls& controls, Shortcut shortcut);

}  // namespace quillop::app
