#include "game/progress/venue_chooser.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/service_container.h"
#include "framework/data/level_service.h"
#include "platform/scene/game_object.h"
#include "platform/ui/widgets.h"

namespace Zorvik::Quillop {

VenueChooser::VenueChooser() : levelService(ServiceContainer::Instance().GetInstance<LevelService>()) {}

int VenueChooser::Venue() const {
  // Levels below 1 (written by hand) count as the first group.
  const long long group = std::max(0LL, (static_cast<long long>(levelService->CurrentLevel()) - 1) / levelsPerVenue);
  return static_cast<int>(std::min(group, static_cast<long long>(venues.size()) - 1));
}

void VenueChooser::Awake() {
  if (venues.empty() || names.size() != venues.size() || audienceSizes.size() != venues.size() || levelsPerVenue < 1) {
    throw std::runtime_error("VenueChooser on \"" + GetGameObject().Path() +
                             "\" needs a name and an audience size for each of its venues");
  }
  const int venue = Venue();
  for (std::size_t i = 0; i < venues.size(); ++i) venues[i]->SetActive(static_cast<int>(i) == venue);
  const int seats = audienceSizes[static_cast<std::size_t>(venue)];
  for (std::size_t i = 0; i < audience.size(); ++i) audience[i]->SetActive(static_cast<int>(i) < seats);
  if (!venueLine) return;
  const long long level = std::max(1, levelService->CurrentLevel());
  const long long played = static_cast<long long>(venues.size()) * levelsPerVenue;
  const std::string& name = names[static_cast<std::size_t>(venue)];
  if (level > played) {
    venueLine->text = name + ", encore " + std::to_string(level - played);
  } else {
    venueLine->text = name + ", show " + std::to_string((level - 1) % levelsPerVenue + 1) + " of " +
                      std::to_string(levelsPerVenue);
  }
}

}  // namespace Zorvik::Quillop
