/*
 * Turns a loader's current position into error text and resolves the references a file makes. Path
 * feeds Where and Where feeds Fail; both lookups end in Fail when they find nothing, so the error
 * names the file and JSON path.
 */
#include "platform/data/load_context.h"

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace platform {

AssetDatabase& LoadContext::Assets() const {
  if (!assets_) Fail("this file may not refer to data assets");
  return *assets_;
}

GameObject& LoadContext::ResolveObject(std::string_view path) {
  GameObject* found = nullptr;
  // A template root takes precedence when a scene is set too.
  if (templateRoot_) {
    found = path.empty() || path == "." ? templateRoot_ : templateRoot_->Find(path);
  } else if (scene_) {
    found = scene_->Find(path);
  }
  if (!found) Fail("no object at \"" + std::string(path) + "\"");
  return *found;
}

std::string LoadContext::Path() const {
  std::string path = "$";
  for (const PathStep& step : segments_) {
    if (step.isIndex) {
      path += "[" + std::to_string(step.index) + "]";
    } else {
      path += ".";
      path += step.key;
    }
  }
  return path;
}

std::string LoadContext::Where() const { return file_ + ": " + Path() + ": "; }

void LoadContext::Fail(std::string_view message) const { throw DataError(Where() + std::string(message)); }

}  // namespace platform
