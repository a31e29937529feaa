#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Whether the asset root may hold links. A folder on a disk may, and each path is then
// checked for one leading out of the root; the page's packaged files cannot (its package
// holds only files and folders), and there each status is a call into the page's script.
enum class RootLinks { Possible, None };

// Files of the game's data, by paths relative to the asset root. A path that is absolute,
// climbs with "..", or leads out of the root through a link is refused with an exception,
// so data cannot make the game read anything else.
class Resources {
 public:
  explicit Resources(std::filesystem::path root, RootLinks links = RootLinks::Possible);

  const std::filesystem::path& Root() const { return root_; }

  // The file for a relative path, after the checks above; it need not exist.
  std::filesystem::path Resolve(std::string_view relative) const;
  bool Exists(std::string_view relative) const;
  // The whole file; an exception naming the path when it cannot be read.
  std::string ReadText(std::string_view relative) const;
  // Relative paths of the regular files directly in a folder, with the given ending,
  // sorted by name; none when the folder is missing.
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

  // A text resource by name under "Resources/" ("Jokes/punchline" finds
  // Resources/Jokes/punchline.txt, or the name as it is).
  std::string LoadTextResource(std::string_view name) const;
  bool HasTextResource(std::string_view name) const;
  std::string TextResourcePath(std::string_view name) const;

 private:
  std::filesystem::path root_;
  std::filesystem::path canonicalRoot_;
  RootLinks links_;
};

}  // namespace platform
