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
  QUIT,      // Esc
};

// A frontend's key in the common form; none for keys without a shortcut.
std::optional<Shortcut> ShortcutForKey(int key);

// Carries out a shortcut on the running scene. Returns false for QUIT (the frontend stops),
// true otherwise, whether or not anything was there to press.
bool ApplyShortcut(platform::Engine& engine, SceneControls& controls, Shortcut shortcut);

}  // namespace quillop::app
