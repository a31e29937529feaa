#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Zorvik {
class LevelService;
}  // namespace Zorvik

namespace Zorvik::Quillop {

// Dresses the stage as the venue of the current group of levels: shows that venue's object
// (its walls, curtains and lights) and hides the others, seats as many of the audience as
// the venue holds, and names the venue and the show within it on the start window. It
// works when the scene wakes, before the show's director looks for its crowd, so it must
// come before the audience in the scene. Past the last group the last venue plays on.
class VenueChooser : public platform::Component {
 public:
  int levelsPerVenue = 5;
  std::vector<platform::GameObject*> venues;
  std::vector<std::string> names;          // each venue's name, as the player reads it
  std::vector<int> audienceSizes;          // how many of `audience` each venue seats
  std::vector<platform::GameObject*> audience;  // in the order the seats fill
  platform::Text* venueLine = nullptr;     // "Comedy club, show 2 of 5"
  std::shared_ptr<LevelService> levelService;

  VenueChooser();
  // The venue of the current level, an index into `venues`.
  int Venue() const;

 protected:
  void Awake() override;
};

}  // namespace Zorvik::Quillop
