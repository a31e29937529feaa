#include "app/controls/shortcuts.h"

#include "app/controls/scene_controls.h"
#include "platform/app/engine.h"
#include "platform/scene/scene.h"
#include "platform/audio/audio_output.h"
#include "platform/scene/scene_manager.h"

namespace quillop::app {

std::optional<Shortcut> ShortcutForKey(int key) {
  switch (key) {
    case '1': return Shortcut::ANSWER_1;
    case '2': return Shortcut::ANSWER_2;
    case '\r':
    case '\n': return Shortcut::CONFIRM;
    case 'm':
    case 'M': return Shortcut::MUTE;
    case 27: return Shortcut::QUIT;
    default: return std::nullopt;
  }
}

bool ApplyShortcut(platform::Engine& engine, SceneControls& controls, Shortcut shortcut) {
  if (shortcut == Shortcut::QUIT) return false;
  if (shortcut == Shortcut::MUTE) {
    engine.Audio().SetMasterMute(!engine.Audio().MasterMuted());
    return true;
  }
  platform::Scene* scene = engine.Scenes().ActiveScene();
  if (!scene) return true;
  controls.Look(*scene);
  platform::Button* target = shortcut == Shortcut::CONFIRM ? controls.WindowControl()
                                                           : controls.Answer(shortcut == Shortcut::ANSWER_1 ? 1 : 2);
  if (target) PressButton(*scene, *target);
  return true;
}

}  // namespace quillop::app
