#pragma once

#include <string>

namespace platform {
class Scene;
}

namespace quillop::app {

// The controls a player can press in `scene`, as JSON for the page's tests: the game state,
// and for the visible window's control and each answer button, where its centre is as
// fractions of the canvas from its top-left corner ({"x": 0.5, "y": 0.8}), or null when it
// is not pressable; "right" is the answer button (1 or 2) holding the right response;
// "player" is the runner's player's x in the world (null outside a runner); "outside" lists
// the paths of drawn UI rectangles that reach past the screen's edges.
std::string PageLayout(const platform::Scene* scene, int screenWidth, int screenHeight);

}  // namespace quillop::app
