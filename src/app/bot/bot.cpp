/*
 * Plays by pressing on-screen controls, one step per frame. The constructor turns the strategy
 * into a skill, a pattern or a runner steering; with none of these set, answers are random. Each
 * Tick looks at the scene, counts ended levels, then hands the frame to the steering or passes one
 * button to Press. ChooseAnswer and Press share waitingFor_, which keeps a choice fixed through
 * the pause, so a press takes at least two ticks on the same button.
 */
#include "app/bot/bot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/usage_error.h"
#include "platform/app/engine.h"
#include "platform/core/float_chars.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/clock.h"

namespace quillop::app {

namespace {
constexpr std::string_view kSkill = "skill:";
constexpr int kSkillScale = 1000000;
}  // namespace

Bot::Bot(const std::string& strategy, std::uint64_t seed) : strategy_(strategy), random_(seed ^ 0x5bd1e995u) {
  if (strategy.rfind(kSkill, 0) == 0) {
    double chance = -1;
    const char* begin = strategy.data() + kSkill.size();
    const char* end = strategy.data() + strategy.size();
    const auto [stop, error] = platform::ReadFloat(begin, end, chance);
    // Text left over, as in "skill:0.5x", is refused by stop != end, and the negated range test
    // also refuses NaN.
    if (error != std::errc() || stop != end || !(chance >= 0 && chance <= 1)) {
      throw UsageError("--bot skill:P takes a chance P from 0 to 1, got \"" + strategy + "\"");
    }
    // A chance of 0.25 is kept as 250000, the threshold for each draw in NextAnswerIsRight.
    skill_ = static_cast<int>(std::lround(chance * kSkillScale));
  } else if (strategy == "right") {
    pattern_ = "R";
  } else if (strategy == "wrong") {
    pattern_ = "W";
  } else if (strategy == "runner-straight") {
    runner_.emplace(RunnerSteering::Mode::STRAIGHT);
  } else if (strategy == "runner-avoid") {
    runner_.emplace(RunnerSteering::Mode::AVOID);
  } else if (strategy != "random") {
    if (strategy.empty() || !std::all_of(strategy.begin(), strategy.end(), [](char c) { return c == 'R' || c == 'W'; })) {
      throw UsageError("--bot takes right, wrong, random, skill:P, a pattern of R and W, runner-straight or runner-avoid, got \"" + strategy + "\"");
    }
    pattern_ = strategy;
  }
}

void Bot::RefuseAShowForARunnerBot(const platform::Scene& scene) const {
  if (!runner_ || !controls_.Display()) return;
  throw UsageError("--bot " + strategy_ + " steers a runner, and the scene \"" + scene.Name() +
                   "\" is a show: give right, wrong, random or a pattern of R and W");
}

bool Bot::NextAnswerIsRight() {
  if (skill_) return random_.Range(0, kSkillScale) < *skill_;
  if (pattern_.empty()) return random_.Range(0, 2) == 0;
  // With "RRW" the fourth answer has index 3 % 3 = 0 and is right again.
  return pattern_[answers_++ % pattern_.size()] == 'R';
}

platform::Button* Bot::ChooseAnswer() {
  platform::Button* one = controls_.Answer(1);
  platform::Button* two = controls_.Answer(2);
  if (!one || !two) return nullptr;
  // The choice is made once per question, when the buttons first appear.
  if (waitingFor_ == one || waitingFor_ == two) return const_cast<platform::Button*>(waitingFor_);
  const bool oneIsRight = controls_.RightAnswer() == 1;
  // Equal flags pick the first button: if a wrong answer is wanted and 2 is right, both are false,
  // so one is pressed.
  return NextAnswerIsRight() == oneIsRight ? one : two;
}

bool Bot::Press(platform::Engine& engine, platform::Button& button) {
  const double now = engine.GetClock().RealtimeSinceStartup();
  if (waitingFor_ != &button) {
    waitingFor_ = &button;
    seenAt_ = now;
    return false;
  }
  if (now - seenAt_ < kThinkSeconds) return false;
  // Cleared before the press, so a button that stays up gets a full new pause.
  waitingFor_ = nullptr;
  return PressButton(*engine.Scenes().ActiveScene(), button);
}

void Bot::Tick(platform::Engine& engine) {
  platform::Scene* scene = engine.Scenes().ActiveScene();
  if (!scene) return;
  if (controls_.Look(*scene)) {
    RefuseAShowForARunnerBot(*scene);
    lastState_ = -1;
    waitingFor_ = nullptr;
    if (runner_) runner_->Release(engine);
  }
  const auto state = controls_.State();
  // Only a change of state counts, so a level resting in WIN for many frames adds one.
  if (static_cast<int>(state) != lastState_) {
    lastState_ = static_cast<int>(state);
    if (state == Zorvik::GameState::WIN || state == Zorvik::GameState::GAME_OVER) ++levelsEnded_;
  }
  if (runner_) {
    if (state == Zorvik::GameState::PLAYING) {
      runner_->Tick(engine, *scene);
      return;
    }
    // Lets go of the drag before the bot turns to a window's control.
    runner_->Release(engine);
  }
  platform::Button* target = state == Zorvik::GameState::PLAYING ? ChooseAnswer() : controls_.WindowControl();
  if (!target) {
    waitingFor_ = nullptr;
    return;
  }
  Press(engine, *target);
}

}  // namespace quillop::app
