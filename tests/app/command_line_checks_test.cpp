/*
 * Calls the command-line guards inside the test process, without playing anything. The first half
 * builds a data folder that can be reached by several routes and checks which output and input
 * paths are refused with a UsageError. The second half passes argument lists to ParseCommandLine,
 * which returns an exit code when the program should stop there (2 for a bad value, 0 for help)
 * and an empty optional when the run may go on. Messages are matched by a part of their text.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli.h"
#include "app/command_line_checks.h"
#include "app/usage_error.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using quillop::app::RefuseOutputOverPlayerData;
using quillop::app::RequireRegularFile;
using quillop::app::UsageError;
using testing_support::TempDir;

// A data folder with a store, its journal files and analytics, reached also through a
// symbolic link to the folder, a symbolic link to the store and a hard link to it.
class PlayerDataFolder : public ::testing::Test {
 protected:
  // The files are written before the links because a hard link can be made only to a file that
  // exists. googletest builds a new fixture for each test, so no test sees another's changes.
  PlayerDataFolder() {
    for (const char* name : {"data/prefs.db", "data/prefs.db-wal", "data/prefs.db-shm", "data/analytics/social.jsonl",
                             "data/notes.txt"}) {
      dir.Write(name, "kept");
    }
    fs::create_directory_symlink(dir.Path() / "data", dir.Path() / "linked-data");
    fs::create_symlink(dir.Path() / "data/prefs.db", dir.Path() / "store-link");
    // A hard link has no target to resolve: it is the same file under a second name. Comparing
    // paths cannot match it to data/prefs.db; that takes the identity of the file.
    fs::create_hard_link(dir.Path() / "data/prefs.db", dir.Path() / "store-hard-link");
  }
  TempDir dir;
};

TEST_F(PlayerDataFolder, AnOutputOverTheStoreOrTheAnalyticsIsRefused) {
  const fs::path data = dir.Path() / "data";
  const fs::path linked = dir.Path() / "linked-data";
  // The rows include outputs that do not exist yet (analytics/new.jsonl), the analytics folder
  // itself, and links on either side of the comparison. In missing/../prefs.db the folder
  // "missing" does not exist, yet the path must still be reduced to prefs.db.
  const struct {
    fs::path output;
    fs::path dataDir;
  } refused[] = {
      {data / "prefs.db", data},
      {data / "prefs.db-wal", data},
      {data / "prefs.db-shm", data},
      {data / "analytics/social.jsonl", data},
      {data / "analytics/new.jsonl", data},
      {data / "analytics", data},
      {data / "missing/../prefs.db", data},
      {data / "analytics/../analytics/./x", data},
      {linked / "prefs.db", data},
      {data / "prefs.db", linked},
      {dir.Path() / "store-link", data},
      {dir.Path() / "store-hard-link", data},
  };
  for (const auto& [output, dataDir] : refused) {
    EXPECT_THROW(RefuseOutputOverPlayerData(output, dataDir, "--log"), UsageError) << output;
  }
  // Near misses that must pass: analytics.jsonl and prefs.db.txt merely begin like protected
  // names, and a prefs.db outside the data folder is an ordinary file.
  const fs::path allowed[] = {data / "notes.txt", data / "play.jsonl", data / "analytics.jsonl", dir.Path() / "prefs.db",
                              data / "prefs.db.txt"};
  for (const fs::path& output : allowed) {
    EXPECT_NO_THROW(RefuseOutputOverPlayerData(output, data, "--log")) << output;
  }
}

TEST_F(PlayerDataFolder, AFileToReadMustBeARegularFile) {
  // Opening a FIFO for reading normally blocks until a writer appears, so it has to be refused by
  // its type.
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0600), 0);
  EXPECT_NO_THROW(RequireRegularFile(dir.Path() / "data/notes.txt", "--remote-config"));
  // A symbolic link to a regular file is accepted: what counts is the file it leads to.
  EXPECT_NO_THROW(RequireRegularFile(dir.Path() / "store-link", "--remote-config"));
  for (const char* name : {"fifo", "data", "missing.json"}) {
    // Caught by hand rather than with EXPECT_THROW because the message must also name the path.
    try {
      RequireRegularFile(dir.Path() / name, "--remote-config");
      ADD_FAILURE() << name << " was taken";
    } catch (const UsageError& e) {
      EXPECT_NE(std::string(e.what()).find((dir.Path() / name).string()), std::string::npos) << e.what();
    }
  }
}

struct ParseCase {
  std::vector<std::string> args;
  // Negative (kRuns) means that the parser must return no exit code; says is then not looked at.
  int exitCode;
  std::string says;  // part of the one line on standard error
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. The quotes make an empty argument visible in a failure message.
void PrintTo(const ParseCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << '"' << a << "\" ";
}

class ReadingTheCommandLine : public ::testing::TestWithParam<ParseCase> {};

// The real parser and its checks, run in this process: nothing is played.
TEST_P(ReadingTheCommandLine, RefusesBadValuesOnOneLine) {
  const ParseCase& c = GetParam();
  std::vector<std::string> args = c.args;
  // Argument numbers in the messages count from the program name as 0: {"play", "", "--headless"}
  // becomes quillop, play, "", --headless, so the empty one is argument 2.
  args.insert(args.begin(), "quillop");
  // These pointers reach into the strings of args, so args must not change from here on. The
  // closing null is not counted in argc, as in main.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  const auto exitCode = quillop::app::ParseCommandLine(static_cast<int>(args.size()), argv.data(), out, err);
  if (c.exitCode < 0) {
    EXPECT_FALSE(exitCode.has_value()) << err.str();
    return;
  }
  ASSERT_TRUE(exitCode.has_value());
  EXPECT_EQ(*exitCode, c.exitCode);
  const std::string said = err.str();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find(c.says), std::string::npos) << said;
}

constexpr int kRuns = -1;

// The seed rows sit on both sides of the largest unsigned 64-bit number, 18446744073709551615: it
// is accepted and one more is refused. For --levels, 0 gets the "at least 1" message, while
// 3000000000 does not fit and gets the whole range. In --data-dir=a=b the second equals sign does
// no harm.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadingTheCommandLine,
    ::testing::Values(
        ParseCase{{"play", "", "--headless"}, 2, "argument 2 is empty"},
        ParseCase{{"play", "--headless", ""}, 2, "argument 3 is empty"},
        ParseCase{{"play", "--headless", "--data-dir", ""}, 2, "argument 4 is empty"},
        ParseCase{{"play", "--headless", "--data-dir=", "--frames", "1"}, 2, "--data-dir is given an empty value"},
        ParseCase{{"play", "--headless", "--tts=", "--frames", "1"}, 2, "--tts is given an empty value"},
        ParseCase{{"prefs", "list", "--data-dir="}, 2, "--data-dir is given an empty value"},
        ParseCase{{"play", "--headless", "--data-dir=a=b"}, kRuns, ""},
        ParseCase{{"play", "--headless", "--seed", "18446744073709551616"}, 2, "--seed: must be a whole number from 0 to 18446744073709551615"},
        ParseCase{{"play", "--headless", "--seed", "-1"}, 2, "--seed: must be a whole number"},
        ParseCase{{"play", "--headless", "--seed", "1e23"}, 2, "--seed: must be a whole number"},
        ParseCase{{"play", "--headless", "--seed", "+5"}, 2, "--seed: must be a whole number"},
        ParseCase{{"play", "--headless", "--seed", "18446744073709551615"}, kRuns, ""},
        ParseCase{{"play", "--headless", "--levels", "0"}, 2, "--levels: must be at least 1, not 0"},
        ParseCase{{"play", "--headless", "--levels", "3000000000"}, 2, "--levels: must be a whole number from 1 to 2147483647"},
        ParseCase{{"play", "--headless", "--levels", "2.5"}, 2, "--levels: must be a whole number from 1 to 2147483647"},
        ParseCase{{"play", "--headless", "--sample-every", "0"}, 2, "--sample-every: must be at least 1"},
        ParseCase{{"play", "--headless", "--frames", "-3"}, 2, "--frames: must be at least 0, not -3"},
        ParseCase{{"play", "--window", "--screenshot", "a.png", "--at", "inf"}, 2, "--at: must be a number of seconds"},
        ParseCase{{"play", "--window", "--screenshot", "a.png", "--at", "1.5"}, kRuns, ""},
        ParseCase{{"juggle"}, 2, "juggle"}));

// A plain TEST can share this name because the parameterized suite is registered as
// Cases/ReadingTheCommandLine.
TEST(ReadingTheCommandLine, HelpSaysScreenshotTimesAreRealTime) {
  std::string name = "quillop", play = "play", help = "--help";
  char* argv[] = {name.data(), play.data(), help.data(), nullptr};
  std::ostringstream out, err;
  EXPECT_EQ(quillop::app::ParseCommandLine(3, argv, out, err), 0);
  const std::string text = out.str();
  const std::size_t at = text.find("\n  --at");
  ASSERT_NE(at, std::string::npos) << text;
  // Takes the whole entry, wrapped lines included, up to the next line that starts an option. If
  // --at came last, find would give npos and substr would stop at the end of the text.
  const std::string line = text.substr(at, text.find("\n  -", at + 1) - at);
  EXPECT_NE(line.find("real time"), std::string::npos) << line;
  EXPECT_EQ(line.find("game"), std::string::npos) << line;
}

}  // namespace
