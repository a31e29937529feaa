#include "platform/ui/picture_library.h"

#include <stdexcept>

#include "platform/core/errors.h"
#include "platform/resources/resources.h"

namespace platform {

const RgbaPicture& PictureLibrary::Get(const std::string& name) {
  if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
  const std::string file = FileOf(name);
  std::string bytes;
  try {
    if (!resources_.Exists(file)) throw DataError(file + ": no such picture");
    bytes = resources_.ReadText(file);
  } catch (const std::invalid_argument& refused) {
    throw DataError(refused.what());
  } catch (const DataError&) {
    throw;
  } catch (const std::exception& e) {
    throw DataError(file + ": " + e.what());
  }
  return pictures_.emplace(name, DecodePng(bytes, file)).first->second;
}

}  // namespace platform
