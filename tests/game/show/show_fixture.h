#pragma once

#include <string>
#include <vector>

#include "app/register_types.h"
#include "framework/core/service_container.h"
#include "framework/flow/game_state_manager.h"
#include "support/test_engine.h"
#include "platform/scene/scene_manager.h"

namespace show_testing {

// Every type the shipped scenes name, as the game registers them.
inline void Register(platform::TypeRegistry& registry) { quillop::app::RegisterAllTypes(registry); }

// The shipped stage scene and data, played on virtual time with a memory store.
class StageFixture {
 public:
  explicit StageFixture(std::uint64_t seed = 1)
      : engine_(Register, seed, std::filesystem::path(QUILLOP_SOURCE_ASSETS)) {}

  testing_support::TestEngine& Engine() { return engine_; }
  platform::Scene& Load() {
    engine_.Engine().Scenes().Load("stage");
    return *engine_.Engine().Scenes().ActiveScene();
  }
  Zorvik::GameStateManager& Game() {
    return *engine_.Engine().Scenes().ActiveScene()->Find("Game")->GetComponent<Zorvik::GameStateManager>();
  }
  // Frames until the predicate holds, at most `limit`; false when it never did.
  template <class Predicate>
  bool RunUntil(Predicate done, int limit = 60 * 120) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      engine_.Frames(1);
    }
    return done();
  }

 private:
  testing_support::TestEngine engine_;
};

}  // namespace show_testing
