#pragma once

#include "app/controls/runner_player.h"

#include "platform/backends/terminal/text_grid.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace quillop::app {

// The level's width: x from -kLaneHalfWidth to +kLaneHalfWidth is spread over the map's columns.
inline constexpr float kLaneHalfWidth = 5;
// One row per unit ahead, this many rows above the player's row at most.
inline constexpr int kLaneAheadRows = 20;
// Odd, so the middle of the level (x = 0) falls inside a column rather than between two.
inline constexpr int kLaneColumns = 21;

inline constexpr char32_t kLaneObstacle = U'#';
inline constexpr char32_t kLaneGate = U'=';
inline constexpr char32_t kLanePlayer = U'A';
inline constexpr char32_t kLaneCoin = U'o';

// Draws what lies ahead of `player` top-down onto the whole of `map`: its last row is the
// player's, holding what the front of the player's body touches (the distance from it
// rounded to whole units is 0), so a block crashes into the player when it is drawn on that
// row; each row above is one unit further, the columns the level's width. Obstacles are the
// box colliders of objects tagged "BadObject", gates the trigger box colliders, labelled
// "<value>x" when they carry a multiplier (a row higher when the player would cover the
// label), coins the trigger spheres of objects that collect currency; each covers the cells
// its world bounds touch. Things behind the player, past the top row or beside the level are
// left out. Allocates nothing.
void DrawLaneMap(const platform::Scene& scene, const platform::GameObject& player, platform::TextGrid& map);

}  // namespace quillop::app
