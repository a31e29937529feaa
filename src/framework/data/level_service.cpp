/*
 * Reads and writes the level and the tutorial flag directly in the engine's store, keeping no copy
 * in the service.
 */
#include "framework/data/level_service.h"

#include "platform/store/key_value_store.h"

namespace Zorvik {

int LevelService::CurrentLevel() const { return platform::Engine::Current().Store().GetInt(Key, 1); }

void LevelService::SetCurrentLevel(int level) { platform::Engine::Current().Store().SetInt(Key, level); }

// The last argument is what an absent level counts as, so the first advance goes from 1 to 2.
int LevelService::AdvanceLevel() { return platform::Engine::Current().Store().AddInt(Key, 1, 1); }

bool LevelService::DidTutorial() const {
  return platform::Engine::Current().Store().GetInt(TutorialKey, 0) != 0;
}

void LevelService::SetDidTutorial(bool done) {
  platform::Engine::Current().Store().SetInt(TutorialKey, done ? 1 : 0);
}

}  // namespace Zorvik
