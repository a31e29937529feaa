#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"

namespace platform {

class AssetDatabase;
class GameObject;
class Scene;
class TypeRegistry;

// Where a loader is while reading one file: the file's name, the JSON path inside it, and
// how names in it are resolved. Every error it raises names the file and the path.
class LoadContext {
 public:
  LoadContext(std::string file, const TypeRegistry& registry, AssetDatabase* assets)
      : file_(std::move(file)), registry_(registry), assets_(assets) {}

  const std::string& File() const { return file_; }
  const TypeRegistry& Registry() const { return registry_; }
  // Data assets referenced by the file; none when loading something that may not refer to any.
  AssetDatabase& Assets() const;

  // Object references resolve against a scene's top level, or below a template's root.
  void SetScene(Scene* scene) { scene_ = scene; }
  void SetTemplateRoot(GameObject* root) { templateRoot_ = root; }
  // The object at a path; a data error when there is none.
  GameObject& ResolveObject(std::string_view path);

  // The JSON path, as "$.objects[2].components[0]".
  std::string Path() const;
  // Saved and restored to come back to a place later (fields are applied after the objects).
  const std::vector<std::string>& Segments() const { return segments_; }
  void RestoreSegments(std::vector<std::string> segments) { segments_ = std::move(segments); }
  [[noreturn]] void Fail(std::string_view message) const;
  // "<file>: <JSON path>: ", the start of every message Fail gives.
  std::string Where() const;

  class Scope {
   public:
    Scope(LoadContext& context, std::string segment) : context_(context) {
      context_.segments_.push_back(std::move(segment));
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { context_.segments_.pop_back(); }

   private:
    LoadContext& context_;
  };
  [[nodiscard]] Scope Key(std::string_view key) { return Scope(*this, "." + std::string(key)); }
  [[nodiscard]] Scope Index(std::size_t index) {
    return Scope(*this, "[" + std::to_string(index) + "]");
  }

 private:
  std::string file_;
  const TypeRegistry& registry_;
  AssetDatabase* assets_;
  Scene* scene_ = nullptr;
  GameObject* templateRoot_ = nullptr;
  std::vector<std::string> segments_;
};

}  // namespace platform
