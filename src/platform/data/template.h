#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/data/data_asset.h"

namespace platform {

// An authored object (with its components and children) kept as data, cloned into a scene
// with SceneLoader::Instantiate. Its references are to objects inside itself.
class Template : public DataAsset {
 public:
  Template(std::shared_ptr<const nlohmann::json> object, std::string file)
      : object_(std::move(object)), file_(std::move(file)) {}
  const nlohmann::json& Object() const { return *object_; }
  const std::string& File() const { return file_; }

 private:
  std::shared_ptr<const nlohmann::json> object_;
  std::string file_;
};

}  // namespace platform
