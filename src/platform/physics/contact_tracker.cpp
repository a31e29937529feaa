/*
 * Turns each step's touching pairs into lists of starts and ends by comparing them with the
 * previous step's pairs. Both sets stay sorted, as the set differences require; Forget erases
 * without reordering, so the next Update can still rely on it.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <iterator>

namespace platform {

void ContactTracker::Update(std::span<const ContactPair> overlaps, std::span<const ContactPair> hits) {
  next_.assign(overlaps.begin(), overlaps.end());
  if (!hits.empty()) {
    for (const ContactPair& hit : hits) {
      // Ordering the ids lets a hit (7, 3) merge with an overlap (3, 7) below.
      next_.push_back(hit.a < hit.b ? hit : ContactPair{hit.b, hit.a});
    }
    std::sort(next_.begin(), next_.end());
    next_.erase(std::unique(next_.begin(), next_.end()), next_.end());
  }
  entered_.clear();
  exited_.clear();
  std::set_difference(next_.begin(), next_.end(), current_.begin(), current_.end(),
                      std::back_inserter(entered_));
  std::set_difference(current_.begin(), current_.end(), next_.begin(), next_.end(),
                      std::back_inserter(exited_));
  current_.swap(next_);
}

void ContactTracker::Forget(BodyId body, std::size_t announced, std::vector<ContactPair>& ended) {
  const auto involves = [body](const ContactPair& p) { return p.a == body || p.b == body; };
  for (const ContactPair& pair : current_) {
    if (!involves(pair)) continue;
    // The clamp keeps the start iterator valid when announced exceeds the list. Blanking instead
    // of erasing keeps the indices of a caller walking Entered().
    const auto pending = std::find(entered_.begin() + static_cast<std::ptrdiff_t>(std::min(announced, entered_.size())),
                                   entered_.end(), pair);
    if (pending != entered_.end()) {
      *pending = ContactPair{};
    } else {
      ended.push_back(pair);
    }
  }
  std::erase_if(current_, involves);
}

}  // namespace platform
