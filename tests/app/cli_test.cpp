/*
 * Runs the quillop program as a separate process and judges it by its exit code, by the text on
 * its two output streams and by the play log it writes. In these tests 2 means bad usage or bad
 * assets, while 1 means that no frontend or no game module could be found. Tests that need broken
 * assets write a small set into a TempDir and name it with --assets. The frontend test works
 * through environment variables of the test process, so the order of its steps decides what the
 * program sees.
 */
#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/run_process.h"

namespace {

using testing_support::RunProcess;
using testing_support::RunQuillop;
using testing_support::TempDir;

// A line that is not whole JSON makes parse throw, which fails the calling test. A file that
// cannot be opened gives an empty vector, so the caller has to check for that itself.
std::vector<nlohmann::json> ReadLog(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(CommandLine, VersionAndBadUsage) {
  const auto version = RunQuillop({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.starts_with("quillop ")) << version.out;
  EXPECT_EQ(RunQuillop({"juggle"}).exitCode, 2);
  EXPECT_EQ(RunQuillop({"play", "--headless", "--frames", "-3"}).exitCode, 2);
}

TEST(CommandLine, TheDemoSceneShowsTheLifecycleAndARoutineInThePlayLog) {
  TempDir dir;
  const auto logFile = dir.Path() / "play.jsonl";
  const auto run = RunQuillop({"play", "--headless", "--scene", "demo", "--frames", "120", "--log", logFile.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto log = ReadLog(logFile);
  ASSERT_FALSE(log.empty());
  for (const auto& line : log) {
    // This comes before the lookups below because the log is const: nlohmann's const operator[]
    // has undefined behaviour for a key that is not there.
    ASSERT_TRUE(line.contains("event") && line.contains("level") && line.contains("t")) << line;
  }
  // Gives the index of the first matching lifecycle entry, or -1 if there is none. The event is
  // compared first, so object and call are read only from lifecycle entries. As -1 is below any
  // index, the greater-than checks further down also fail when their entry is missing.
  auto position = [&](const std::string& object, const std::string& call) {
    auto it = std::find_if(log.begin(), log.end(), [&](const nlohmann::json& l) {
      return l["event"] == "lifecycle" && l["object"] == object && l["call"] == call;
    });
    return it == log.end() ? -1 : static_cast<int>(it - log.begin());
  };
  // Lamp is measured against Director's Start too: both objects must be awake and enabled before
  // Director starts.
  const int firstStart = position("Director", "Start");
  for (const char* object : {"Director", "Lamp"}) {
    EXPECT_LT(position(object, "Awake"), firstStart);
    EXPECT_LT(position(object, "OnEnable"), firstStart);
    EXPECT_LT(position(object, "Start"), position(object, "Update"));
  }
  std::vector<double> routineTimes;
  for (const auto& line : log) {
    if (line["event"] == "routine") routineTimes.push_back(line["t"].get<double>());
  }
  // An ASSERT, since the next lines index up to 2. The expected gaps are 1.0 s and then 0.5 s; the
  // tolerance of 0.02 s is slightly more than one frame of 1/60 s, about 0.0167 s.
  ASSERT_EQ(routineTimes.size(), 3u);
  EXPECT_NEAR(routineTimes[1] - routineTimes[0], 1.0, 0.02);
  EXPECT_NEAR(routineTimes[2] - routineTimes[1], 0.5, 0.02);
  // The routine's end list switched the lamp off and the curtain on.
  EXPECT_GT(position("Lamp", "OnDisable"), position("Director", "Start"));
  // Above 0 means that the entry exists and that something else was logged before it.
  EXPECT_GT(position("Curtain", "Awake"), 0);
}

TEST(CommandLine, TheShippedAssetsPassTheirCheck) {
  const auto run = RunQuillop({"check-assets"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("all good"), std::string::npos) << run.out;
}

TEST(CommandLine, AMalformedSceneGivesOneLineNamingTheFileAndExitCodeTwo) {
  TempDir assets;
  // The joke files and the stage scene are well formed, so the broken scene is the one thing left
  // to complain about and the count of one line below holds.
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW");
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tB\tS\tX");
  assets.Write("scenes/stage.json", R"({"name": "stage"})");
  assets.Write("scenes/broken.json", R"({"name": "broken", "objects": [{"name": )");
  const auto check = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(check.exitCode, 2);
  EXPECT_EQ(std::count(check.err.begin(), check.err.end(), '\n'), 1) << check.err;
  EXPECT_NE(check.err.find("scenes/broken.json"), std::string::npos) << check.err;

  // Playing the scene must end with the same single line and exit code as checking it, not with a
  // half-loaded scene.
  const auto play = RunQuillop({"play", "--headless", "--assets", assets.Path().string(), "--scene", "broken"});
  EXPECT_EQ(play.exitCode, 2);
  EXPECT_EQ(std::count(play.err.begin(), play.err.end(), '\n'), 1) << play.err;
  EXPECT_NE(play.err.find("scenes/broken.json"), std::string::npos) << play.err;

  const auto missing = RunQuillop({"play", "--headless", "--assets", assets.Path().string(), "--scene", "nowhere"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err.find("nowhere"), std::string::npos) << missing.err;
}

TEST(CommandLine, CheckAssetsReportsEachBrokenJokeFileAndRecipeWithFileAndLine) {
  TempDir assets;
  assets.Write("scenes/empty.json", R"({"name": "empty"})");
  assets.Write("Resources/Jokes/punchline.txt", "h\nA\tR\tW\n");  // ends with a line break
  assets.Write("Resources/Jokes/heckler.txt", "h\nA\tR\tW\tA2\tR2");  // five columns
  assets.Write("recipes/empty.json", R"({"type": "Zorvik.Quillop.JokeLevelRecipe", "fields": {"jokeTypes": []}})");
  const auto run = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("Resources/Jokes/punchline.txt: line 3: needs 3 tab-separated columns, has 1 "
                         "(the file must not end with a line break)"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("Resources/Jokes/heckler.txt: line 2: needs 6 tab-separated columns, has 5"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("recipes/empty.json: $.fields.jokeTypes: Zorvik.Quillop.JokeLevelRecipe cannot work without "
                         "its jokeTypes: it is missing or empty"),
            std::string::npos)
      << run.err;

  // With the file gone the complaint changes from its columns to its absence, and names it by its
  // resource path without the .txt.
  std::filesystem::remove(assets.Path() / "Resources/Jokes/heckler.txt");
  const auto missing = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_NE(missing.err.find("Resources/Jokes/heckler: no such joke file"), std::string::npos) << missing.err;
}

}  // namespace

namespace {

// With no frontend named the game picks one: a window where a display opens (here the
// offscreen driver, asked for by name), else the terminal (there is none: stdin is
// /dev/null), else an error that points to --headless.
TEST(CommandLine, WithoutAFrontendItChoosesAWindowThenTheTerminalThenExplains) {
  TempDir data;
  // Cleared first, so that a desktop session or a driver chosen outside the test cannot give the
  // first two runs a window.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  const auto nowhere = RunQuillop({});
  EXPECT_EQ(nowhere.exitCode, 1);
  EXPECT_NE(nowhere.err.find("--headless"), std::string::npos) << nowhere.err;
  const auto alsoNowhere = RunQuillop({"play", "--data-dir", data.Path().string()});
  EXPECT_EQ(alsoNowhere.exitCode, 1);

  // Set only after the two failing runs, which would otherwise find a display. The dummy driver
  // needs no sound device, and LP_NUM_THREADS keeps Mesa's software renderer to one thread.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("LP_NUM_THREADS", "1", 1);
  const auto window = RunQuillop({"play", "--frames", "1", "--data-dir", data.Path().string()});
  EXPECT_EQ(window.exitCode, 0) << window.err;
}

// The program is a small one that loads the game's module: beside it in a build tree, in
// ../lib/quillop when installed. Without the module it says what it could not load.
TEST(CommandLine, TheProgramFindsTheGameBesideItOrInstalledAndSaysWhenItIsMissing) {
  namespace fs = std::filesystem;
  const fs::path program = QUILLOP_EXE;
  const fs::path module = program.parent_path() / "libquillop.so";
  TempDir dir;
  const fs::path installed = dir.Path() / "lib" / "quillop";
  fs::create_directories(dir.Path() / "bin");
  fs::create_directories(installed);
  // Only the program is copied. The module is then neither in bin nor in the still empty
  // lib/quillop, so the first run has to fail.
  fs::copy_file(program, dir.Path() / "bin" / "quillop");
  const std::string copy = (dir.Path() / "bin" / "quillop").string();

  const auto missing = RunProcess(copy, {"--version"});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("quillop: cannot load the game (libquillop.so"), std::string::npos) << missing.err;

  // From bin, ../lib/quillop is this folder. The same copy now starts, which shows that the module
  // alone was lacking.
  fs::copy_file(module, installed / "libquillop.so");
  const auto found = RunProcess(copy, {"--version"});
  EXPECT_EQ(found.exitCode, 0) << found.err;
  EXPECT_TRUE(found.out.starts_with("quillop ")) << found.out;
}

}  // namespace
