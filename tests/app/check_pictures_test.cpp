#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// The shipped venue pictures are copied in, and broken ones are written beside them: a
// picture file that does not decode, an image naming a picture that is not there, and a
// step bar whose group pictures include one of each.
TEST(CheckPictures, EachBrokenPictureIsReportedWithItsFileAndWhoNamesIt) {
  TempDir assets;
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  std::filesystem::create_directories(assets.Path() / "pictures");
  std::filesystem::copy_file(std::filesystem::path(QUILLOP_SOURCE_ASSETS) / "pictures" / "venue-1.png",
                             assets.Path() / "pictures" / "good.png");
  assets.Write("pictures/torn.png", "\x89PNG\r\n\x1a\n");
  assets.Write("scenes/hud.json", R"({"name": "hud", "objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [
      {"name": "Good", "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"sprite": "pictures/good"}}]},
      {"name": "Lost", "active": false, "components": [{"type": "RectTransform"},
          {"type": "Image", "fields": {"sprite": "pictures/lost"}}]}]}]})");
  assets.Write("scenes/bar.json", R"({"name": "bar", "objects": [{"name": "Steps", "components": [
    {"type": "Zorvik.Quillop.EnvironmentStepBar", "fields": {"maxLevel": 4, "stepItems": ["Steps/Step"],
      "icons": ["pictures/good", "pictures/torn"]}}],
    "children": [{"name": "Step", "components": [{"type": "Zorvik.StepItem"}]}]}]})");
  assets.Write("scenes/stage.json", R"({"name": "stage"})");

  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  for (const char* expected :
       {"pictures/torn.png: cut short: no IEND chunk",
        "scenes/hud.json: Canvas/Lost: picture \"pictures/lost\": pictures/lost.png: no such picture",
        "scenes/bar.json: Steps: picture \"pictures/torn\": pictures/torn.png: cut short"}) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3) << run.err;
  // The torn picture is one broken file, however many lines name it.
  EXPECT_NE(run.out.find(": 2 broken"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("good"), std::string::npos) << run.err;
}

}  // namespace
