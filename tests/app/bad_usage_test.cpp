/*
 * Runs the game's executable with bad arguments or bad files and checks how it refuses them. The
 * fixture first stores a level through the game's own prefs command, so the tests can also see
 * that a refused run leaves the progress alone. Exit code 2 stands for bad usage or bad data, and
 * 1 for a run that failed while writing its log. Messages are matched in part, but two of the
 * tests also require that standard error holds exactly one line.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_process.h"

namespace {

using testing_support::ProcessResult;
using testing_support::RunProcess;
using testing_support::TempDir;

// The game under a time limit, so that a hang fails the test instead of stalling it.
ProcessResult RunQuillopBriefly(std::vector<std::string> args) {
  // The limit is 20 seconds, ended with KILL because a process cannot catch or ignore that signal.
  // These words go in front, so the game's own arguments keep their order after its path.
  args.insert(args.begin(), {"-s", "KILL", "20", QUILLOP_EXE});
  return RunProcess("/usr/bin/timeout", args);
}

class BadUsage : public ::testing::Test {
 protected:
  BadUsage() {
    // A store with progress in it, made the way a player's is.
    const ProcessResult made = RunQuillopBriefly({"prefs", "set", "LEVEL", "7", "--data-dir", data.Path().string()});
    // An ASSERT returns from its function, which a constructor does not allow, so the set-up uses
    // EXPECT.
    EXPECT_EQ(made.exitCode, 0) << made.err;
    // Opening a fifo to read blocks until something opens it to write, and nothing here does. A
    // game that opened the file before looking at its kind would hang.
    EXPECT_EQ(::mkfifo((other.Path() / "fifo").c_str(), 0600), 0);
  }
  std::string Data(const char* name) const { return (data.Path() / name).string(); }
  std::string Other(const char* name) const { return (other.Path() / name).string(); }
  // Asks the game itself for the value, so the test does not depend on how the store is laid out.
  std::string StoredLevel() const {
    return RunQuillopBriefly({"prefs", "get", "LEVEL", "--data-dir", data.Path().string()}).out;
  }

  // The first is the game's data directory; the second holds files that lie outside it.
  TempDir data, other;
};

TEST_F(BadUsage, IsRefusedBeforePlayingOnOneLineWithExitCodeTwo) {
  const std::string dataDir = data.Path().string();
  // Argument numbers count from 1 with the command included, so the empty text after "play" is
  // argument 2. The first bad seed is 2^64, one more than an unsigned 64-bit number can hold. The
  // path through "analytics/.." names a file beside prefs.db, so comparing the plain text of paths
  // would not catch it.
  const struct {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"play", "", "--headless"}, "argument 2 is empty"},
      {{"play", "--headless", "--data-dir", ""}, "argument 4 is empty"},
      {{"play", "--headless", "--seed", "18446744073709551616"}, "--seed: must be a whole number from 0 to"},
      {{"play", "--headless", "--seed", "1e23"}, "--seed: must be a whole number from 0 to"},
      {{"play", "--headless", "--levels", "0", "--bot", "right"}, "--levels: must be at least 1"},
      {{"play", "--headless", "--bot", "runner-avoid"}, "--bot runner-avoid steers a runner, and the scene \"stage\" is a show"},
      {{"play", "--headless", "--remote-config", Other("missing.json")}, Other("missing.json") + ": no such file"},
      {{"play", "--headless", "--remote-config", Other("fifo")}, Other("fifo") + ": not a regular file"},
      {{"play", "--headless", "--log", Data("prefs.db")}, "--log " + Data("prefs.db") + ": the player's data is kept there"},
      {{"play", "--headless", "--log", Data("analytics/../prefs.db-wal")}, "the player's data is kept there"},
      {{"play", "--headless", "--log", Data("analytics/game-analytics.jsonl")}, "the player's data is kept there"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    // Added at the end so that the argument numbers in the expected messages stay right. The frame
    // limit keeps a run short if it is wrongly accepted.
    args.insert(args.end(), {"--data-dir", dataDir, "--frames", "30"});
    const ProcessResult run = RunQuillopBriefly(args);
    EXPECT_EQ(run.exitCode, 2) << c.says << "\n" << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
  // Some cases named the store itself as the log, so the level must still be readable after all of
  // them.
  EXPECT_NE(StoredLevel().find("\"value\":7"), std::string::npos) << StoredLevel();
}

TEST_F(BadUsage, AFifoInPlaceOfTheStoredRemoteConfigurationIsBadDataNotAHang) {
  // Stands where the game keeps its stored configuration, so the run meets it without a
  // --remote-config argument.
  ASSERT_EQ(::mkfifo(Data("remote-config.json").c_str(), 0600), 0);
  const ProcessResult run = RunQuillopBriefly({"play", "--headless", "--frames", "30", "--data-dir", data.Path().string()});
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find(Data("remote-config.json") + ": not a regular file"), std::string::npos) << run.err;
}

TEST_F(BadUsage, APlayLogThatCannotBeWrittenFailsTheRun) {
  // On Linux /dev/full opens normally and fails each write for lack of space, so the fault appears
  // only while writing. That is why the exit code is 1 here and not 2.
  const ProcessResult run = RunQuillopBriefly(
      {"play", "--headless", "--frames", "30", "--data-dir", data.Path().string(), "--log", "/dev/full"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find("/dev/full: the play log could not be written (No space left on device)"), std::string::npos)
      << run.err;
}

}  // namespace
