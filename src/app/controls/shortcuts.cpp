#include "app/controls/shortcuts.h"

#include "app/controls/scene_controls.h"
#include "game/show/show_pause.h"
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
    case 'p':
    case 'P': return Shortcut::PAUSE;
    case 27: return Shortcut::QUIT;
    default: return std::nullopt;
  }
}

bool ApplyShortcut(platform::Engine& engine, SceneControls& controls, Shortcut shortcut) {
  if (shortcut == Shortcut::MUTE) {
    engine.Audio().SetMasterMute(!engine.Audio().MasterMuted());
    return true;
  }
  platform::Scene* scene = engine.Scenes().ActiveScene();
  if (scene) controls.Look(*scene);
  Zorvik::Quillop::ShowPause* pause = scene ? controls.Pause() : nullptr;
  if (shortcut == Shortcut::QUIT) {
    if (!pause || pause->IsPaused()) return false;
    pause->Pause();
    return pause->IsPaused();
  }
  if (!scene) return true;
  if (shortcut == Shortcut::PAUSE) {
    if (pause) pause->Toggle();
    return true;
  }
  if (pause && pause->IsPaused()) {
    if (shortcut == Shortcut::CONFIRM) pause->Resume();
    return true;
  }
  platform::Button* target = shortcut == Shortcut::CONFIRM ? controls.WindowControl()
                                                           : controls.Answer(shortcut == Shortcut::ANSWER_1 ? 1 : 2);
  if (target) PressButton(*scene, *target);
  return true;
}

}  // namespace quillop::app
