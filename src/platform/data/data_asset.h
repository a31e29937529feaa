#pragma once

#include <string>

namespace platform {

// Base of authored data objects shipped with the game (recipes, say): loaded once by path,
// shared by every scene that refers to them, and kept for the whole run.
class DataAsset {
 public:
  virtual ~DataAsset() = default;
  const std::string& AssetPath() const { return assetPath_; }

 private:
  friend class AssetDatabase;
  std::string assetPath_;
};

}  // namespace platform
