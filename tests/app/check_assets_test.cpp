/*
 * Runs check-assets on small asset folders written for each test, and on damaged copies of the
 * shipped assets, and compares its report with the faults put there. Counting the report's lines,
 * or its broken files, shows that nothing else was complained about, which a search for expected
 * text alone could not. The last group also runs play on the same folder, so the two commands must
 * agree on what is broken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// Counts line ends, so a last line without one would not be counted.
std::size_t Lines(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

// Every file under the root is checked, whether a scene uses it or not, and a scene the
// game plays without being told is missing when it is not there.
TEST(CheckAssets, ChecksEveryFileUnderTheRootAndTheScenesTheGameNeeds) {
  TempDir assets;
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW\nBB\tSS\tW\xe9");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  assets.Write("Resources/notes.txt", "caf\xe9");
  assets.Write("scenes/runner.json", R"({"name": "runner"})");
  // No scene here refers to this template, so its unknown component is found only if files are
  // checked on their own account.
  assets.Write("templates/unused.json", R"({"template": {"name": "U", "components": [{"type": "Nope"}]}})");
  assets.Write("templates/fine.json", R"({"template": {"name": "F"}})");
  // The file stops after the first four bytes of a WAV header.
  assets.Write("sounds/torn.wav", "RIFF");
  assets.Write("scenes/stage.json.orig", "{}");
  // Hidden files are passed over without a word, unlike the .orig file above, which is reported.
  assets.Write("scenes/.stage.json.swp", "an editor's, not the game's");

  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  for (const char* expected : {
           "scenes/stage.json: missing: the game plays this scene",
           "templates/unused.json: $.template.components[0].type: unknown component type \"Nope\"",
           "Resources/Jokes/punchline.txt: line 3: not valid UTF-8 (at byte 8 of the line)",
           "Resources/notes.txt: not valid UTF-8",
           "sounds/torn.wav: ",
           "scenes/stage.json.orig: not a kind of file the game reads",
       }) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
  // One line for each fault expected above, so the good template, the good scene, the heckles and
  // the hidden file add none.
  EXPECT_EQ(Lines(run.err), 6u) << run.err;
  EXPECT_NE(run.out.find(": 6 broken"), std::string::npos) << run.out;
}

// What once overflowed the stack (check-assets died with SIGSEGV) is a line of the report.
TEST(CheckAssets, ATemplateCycleAndDeepNestingAreBadDataNotACrash) {
  TempDir assets;
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  // The scene enters the cycle at a, which includes b, which includes a again.
  assets.Write("scenes/stage.json", R"({"name": "stage", "objects": [{"template": "templates/a"}]})");
  assets.Write("templates/a.json", R"({"template": {"name": "A", "children": [{"template": "templates/b"}]}})");
  assets.Write("templates/b.json", R"({"template": {"name": "B", "children": [{"template": "templates/a"}]}})");
  std::string deep;
  // Opens 20000 objects inside one another, far beyond the limit of 256. The second loop closes as
  // many, so the text is valid JSON and depth is its only fault.
  for (int i = 0; i < 20000; ++i) deep += R"({"name": "N", "children": [)";
  deep += R"({"name": "L"})";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  assets.Write("scenes/deep.json", R"({"name": "deep", "objects": [)" + deep + "]}");

  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  // The path in the nesting error grows by twelve characters a level, so the output shown on a
  // failure is cut short.
  EXPECT_EQ(run.exitCode, 2) << run.err.substr(0, 2000);
  // Both files of the cycle are reported. The chain starts with the template that the file
  // includes: for b.json it runs from a through b back to a.
  for (const char* expected : {
           "scenes/deep.json: $.objects[0].children[0].children[0]",
           "templates/b.json: $.template.children[0].template: template \"templates/a\" includes itself: "
           "templates/a -> templates/b -> templates/a",
           "templates/a.json: $.template.children[0].template: template \"templates/b\" includes itself: "
           "templates/b -> templates/a -> templates/b",
       }) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err.substr(0, 2000);
  }
  EXPECT_NE(run.err.find(": nested deeper than 256 levels"), std::string::npos) << run.err.substr(0, 2000);
}

// Three faults that once stopped a level half-way are found before play.
TEST(CheckAssets, FindsWhatWouldStopALevelHalfWay) {
  TempDir assets;
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  // The sound has a name but no clip.
  assets.Write("scenes/stage.json", R"({"name": "stage", "objects": [
    {"name": "Audio", "components": [{"type": "Zorvik.SoundMananger", "fields": {"sounds": [{"name": "laugh"}]}}]}]})");
  // The runner reaches its Animator in two steps, from its own controller to the Model child. That
  // Animator knows only "Running", so the missing state shows only when both links are followed.
  assets.Write("scenes/runner.json", R"({"name": "runner", "objects": [
    {"name": "Player", "components": [
      {"type": "Zorvik.AnimatorController", "fields": {"animator": "Player/Model"}},
      {"type": "Zorvik.Quillop.RunnerPlayer", "fields": {"animatorController": "Player"}}],
     "children": [{"name": "Model", "components": [{"type": "Animator", "fields": {"states": [{"name": "Running"}]}}]}]}]})");
  // The folder must exist first, because copy_file does not create parent directories.
  std::filesystem::create_directories(assets.Path() / "pictures");
  // Saved under the name the icons use, so the pictures can be found and only their number is
  // wrong.
  std::filesystem::copy_file(std::filesystem::path(QUILLOP_SOURCE_ASSETS) / "pictures" / "venue-1.png",
                             assets.Path() / "pictures" / "venue.png");
  // Two steps a group up to level 10: the picture shows up to level 8, in group 3 (0-based).
  assets.Write("scenes/bar.json", R"({"name": "bar", "objects": [{"name": "Steps", "components": [
    {"type": "Zorvik.Quillop.EnvironmentStepBar", "fields": {"maxLevel": 10, "stepItems": ["Steps/A", "Steps/B"],
      "icons": ["pictures/venue", "pictures/venue", "pictures/venue"]}}],
    "children": [{"name": "A", "components": [{"type": "Zorvik.StepItem"}]},
                 {"name": "B", "components": [{"type": "Zorvik.StepItem"}]}]}]})");

  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  // With two levels a group, levels 1 and 2 are group 0 and levels 7 and 8 are group 3. Groups 0
  // to 3 need four pictures, and the scene gives three.
  for (const char* expected : {
           "scenes/stage.json: Audio: sounds[0] \"laugh\" has no clip",
           "scenes/runner.json: Player: the player's animator has no state \"Fall\" to die with",
           "scenes/bar.json: Steps: icons: 3 pictures for 4 groups of 2 levels up to level 10",
       }) {
    EXPECT_NE(run.err.find(expected), std::string::npos) << expected << "\n" << run.err;
  }
  EXPECT_EQ(Lines(run.err), 3u) << run.err;

  // One more picture is enough.
  assets.Write("scenes/bar.json", R"({"name": "bar", "objects": [{"name": "Steps", "components": [
    {"type": "Zorvik.Quillop.EnvironmentStepBar", "fields": {"maxLevel": 10, "stepItems": ["Steps/A", "Steps/B"],
      "icons": ["pictures/venue", "pictures/venue", "pictures/venue", "pictures/venue"]}}],
    "children": [{"name": "A", "components": [{"type": "Zorvik.StepItem"}]},
                 {"name": "B", "components": [{"type": "Zorvik.StepItem"}]}]}]})");
  const auto again = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  // The other two scenes are still broken, so only the absence of this one from the report is
  // checked, not the exit code.
  EXPECT_EQ(again.err.find("scenes/bar.json"), std::string::npos) << again.err;
}

// The shipped assets with one file changed: what check-assets calls broken, play refuses
// before the show starts, with the same message and exit code 2.
struct Damage {
  const char* what;
  const char* file;
  const char* from;  // replaced by `to` in the file; the whole file when empty
  const char* to;
  // Searched for in the output of both commands, so it holds the part of the message they share.
  const char* expected;
};

// Each case starts from its own full copy of the shipped assets, so cases do not affect one
// another.
class BrokenShow : public ::testing::TestWithParam<Damage> {};

TEST_P(BrokenShow, IsBadDataForCheckAssetsAndPlayAlike) {
  const Damage& damage = GetParam();
  TempDir assets;
  TempDir data;
  std::filesystem::copy(QUILLOP_SOURCE_ASSETS, assets.Path(), std::filesystem::copy_options::recursive);
  std::string text = damage.to;
  // Tests the first character: an empty `from` skips the search and leaves `to` as the whole file.
  if (*damage.from) {
    std::ifstream in(assets.Path() / damage.file, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    text = whole.str();
    const auto at = text.find(damage.from);
    // Stops the test if the shipped file no longer holds the text to be replaced. Without it the
    // case would go on with npos, and replace would throw.
    ASSERT_NE(at, std::string::npos) << damage.from;
    text.replace(at, std::string(damage.from).size(), damage.to);
  }
  assets.Write(damage.file, text);

  const auto check = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(check.exitCode, 2) << check.err;
  EXPECT_NE(check.err.find(damage.expected), std::string::npos) << check.err;
  // Exactly one broken file also shows that the shipped assets are good apart from the damage.
  EXPECT_NE(check.out.find(": 1 broken"), std::string::npos) << check.out;

  // The bot and the single level bound the run should play accept the assets. The empty data
  // directory keeps stored progress out of it.
  const auto play = RunQuillop({"play", "--headless", "--bot", "right", "--levels", "1", "--assets",
                                assets.Path().string(), "--data-dir", data.Path().string()});
  EXPECT_EQ(play.exitCode, 2) << play.err;
  EXPECT_NE(play.err.find(damage.expected), std::string::npos) << play.err;
}

// The first two damages take out text so that the JSON stays valid: a field goes with its comma,
// and a list keeps its brackets but loses its items. In the last, 0xC3 promises a second byte of a
// UTF-8 letter, and "o" cannot be one; counting the tabs, it is byte 22 of its line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenShow,
    ::testing::Values(
        Damage{"no_joke_display", "scenes/stage.json", "\"jokeDisplay\": \"Canvas/Display\",", "",
               ".fields.jokeDisplay: Zorvik.Quillop.JokeLevelManager cannot work without its jokeDisplay"},
        Damage{"recipe_without_items", "recipes/show-01.json", "\"JOKE\",\n      \"JOKE\",\n      \"HECKLE\",\n      \"JOKE\"",
               "", "recipes/show-01.json: $.fields.jokeTypes: Zorvik.Quillop.JokeLevelRecipe cannot work without its jokeTypes"},
        Damage{"catalogue_without_records", "Resources/Jokes/punchline.txt", "", "ask\tright\twrong",
               "Resources/Jokes/punchline.txt: holds no record after its header line"},
        Damage{"joke_not_utf8", "Resources/Jokes/heckler.txt", "", "h\nBoo\tYes\tNo\tHiss\tYes\tN\xc3o",
               "Resources/Jokes/heckler.txt: line 2: not valid UTF-8 (at byte 22 of the line)"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
