#include "platform/data/asset_database.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/data/field_application.h"
#include "platform/data/json_file.h"
#include "platform/data/template.h"
#include "platform/data/type_registry.h"
#include "platform/resources/resources.h"

namespace platform {

std::shared_ptr<DataAsset> AssetDatabase::Load(std::string_view path) {
  const std::string key(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  if (std::find(loading_.begin(), loading_.end(), key) != loading_.end()) {
    throw DataError(key + ".json: refers to itself through other assets");
  }
  loading_.push_back(key);
  std::shared_ptr<DataAsset> asset;
  try {
    asset = Read(key);
  } catch (...) {
    loading_.pop_back();
    throw;
  }
  loading_.pop_back();
  asset->assetPath_ = key;
  cache_.emplace(key, asset);
  return asset;
}

std::shared_ptr<DataAsset> AssetDatabase::Read(const std::string& path) {
  const std::string file = path + ".json";
  bool exists = false;
  try {
    exists = resources_.Exists(file);
  } catch (const std::invalid_argument& refused) {
    throw DataError(refused.what());
  }
  if (!exists) throw DataError(file + ": no such asset");
  auto document = std::make_shared<nlohmann::json>(ReadJsonFile(resources_, file));
  LoadContext context(file, registry_, this);
  if (!document->is_object()) context.Fail("expected an object");
  for (const auto& item : document->items()) {
    const std::string& k = item.key();
    if (k != "type" && k != "fields" && k != "template" && !k.starts_with("#")) {
      auto scope = context.Key(k);
      context.Fail("unknown key \"" + k + "\" (known: type, fields, template)");
    }
  }
  if (auto it = document->find("template"); it != document->end()) {
    if (document->contains("type") || document->contains("fields")) {
      context.Fail("a template file holds only \"template\"");
    }
    if (!it->is_object()) {
      auto scope = context.Key("template");
      context.Fail("expected an object");
    }
    return std::make_shared<Template>(
        std::shared_ptr<const nlohmann::json>(document, &*it), file);
  }
  auto typeIt = document->find("type");
  if (typeIt == document->end() || !typeIt->is_string()) context.Fail("an asset needs a \"type\" name");
  const std::string& typeName = typeIt->get_ref<const std::string&>();
  const TypeInfo* type = registry_.Find(typeName);
  if (!type || !type->createAsset) {
    auto scope = context.Key("type");
    context.Fail("unknown asset type \"" + typeName + "\"");
  }
  std::shared_ptr<DataAsset> asset = type->createAsset();
  void* object = type->castAsset(*asset);
  if (auto fieldsIt = document->find("fields"); fieldsIt != document->end()) {
    auto scope = context.Key("fields");
    ApplyFields(*type, object, *fieldsIt, context);
  }
  CheckRequiredFields(*type, object, context);
  return asset;
}

std::vector<std::string> AssetDatabase::AssetPathsIn(std::string_view folder) const {
  std::vector<std::string> paths;
  for (std::string file : resources_.List(folder, ".json")) {
    file.erase(file.size() - 5);
    paths.push_back(std::move(file));
  }
  return paths;
}

}  // namespace platform
