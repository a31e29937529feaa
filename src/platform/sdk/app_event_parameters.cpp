/*
 * Appends parameters in call order, searching the existing keys first and throwing on a repeat
 * before the list changes.
 */
#include "platform/sdk/app_event_parameters.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

void AppEventParameters::Add(std::string key, AppEventValue value) {
  if (std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; })) {
    throw std::invalid_argument("app event parameter \"" + key + "\" is already present");
  }
  entries_.emplace_back(std::move(key), value);
}

}  // namespace platform
