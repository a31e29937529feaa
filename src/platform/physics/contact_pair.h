#pragma once

#include <compare>

#include "platform/physics/body_id.h"

namespace platform {

// Two bodies that touch or overlap; always a < b.
struct ContactPair {
  BodyId a = kNoBody;
  BodyId b = kNoBody;

  friend constexpr auto operator<=>(const ContactPair&, const ContactPair&) = default;
};

}  // namespace platform
