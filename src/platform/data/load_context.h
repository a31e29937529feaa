#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"

namespace platform {

class AssetDatabase;
class GameObject;
class Scene;
class TypeRegistry;

// One step of a JSON path: a key or an array index. A key is a view of text that lives as long
// as the load (a literal, a field's name, a key of the document being read), so stepping in
// and out costs nothing; the path is spelled out only when an error names it.
struct PathStep {
  std::string_view key;
  std::size_t index = 0;
  bool isIndex = false;
};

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
  const std::vector<PathStep>& Segments() const { return segments_; }
  void RestoreSegments(std::span<const PathStep> segments) { segments_.assign(segments.begin(), segments.end()); }
  [[noreturn]] void Fail(std::string_view message) const;
  // "<file>: <JSON path>: ", the start of every message Fail gives.
  std::string Where() const;

  class Scope {
   public:
    Scope(LoadContext& context, PathStep step) : context_(context) { context_.segments_.push_back(step); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { context_.segments_.pop_back(); }

   private:
    LoadContext& context_;
  };
  // `key` must outlive the load (see PathStep).
  [[nodiscard]] Scope Key(std::string_view key) { return Scope(*this, {key, 0, false}); }
  [[nodiscard]] Scope Index(std::size_t index) { return Scope(*this, {{}, index, true}); }

 private:
  std::string file_;
  const TypeRegistry& registry_;
  AssetDatabase* assets_;
  Scene* scene_ = nullptr;
  GameObject* templateRoot_ = nullptr;
  std::vector<PathStep> segments_;
};

}  // namespace platform
