/*
 * Lines up clones by keeping a running position that moves to the edge of each slice or gate
 * placed. Place and AddMultiplier advance it, while Clone and PlaceAtNext leave it alone. Gates
 * also share a counter for their values and a pointer to the latest one.
 */
#include "framework/levels/slice_placer.h"

#include <stdexcept>
#include <string>

#include "framework/economy/multiplier.h"
#include "framework/levels/level_slice.h"
#include "platform/data/scene_loader.h"
#include "platform/data/template.h"
#include "platform/scene/game_object.h"

namespace Zorvik {

platform::GameObject& SlicePlacer::Clone(const platform::Template& slice) {
  return loader_.Instantiate(scene_, slice, &root_.GetTransform());
}

platform::GameObject& SlicePlacer::PlaceAtNext(const platform::Template& slice) {
  platform::GameObject& clone = Clone(slice);
  clone.GetTransform().SetLocalPosition(next_);
  return clone;
}

platform::GameObject& SlicePlacer::Place(const platform::Template& slice) {
  platform::GameObject& clone = PlaceAtNext(slice);
  // Read after the move, because the edge is a world position and shifts with the clone.
  next_ = EdgeOf(clone);
  return clone;
}

void SlicePlacer::AddMultiplier(const platform::Template& gate) {
  platform::GameObject& clone = Clone(gate);
  auto* multiplier = clone.GetComponentInChildren<Brimtok::Multiplier>(true);
  if (!multiplier) {
    throw std::runtime_error("multiplier template \"" + gate.AssetPath() + "\" has no Zorvik.Brimtok.Multiplier");
  }
  clone.GetTransform().SetPosition(next_);
  multiplier->SetValue(counter_++);
  // The win passes from the previous gate to the new one, so among the gates added here only the
  // latest has it.
  if (last_) last_->SetWinOnTouch(false);
  multiplier->SetWinOnTouch(true);
  last_ = multiplier;
  next_ = EdgeOf(clone);
}

platform::Vec3 SlicePlacer::EdgeOf(const platform::GameObject& slice) {
  const auto* marker = slice.GetComponent<LevelSlice>();
  if (!marker) throw std::runtime_error("slice \"" + slice.Path() + "\" has no Zorvik.LevelSlice on its root");
  return marker->Edge();
}

}  // namespace Zorvik
