#pragma once

#include <memory>

#include "framework/core/generic_event.h"
#include "framework/flow/game_state.h"
#include "platform/scene/component.h"

namespace Zorvik {

class ScoreService;

// The score of the running level, its multiplier and total; the total becomes the level's
// score (and the best one when higher) when the level is won.
class ScoreManager : public platform::Component {
 public:
  IntEvent onChange;
  std::shared_ptr<ScoreService> scoreService;
  int multipler = 0;

  int Current() const { return current; }
  int Best() const;
  // multipler x Current, saturating at the 32-bit limits.
  int Total() const;
  int Multipler() const { return multipler > 1 ? multipler : 1; }
  void SetMultipler(int value) { multipler = value; }
  // Adds a value that is not negative and tells onChange.
  void Add(int value);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnChangeGameState(GameState state);
  int current = 0;
};

}  // namespace Zorvik
