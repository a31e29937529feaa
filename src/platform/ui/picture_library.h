#pragma once

#include <string>
#include <unordered_map>

#include "platform/render/png_decoder.h"

namespace platform {

class Resources;

// The pictures UI images show, by name: "pictures/venue-1" is the PNG file
// pictures/venue-1.png under the asset root. Each is read once and kept for the run (a game
// ships a handful), so drawing one again reads nothing.
class PictureLibrary {
 public:
  explicit PictureLibrary(const Resources& resources) : resources_(resources) {}
  PictureLibrary(const PictureLibrary&) = delete;
  PictureLibrary& operator=(const PictureLibrary&) = delete;

  // The picture; a DataError naming the file when it is missing or cannot be decoded.
  const RgbaPicture& Get(const std::string& name);

  // The file a picture's name stands for.
  static std::string FileOf(const std::string& name) { return name + ".png"; }

 private:
  const Resources& resources_;
  std::unordered_map<std::string, RgbaPicture> pictures_;
};

}  // namespace platform
