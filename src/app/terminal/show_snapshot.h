#pragma once

#include <array>
#include <string>
#include <vector>

namespace quillop::app {

// What the terminal shows of the running scene, read from it each frame. Plain values, so
// the layout can be checked without a scene and a change is found by comparing two.
struct ShowSnapshot {
  std::string level;  // the HUD's level text
  std::string coins;  // the HUD's bank text
  bool muted = false;  // the run's sound is off (the M key)
  bool paused = false;  // the level is paused (P or Esc)
  bool hasMeter = false;
  float meter = 0;                   // the laugh bar's value as a share of its range, 0..1
  std::array<float, 3> starMarks{};  // the star thresholds, same scale
  int starsLit = 0;
  std::string speaker;  // who says the line: "Comedian" or "Heckler"; empty for no line
  std::string line;
  std::string reply;  // the answer picked, in its bubble; empty when none is shown
  bool replyRight = false;
  bool answersOpen = false;  // both answer buttons pressable
  std::string answer1;
  std::string answer2;
  std::vector<std::string> windowTexts;  // the current window's texts, in scene order
  bool hasControl = false;
  std::string control;  // the text on the window's control

  friend bool operator==(const ShowSnapshot&, const ShowSnapshot&) = default;
};

}  // namespace quillop::app
