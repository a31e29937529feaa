#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/type_name.h"
#include "platform/data/data_asset.h"
#include "platform/data/load_context.h"

namespace platform {

class Resources;
class TypeRegistry;

// A file refused because a data asset it refers to is broken; names that asset's file too,
// so that a checker can count the broken asset once however many files refer to it.
class BrokenAssetError : public DataError {
 public:
  BrokenAssetError(std::string assetFile, const std::string& message)
      : DataError(message), assetFile_(std::move(assetFile)) {}
  const std::string& AssetFile() const { return assetFile_; }

 private:
  std::string assetFile_;
};

// Data assets by path under the asset root ("recipes/show-1" is recipes/show-1.json),
// loaded once and shared for the whole run. A file holds either a typed asset
// {"type": "Name", "fields": {...}} or a template {"template": {object}}.
class AssetDatabase {
 public:
  AssetDatabase(const Resources& resources, const TypeRegistry& registry)
      : resources_(resources), registry_(registry) {}

  // The asset at a path; a DataError naming the file when it is missing or malformed.
  std::shared_ptr<DataAsset> Load(std::string_view path);

  // The asset of type T at a path, for a reference in another file (errors name that file).
  template <class T>
  std::shared_ptr<T> Load(std::string_view path, LoadContext& referrer) {
    std::shared_ptr<DataAsset> asset;
    try {
      asset = Load(path);
    } catch (const DataError& e) {
      const auto* inner = dynamic_cast<const BrokenAssetError*>(&e);
      throw BrokenAssetError(inner ? inner->AssetFile() : std::string(path) + ".json",
                             referrer.Where() + "asset \"" + std::string(path) + "\": " + e.what());
    }
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) referrer.Fail("asset \"" + std::string(path) + "\" is not a " + TypeName<T>());
    return typed;
  }

  // Every asset of type T directly in a folder, in file-name order.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> found;
    for (const std::string& path : AssetPathsIn(folder)) {
      if (auto typed = std::dynamic_pointer_cast<T>(Load(path))) found.push_back(std::move(typed));
    }
    return found;
  }

  std::vector<std::string> AssetPathsIn(std::string_view folder) const;
  const Resources& GetResources() const { return resources_; }

 private:
  std::shared_ptr<DataAsset> Read(const std::string& path);

  const Resources& resources_;
  const TypeRegistry& registry_;
  std::unordered_map<std::string, std::shared_ptr<DataAsset>> cache_;
  std::vector<std::string> loading_;  // paths being read, to refuse a cycle
};

}  // namespace platform
