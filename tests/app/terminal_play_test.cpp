/*
 * Runs the game binary inside a pseudo-terminal and checks it from three sides: the screen as
 * drawn, the raw bytes it wrote, and the JSON lines of its play log. Keys, signals and resizes go
 * in through the session, and the tests wait for text or for the exit before they assert, because
 * the game runs in its own process. The fixture's data folder holds both the stored preferences
 * and the log, so the stored coins can be compared with those on screen. A separate parameterized
 * suite runs the game without such a session and checks exit codes and error text.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <nlohmann/json.hpp>

#include "support/pty_session.h"
#include "support/run_process.h"

namespace {

using testing_support::PtySession;
using testing_support::RunQuillop;
using testing_support::ScreenModel;
using testing_support::TempDir;

constexpr double kTimeout = 20;

// Reads the whole log again on each call and keeps file order, so back() is the newest event and
// size() the count so far. A file that cannot be opened gives an empty list.
std::vector<nlohmann::json> Events(const std::filesystem::path& file, const std::string& name) {
  std::vector<nlohmann::json> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    // The game may be writing the last line as we read.
    const auto event = nlohmann::json::parse(line, nullptr, false);
    // With exceptions off, a half-written line parses to a discarded value. That must be tested
    // before the lookup; a later call finds the event once its line is whole.
    if (!event.is_discarded() && event["event"] == name) found.push_back(event);
  }
  return found;
}

// The number after "Coins: " on the top row, or -1.
int CoinsShown(const ScreenModel& screen) {
  const std::string top = screen.Row(0);
  const auto at = top.find("Coins: ");
  // 7 is the length of "Coins: ". atoi stops at the first character that is not a digit, so text
  // after the number does no harm.
  return at == std::string::npos ? -1 : std::atoi(top.c_str() + at + 7);
}

// The game in a pseudo-terminal, from a fresh data folder, with its play log. The show's
// sound is off in the settings, so no item waits for its lines to be said.
class TerminalPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no game starts without this
    // setting stored.
    ASSERT_EQ(RunQuillop({"prefs", "set", "_MUTED_", "1", "--data-dir", data.Path().string()}).exitCode, 0);
  }
  std::vector<std::string> Args(std::vector<std::string> extra) const {
    std::vector<std::string> args = {"play", "--tui", "--seed", "11", "--data-dir", data.Path().string(),
                                     "--log", log.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  }
  // Asks a second process, which knows only what is in the data folder, so call it after the game
  // has exited. The exit code is checked with EXPECT because ASSERT needs a function returning
  // void.
  int StoredCoins() const {
    const auto run = RunQuillop({"prefs", "get", "_CURRENCY_", "--data-dir", data.Path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return nlohmann::json::parse(run.out)["value"].get<int>();
  }
  // The terminal was given back: modes as before and the screen the shell had.
  static void ExpectRestored(const PtySession& session) {
    EXPECT_TRUE(session.ModesRestored());
    const std::string& out = session.Output();
    // Starts from the last switch to the alternate screen, so a leave or show-cursor sequence
    // written before it does not count as giving the terminal back.
    const auto entered = out.rfind("\x1b[?1049h");
    ASSERT_NE(entered, std::string::npos) << "ncurses took the alternate screen";
    EXPECT_NE(out.find("\x1b[?1049l", entered), std::string::npos) << "and gave it back";
    EXPECT_NE(out.find("\x1b[?25h", entered), std::string::npos) << "with the cursor shown";
  }

  // Must stay declared before log: members are initialized in declaration order, and log is built
  // from data.Path().
  TempDir data;
  std::filesystem::path log = data.Path() / "play.jsonl";
};

TEST_F(TerminalPlay, ALevelPlayedWithKeysShowsTheShowTheWinAndTheCoinsClaimed) {
  PtySession game(QUILLOP_EXE, Args({}));
  ASSERT_TRUE(game.WaitForText("[Enter] Start the show", kTimeout)) << game.Screen().Text();
  EXPECT_TRUE(game.Screen().Contains("Level 1")) << game.Screen().Text();
  EXPECT_EQ(CoinsShown(game.Screen()), 0) << game.Screen().Text();
  EXPECT_EQ(game.Screen().Row(23), "1/2 answer  Enter start/claim  P pause  M mute  Esc quit");
  game.Send("m");
  ASSERT_TRUE(game.WaitForText("Level 1  (muted)", kTimeout)) << game.Screen().Text();
  game.Send("M");
  ASSERT_TRUE(game.WaitFor([](const ScreenModel& s) { return !s.Contains("(muted)"); }, kTimeout)) << game.Screen().Text();
  // Arrows in both of xterm's cursor-key modes: read as arrows (a drag), never as Esc.
  game.Send("\x1bOD\x1bOC\x1b[D\x1b[C");
  // The condition is never true, so this just gives the game half a second to act on the keys. An
  // Esc at the start window would have ended it, and the Wait below would not return -1.
  EXPECT_FALSE(game.WaitFor([](const ScreenModel&) { return false; }, 0.5));
  EXPECT_EQ(game.Wait(0.1), -1) << "still running";
  game.Send("\r");

  // Each item: the question from the log is on screen; the key for the right answer (the
  // first response in the file) is pressed.
  std::size_t items = 0;
  while (true) {
    // Either another question is up or the show is over. Waiting for both at once lets the loop
    // end without knowing the number of items beforehand.
    ASSERT_TRUE(game.WaitFor([](const ScreenModel& s) { return s.Contains("[2] ") || s.Contains("Standing ovation!"); },
                             kTimeout))
        << game.Screen().Text();
    if (game.Screen().Contains("Standing ovation!")) break;
    const auto dealt = Events(log, "item");
    // One more item dealt than answered: the log and the screen are at the same question, so
    // dealt.back() is the one shown.
    ASSERT_EQ(dealt.size(), items + 1) << game.Screen().Text();
    const nlohmann::json& item = dealt.back();
    const std::string ask = item["ask"];
    EXPECT_TRUE(game.Screen().Contains(ask.substr(0, 40))) << ask << "\n" << game.Screen().Text();
    EXPECT_TRUE(game.Screen().Contains(item["kind"] == "HECKLE" ? "Heckler:" : "Comedian:")) << game.Screen().Text();
    const std::string right = item["responses"][0];
    // buttons[0] is the index of the response on the first button. The right response has index 0,
    // so buttons of [1, 0] put it second and the key is "2".
    const std::string key = item["buttons"][0] == 0 ? "1" : "2";
    EXPECT_TRUE(game.Screen().Contains("[" + key + "] " + right.substr(0, 40))) << game.Screen().Text();
    game.Send(key);
    ++items;
    // The old buttons must go first, or the next turn would match the question just answered and
    // find no new item in the log.
    ASSERT_TRUE(game.WaitFor([](const ScreenModel& s) { return !s.Contains("[2] "); }, kTimeout)) << game.Screen().Text();
  }
  EXPECT_EQ(items, 4u) << "the first level's recipe has four items";
  const auto picks = Events(log, "pick");
  ASSERT_EQ(picks.size(), 4u);
  for (const auto& pick : picks) EXPECT_TRUE(pick["right"]) << pick;

  ASSERT_TRUE(game.WaitForText("3/3 stars", kTimeout)) << game.Screen().Text();
  ASSERT_TRUE(game.WaitForText("[Enter] Claim 150", kTimeout)) << game.Screen().Text();
  game.Send("\r");
  // The count was 0 at the start, so a number above 0 means the claim arrived. A missing label
  // gives -1 and keeps the wait going.
  ASSERT_TRUE(game.WaitFor([](const ScreenModel& s) { return CoinsShown(s) > 0; }, kTimeout)) << game.Screen().Text();
  const int shown = CoinsShown(game.Screen());
  const auto claims = Events(log, "claim");
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0]["bank"], shown);

  game.Send("\x1b");
  ASSERT_EQ(game.Wait(kTimeout), 0) << game.Screen().Text();
  ExpectRestored(game);
  EXPECT_EQ(StoredCoins(), shown) << "the coins on screen are the coins kept";
}

TEST_F(TerminalPlay, TheBotPlaysAtNormalSpeedAndStopsAfterItsLevels) {
  PtySession game(QUILLOP_EXE, Args({"--bot", "wrong", "--levels", "1"}));
  ASSERT_TRUE(game.WaitForText("[2] ", kTimeout)) << game.Screen().Text();
  // Allows more than kTimeout because a whole level is played at normal speed.
  ASSERT_TRUE(game.WaitForText("Tough crowd", 60)) << game.Screen().Text();
  EXPECT_TRUE(game.Screen().Contains("1/3 stars")) << game.Screen().Text();
  ASSERT_EQ(game.Wait(kTimeout), 0) << game.Screen().Text();
  ExpectRestored(game);
  const auto states = Events(log, "state");
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back()["state"], "WIN");
  // Normal speed: the show took its real time (four items, each read and answered).
  EXPECT_GT(states.back()["t"].get<double>(), 4 * 0.5);
}

TEST_F(TerminalPlay, ASignalEndsTheRunAndGivesTheTerminalBack) {
  for (const int signal : {SIGINT, SIGTERM}) {
    PtySession game(QUILLOP_EXE, Args({}));
    ASSERT_TRUE(game.WaitForText("[Enter] Start the show", kTimeout)) << game.Screen().Text();
    game.Signal(signal);
    // The usual shell convention for a run ended by a signal: SIGINT is 2 and gives 130, SIGTERM
    // is 15 and gives 143.
    EXPECT_EQ(game.Wait(kTimeout), 128 + signal);
    ExpectRestored(game);
  }
}

TEST_F(TerminalPlay, AResizedTerminalIsDrawnAgainAtItsNewSize) {
  PtySession game(QUILLOP_EXE, Args({}));
  ASSERT_TRUE(game.WaitForText("[Enter] Start the show", kTimeout)) << game.Screen().Text();
  game.Resize(30, 100);
  // Rows count from 0, so the key help on row 29 is on the last of the 30 rows.
  ASSERT_TRUE(game.WaitFor([](const ScreenModel& s) { return s.FindRow("Esc quit") == 29; }, kTimeout))
      << game.Screen().Text();
  EXPECT_TRUE(game.Screen().Contains("[Enter] Start the show")) << game.Screen().Text();
  EXPECT_EQ(game.Screen().Row(0).size(), 100u) << "the coins sit at the new right edge: " << game.Screen().Row(0);
  game.Send("\x1b");
  EXPECT_EQ(game.Wait(kTimeout), 0);
}

TEST_F(TerminalPlay, AnErrorAfterTheTerminalIsTakenStillGivesItBackAndIsShown) {
  PtySession game(QUILLOP_EXE, Args({"--scene", "no-such-scene"}));
  EXPECT_EQ(game.Wait(kTimeout), 2);
  ExpectRestored(game);
  const std::string& out = game.Output();
  // Searches only after the last switch back to the normal screen, since text printed on the
  // alternate screen vanishes with it. Without such a switch rfind gives npos, the search finds
  // nothing and the check fails.
  const auto message = out.find("no-such-scene", out.rfind("\x1b[?1049l"));
  EXPECT_NE(message, std::string::npos) << "the error is printed on the restored screen: " << out;
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> args;
  int exitCode;
  const char* message;
  // GoogleTest finds this overload and prints the case's name instead of its raw bytes.
  friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TerminalRefusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(TerminalRefusal, FailsWithAClearMessage) {
  TempDir data;
  std::vector<std::string> args = {"play", "--tui", "--data-dir", data.Path().string()};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  // All cases run the same way, without a pseudo-terminal. The option cases still report their own
  // error, so options are checked before the terminal is.
  const auto run = RunQuillop(args);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err;
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TerminalRefusal,
    ::testing::Values(RefusalCase{"no_terminal", {}, 1, "--tui needs a terminal"},
                      RefusalCase{"log_on_the_screen", {"--log", "-"}, 2, "give --log a file"},
                      RefusalCase{"bad_bot", {"--bot", "RX"}, 2, "--bot takes right, wrong, random"}),
    [](const auto& info) { return std::string(info.param.name); });

// A narrow terminal shows each answer whole, wrapped; one too small asks for more room, and
// the show comes back when it is made larger.
TEST_F(TerminalPlay, ANarrowTerminalWrapsTheAnswersAndATinyOneAsksForMoreRoom) {
  PtySession game(QUILLOP_EXE, Args({}), 16, 34);
  ASSERT_TRUE(game.WaitForText("[Enter] Start", kTimeout)) << game.Screen().Text();
  game.Send("\r");
  ASSERT_TRUE(game.WaitForText("[2] ", kTimeout)) << game.Screen().Text();
  const auto item = Events(log, "item").at(0);
  for (const auto& response : item["responses"]) {
    // The last words of each answer are on screen: nothing is cut.
    const std::string text = response;
    // The search starts one before the last character, so a trailing space is not taken for the
    // break. "Take a bow." has its last space at 6 and gives "bow."; a single word gives npos + 1
    // = 0, the whole text.
    const std::string tail = text.substr(text.rfind(' ', text.size() - 2) + 1);
    EXPECT_TRUE(game.Screen().Contains(tail)) << tail << "\n" << game.Screen().Text();
  }
  game.Resize(9, 34);
  ASSERT_TRUE(game.WaitForText("Please make the terminal larger", kTimeout)) << game.Screen().Text();
  EXPECT_FALSE(game.Screen().Contains("[1] ")) << game.Screen().Text();
  game.Resize(24, 80);
  ASSERT_TRUE(game.WaitForText("[1] ", kTimeout)) << game.Screen().Text();
  game.Send("\x1b");
  ASSERT_TRUE(game.WaitForText("Paused.", kTimeout)) << "the first Esc pauses the show:\n" << game.Screen().Text();
  EXPECT_FALSE(game.Screen().Contains("[1] ")) << game.Screen().Text();
  // During the show it takes two Escs to quit, while at the start window one is enough.
  game.Send("\x1b");
  EXPECT_EQ(game.Wait(kTimeout), 0) << game.Screen().Text();
}

}  // namespace
