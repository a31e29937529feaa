#pragma once

#include <span>
#include <vector>

#include "platform/physics/contact_pair.h"

namespace platform {

// The touching pairs from one physics step to the next, and which of them began or ended in
// the latest step. The vectors keep their capacity, so a steady level allocates nothing.
class ContactTracker {
 public:
  // Takes this step's pairs: `overlaps` sorted and unique, `hits` in any order.
  void Update(std::span<const ContactPair> overlaps, std::span<const ContactPair> hits);

  std::span<const ContactPair> Entered() const { return entered_; }
  std::span<const ContactPair> Exited() const { return exited_; }
  std::span<const ContactPair> Current() const { return current_; }

  // Drops every pair of `body` and appends to `ended` the ones whose start was already
  // announced: those of Entered() before index `announced`, and every older one. A dropped
  // pair still in Entered() is blanked there so that it is not announced afterwards.
  void Forget(BodyId body, std::size_t announced, std::vector<ContactPair>& ended);

 private:
  std::vector<ContactPair> current_;
  std::vector<ContactPair> next_;
  std::vector<ContactPair> entered_;
  std::vector<ContactPair> exited_;
};

}  // namespace platform
