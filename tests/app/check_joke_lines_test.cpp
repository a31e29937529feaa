/*
 * Checks the rules for joke texts: what the voice cannot speak is an error, and what repeats is
 * only a warning. Most cases take text through ReadJokeFile and then CheckJokeLines in the same
 * process, so the messages must name lines of the file as it was written. A line holds one record
 * of set-up, right and wrong answer, or two such records for heckles. The last case runs
 * check-assets to see how warnings and errors reach its output and exit code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/check_joke_lines.h"
#include "game/jokes/joke_file.h"
#include "platform/core/errors.h"
#include "support/run_process.h"
#include "support/temp_dir.h"

namespace {

using testing_support::RunQuillop;
using testing_support::TempDir;

// Used both to write the files and to build the expected messages, so the two cannot drift apart.
constexpr const char* kPunchlines = "Resources/Jokes/punchline.txt";
constexpr const char* kHeckles = "Resources/Jokes/heckler.txt";

// What one check produced; an empty error means that the check did not throw.
struct Checked {
  std::string warnings;
  std::string error;
};

// Reads a file's text as the game does and checks what it read.
Checked Check(const std::string& text, int recordsPerLine) {
  // One record a line means punchlines, and two mean heckles.
  const std::string file = recordsPerLine == 1 ? kPunchlines : kHeckles;
  std::vector<Zorvik::Quillop::Joke> records;
  // Outside the try block, so text that cannot even be read as records fails the test instead of
  // passing for an error of the check.
  Zorvik::Quillop::ReadJokeFile(text, recordsPerLine, file, records);
  std::ostringstream warnings;
  Checked checked;
  try {
    quillop::app::CheckJokeLines(records, recordsPerLine, file, warnings);
  } catch (const platform::DataError& e) {
    checked.error = e.what();
  }
  // Read after the catch, so warnings written before an error are kept too.
  checked.warnings = warnings.str();
  return checked;
}

// Carriage returns end the lines as a file saved on another system would.
TEST(CheckJokeLines, PlainWordsAndEveryPunctuationTheVoiceReadsPass) {
  // The first line is the header and is not checked as a joke. The middle record also has spaces
  // around its answers, which must not count as a fault.
  const auto checked = Check("setup\tpunchline\twrong\r\n"
                             "I tried yoga: it was hard; my knees said no.\t Well - I'm bendy now! \tAm I? Yes.\r\n"
                             "A second set-up.\tA second answer.\tA third answer.",
                             1);
  EXPECT_EQ(checked.error, "");
  EXPECT_EQ(checked.warnings, "");
}

struct Unspeakable {
  const char* name;
  const char* line;  // set-up, right and wrong answer
  const char* fault;
};

// Each case holds one faulty text, so the message has no count of further ones.
class UnspeakableText : public ::testing::TestWithParam<Unspeakable> {};

TEST_P(UnspeakableText, FailsTheFileNamingTheLineTheTextAndTheCharacter) {
  const Unspeakable u = GetParam();
  const auto checked = Check(std::string("h\nA fine set-up.\tA fine answer.\tA flat answer.\n") + u.line, 1);
  // Compares the whole message, including the list of characters that are allowed.
  EXPECT_EQ(checked.error, std::string(kPunchlines) + ": line 3: " + u.fault +
                               ": the voice reads words, so write numbers as words and use no symbols but . , ! ? ' - ; :");
}

// Characters outside ASCII are named by their first byte: the curly apostrophe is E2 80 99 in
// UTF-8, so 0xE2 is reported. An answer of two spaces counts as empty, just as a set-up with no
// characters does.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnspeakableText,
    ::testing::Values(
        Unspeakable{"Digit", "My screen time went up 40 percent.\tRight.\tWrong.", "the set-up has '4'"},
        Unspeakable{"Ampersand", "Salt and pepper.\tSalt & vinegar.\tWrong.", "the right answer has '&'"},
        Unspeakable{"Percent", "Set-up.\tRight.\tA hundred %.", "the wrong answer has '%'"},
        Unspeakable{"Dollar", "Set-up.\tIt cost $ten.\tWrong.", "the right answer has '$'"},
        Unspeakable{"Hash", "Set-up.\tRight.\tWe are #blessed.", "the wrong answer has '#'"},
        Unspeakable{"Slash", "Set-up.\tRight.\tIt was on and/or off.", "the wrong answer has '/'"},
        Unspeakable{"QuoteWithinTheLine", "He said \"hello\" to me.\tRight.\tWrong.", "the set-up has '\"'"},
        Unspeakable{"Bracket", "Set-up (sort of).\tRight.\tWrong.", "the set-up has '('"},
        Unspeakable{"CurlyApostrophe", "Set-up.\tI\xe2\x80\x99m fine.\tWrong.", "the right answer has the byte 0xE2"},
        Unspeakable{"Emoji", "Set-up.\tRight.\tWrong \xf0\x9f\x98\x82", "the wrong answer has the byte 0xF0"},
        Unspeakable{"EmptyAnswer", "Set-up.\t  \tWrong.", "the right answer is empty"},
        Unspeakable{"EmptySetUp", "\tRight.\tWrong.", "the set-up is empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CheckJokeLines, TheErrorNamesTheFirstUnspeakableLineAndCountsTheRest) {
  const auto checked = Check("h\nFine.\tFine answer.\tFlat answer.\n"
                             "Second.\tRight.\tNumber 2.\n"
                             "Third 3.\tRight 3.\tWrong three.",
                             1);
  // Cuts off the advice at the end, which the cases above already compare in full.
  EXPECT_EQ(checked.error.substr(0, checked.error.find(": the voice")),
            std::string(kPunchlines) + ": line 3: the wrong answer has '2' (and 2 more texts)");
}

TEST(CheckJokeLines, AnUnspeakableHeckleIsPlacedOnItsLineAndInItsHalf) {
  // Six fields make two heckles, so the sixth is the wrong answer of the second one.
  const auto checked = Check("h\nBoo!\tThanks.\tNo.\tOh no!\tOh yes.\tOh, 2.", 2);
  EXPECT_EQ(checked.error.substr(0, checked.error.find(": the voice")),
            std::string(kHeckles) + ": line 2, second heckle: the wrong answer has '2'");
}

// Repeats still play, so they warn and the file stays good; texts that differ only in case,
// spacing and punctuation are repeats.
TEST(CheckJokeLines, ARepeatedSetUpAndARepeatedAnswerWarnWithBothLines) {
  const auto checked = Check("h\n"
                             "My cat stares at me.\tShe wants my chair.\tShe is hungry.\n"
                             "I took up yoga.\tNow I bend.\tI am very stretchy.\n"
                             "my cat  stares at me!\tShe pays no rent.\tShe is a cat.\n"
                             "I cook every night.\tShe is hungry!\tThe pan is sad.\n"
                             "I went to the gym.\tNow I bend\tNow I bend.",
                             1);
  EXPECT_EQ(checked.error, "");
  EXPECT_EQ(checked.warnings,
            std::string("warning: ") + kPunchlines + ": line 4: the set-up repeats one on line 2\n" +
                "warning: " + kPunchlines + ": line 5: the right answer repeats one on line 2\n" +
                "warning: " + kPunchlines + ": line 6: the right answer repeats one on line 3\n" +
                "warning: " + kPunchlines + ": line 6: the wrong answer repeats one on line 3\n");
}

TEST(CheckJokeLines, HecklesRepeatAcrossTheTwoHalvesOfALine) {
  const auto checked = Check("h\n"
                             "Boring!\tThank you.\tYou are boring.\tboring\tI try.\tYou are boring!\n"
                             "Go home!\tI am home.\tNo.\tSit down!\tNo chairs.\tThank you!",
                             2);
  EXPECT_EQ(checked.error, "");
  EXPECT_EQ(checked.warnings,
            std::string("warning: ") + kHeckles + ": line 2, second heckle: the taunt repeats one on line 2, first heckle\n" +
                "warning: " + kHeckles + ": line 2, second heckle: the wrong answer repeats one on line 2, first heckle\n" +
                "warning: " + kHeckles + ": line 3, second heckle: the wrong answer repeats one on line 2, first heckle\n");
}

// Through the executable: a repeat is a warning line and the check still passes; a symbol
// fails it with exit code two, one line for the broken file, the warnings beside it.
TEST(CheckJokeLines, CheckAssetsWarnsAboutRepeatsAndFailsOnUnspeakableText) {
  TempDir assets;
  // This scene and the two joke files are enough for a folder to pass, so the report below comes
  // from the joke texts alone.
  assets.Write("scenes/stage.json", R"({"name": "stage"})");
  // The second joke repeats both the set-up and the wrong answer of the first, which gives two
  // warnings.
  assets.Write(kPunchlines, "h\nMy dog barks.\tAt the post.\tAt the moon.\nMy dog barks!\tAt his bowl.\tAt the moon.");
  assets.Write(kHeckles, "h\nBoo!\tHello, ghost.\tBoo to you.\tGet off!\tI am off.\tNo.");
  const auto warned = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(warned.exitCode, 0) << warned.err;
  EXPECT_NE(warned.out.find("all good"), std::string::npos) << warned.out;
  // Compared as a whole, so the good heckles must add nothing.
  EXPECT_EQ(warned.err, std::string("warning: ") + kPunchlines + ": line 3: the set-up repeats one on line 2\n" +
                            "warning: " + kPunchlines + ": line 3: the wrong answer repeats one on line 2\n");

  // Only the heckles change, so the two warnings about the punchlines must appear again.
  assets.Write(kHeckles, "h\nBoo!\tHello, ghost.\tBoo to you.\tGet off!\tI am off & away.\tNo.");
  const auto failed = RunQuillop({"check-assets", "--assets", assets.Path().string()});
  EXPECT_EQ(failed.exitCode, 2);
  EXPECT_NE(failed.err.find(std::string(kHeckles) + ": line 2, second heckle: the right answer has '&'"), std::string::npos)
      << failed.err;
  // Two warnings and one error line.
  EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 3) << failed.err;
  EXPECT_NE(failed.out.find("1 broken"), std::string::npos) << failed.out;
}

}  // namespace
