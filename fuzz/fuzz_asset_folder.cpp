// check-assets on a whole asset folder made of several files, so that scenes, templates and
// data assets may refer to each other (and to themselves). The input is a list of files,
// each introduced by a line "=== <path>" and closed by the line break before the next one
// (or at the end):
//
//   === scenes/stage.json
//   {"name": "stage", "objects": [{"template": "templates/a"}]}
//   === templates/a.json
//   {"template": {"name": "A", "children": [{"template": "templates/a"}]}}
//
// The folder also holds stand-ins for the shipped pictures and sounds. Every problem must be a line of
// the report: a crash, a hang or a sanitizer finding is a fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/check_assets.h"
#include "support/temp_dir.h"
#include "support/wav_bytes.h"

namespace {

namespace fs = std::filesystem;

// A 2x1 grey PNG and a short WAV stand in for every shipped picture and sound, under the
// shipped names: the pictures and sounds have fuzzers of their own, and decoding the real
// ones would take most of each run.
std::string TinyPicture() {
  return std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01\x08\x04\x00\x00\x00"
                     "\x5e\x2b\xb7\x01\x00\x00\x00\x0dIDAT\x78\x9c\x63\x16\x68\x50\xf8\x0f\x00\x03\x13\x01\xb3"
                     "\x7b\xaf\x58\xb9\x00\x00\x00\x00IEND\xae\x42\x60\x82",
                     70);
}

// Made once; the input's text files go beside these.
const testing_support::TempDir& Folder() {
  static const testing_support::TempDir folder;
  static const bool made = [] {
    for (const auto& entry : fs::recursive_directory_iterator(QUILLOP_SOURCE_ASSETS)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".png" && extension != ".wav")) continue;
      folder.Write(fs::relative(entry.path(), QUILLOP_SOURCE_ASSETS).generic_string(),
                   extension == ".png" ? TinyPicture() : testing_support::WavBytes(8000, 1, 16, 16));
    }
    return true;
  }();
  static_cast<void>(made);
  return folder;
}

// A relative path of plain names that stays inside the folder and leaves its shipped files alone.
bool Usable(std::string_view path) {
  if (path.empty() || path.size() > 80 || path.front() == '/' || path.back() == '/') return false;
  if (path.find("..") != std::string_view::npos || path.find("//") != std::string_view::npos) return false;
  for (char c : path) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.' || c == '/';
    if (!plain) return false;
  }
  return !path.ends_with(".png") && !path.ends_with(".wav");
}

struct File {
  std::string path;
  std::string_view text;
};

std::vector<File> Files(std::string_view input) {
  constexpr std::string_view kMark = "=== ";
  std::vector<File> files;
  std::size_t at = input.starts_with(kMark) ? 0 : input.find("\n=== ");
  while (at != std::string_view::npos) {
    if (input[at] == '\n') ++at;
    const std::size_t nameEnd = input.find('\n', at);
    if (nameEnd == std::string_view::npos) break;
    const std::string_view path = input.substr(at + kMark.size(), nameEnd - at - kMark.size());
    const std::size_t next = input.find("\n=== ", nameEnd);
    std::string_view text =
        input.substr(nameEnd + 1, next == std::string_view::npos ? std::string_view::npos : next - nameEnd - 1);
    // The line break before the next mark, or at the end of the input, closes the file.
    if (next == std::string_view::npos && text.ends_with('\n')) text.remove_suffix(1);
    if (Usable(path)) files.push_back({std::string(path), text});
    at = next;
  }
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path root = Folder().Path();
  const std::vector<File> files = Files(std::string_view(reinterpret_cast<const char*>(data), size));
  std::vector<fs::path> written;
  for (const File& file : files) {
    const fs::path target = root / file.path;
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec || fs::is_directory(target, ec)) continue;
    std::ofstream(target, std::ios::binary | std::ios::trunc)
        .write(file.text.data(), static_cast<std::streamsize>(file.text.size()));
    written.push_back(target);
  }
  std::ostream nowhere(nullptr);
  quillop::app::CheckAssets(root, nowhere, nowhere);
  // Back to the shipped files alone, so that every input meets the same folder.
  for (const fs::path& path : written) fs::remove(path);
  for (const File& file : files) {
    std::error_code ec;
    for (fs::path dir = (root / file.path).parent_path(); dir != root && fs::remove(dir, ec); dir = dir.parent_path()) {
    }
  }
  return 0;
}
