/*
 * Checks what happens to a caller's input before it is spoken: how text is split into pieces, how
 * rate, pitch and volume are brought into range, and how a voice is looked up. The functions under
 * test are called directly, without a backend or clock, and mostly fed from tables of input and
 * expected result. Splitting must lose nothing, so joining the pieces gives back the text, spaces
 * included.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tts/speech_parameters.h"
#include "platform/tts/standard_voices.h"
#include "platform/tts/text_pieces.h"

namespace {

using platform::SpeechParameters;

struct PieceCase {
  std::string text;
  std::vector<std::string> pieces;
};

class TextPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(TextPieces, SplitAtSentenceAndClauseMarksAndCoverTheText) {
  const PieceCase& c = GetParam();
  const std::vector<std::string_view> pieces = platform::SplitIntoPieces(c.text);
  // The pieces are views, so they are copied into strings to compare; the parameter behind c keeps
  // the text alive meanwhile.
  EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), c.pieces);
  std::string joined;
  for (std::string_view piece : pieces) joined += piece;
  EXPECT_EQ(joined, c.text) << "the pieces cover the text, in order";
}

// Two rules meet in these cases. Marks end a piece, but not inside 1,000 or 3.5, nor after "Mr."
// or before a lowercase word as in "Wait... what?". Separately, a first piece of seven words is
// cut to four while one of six stays whole. That is why "Mr. Smith met Dr." ends where it does:
// its sentence has nine words. Marks without a word of their own join a neighbouring piece, and
// blank text stays one piece while empty text gives none.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPieces,
    ::testing::Values(
        PieceCase{"", {}}, PieceCase{"No marks at all", {"No marks at all"}},
        PieceCase{"Why? Because, frankly; it works: see.",
                  {"Why?", " Because,", " frankly;", " it works:", " see."}},
        PieceCase{"Stop!\" he said. \"Now.\" Then (quietly.) More",
                  {"Stop!\"", " he said.", " \"Now.\"", " Then (quietly.)", " More"}},
        PieceCase{"Mr. Smith met Dr. Jones at 5 p.m. today. 42 came.",
                  {"Mr. Smith met Dr.", " Jones at 5 p.m. today.", " 42 came."}},
        PieceCase{"One two three four five six seven, eight",
                  {"One two three four", " five six seven,", " eight"}},
        PieceCase{"One two three four five six, seven", {"One two three four five six,", " seven"}},
        PieceCase{"It cost 1,000 or 3.5 dollars, ok", {"It cost 1,000 or 3.5 dollars,", " ok"}},
        PieceCase{"Wait... what? Wait... What?", {"Wait... what?", " Wait...", " What?"}},
        PieceCase{"Oh , well", {"Oh ,", " well"}},
        PieceCase{"?! Hello, world", {"?! Hello,", " world"}},
        PieceCase{"Well, -- , then", {"Well, -- ,", " then"}}, PieceCase{"Hi.  \n", {"Hi.  \n"}},
        PieceCase{"  ", {"  "}}));

// The cut's first number is the longest first piece left whole, the second the words kept when it
// is longer. With {3, 2}, four words become "One two" plus the rest, while three stay together.
// After "Hello." the four-word piece is not the first, so it is left alone.
TEST(TextPieces, AShorterFirstPieceCutTakesOnlyALongerFirstPiece) {
  const struct {
    const char* text;
    platform::FirstPieceCut cut;
    std::vector<std::string> pieces;
  } cases[] = {
      {"One two three four, five", {3, 2}, {"One two", " three four,", " five"}},
      {"One two three, four", {3, 2}, {"One two three,", " four"}},
      {"One two three four", {0, 1}, {"One", " two three four"}},
      {"Hello. One two three four", {3, 2}, {"Hello.", " One two three four"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<std::string_view> pieces = platform::SplitIntoPieces(c.text, c.cut);
    EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), c.pieces);
  }
}

TEST(SpeechParameters, ClampIntoTheirRangesAndRefuseNaN) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float rate, pitch, volume;
    SpeechParameters expected;
  };
  // The ranges are 0.25 to 4 for rate, 0.5 to 2 for pitch and 0 to 1 for volume. Infinities are
  // clamped like other large values.
  const Case cases[] = {
      {1, 1, 1, {1, 1, 1}},
      {0.3f, 1.7f, 0.4f, {0.3f, 1.7f, 0.4f}},
      {0, 0, -1, {0.25f, 0.5f, 0}},
      {100, 100, 100, {4, 2, 1}},
      {-inf, inf, inf, {0.25f, 2, 1}},
  };
  for (const Case& c : cases) {
    const SpeechParameters p = SpeechParameters::Clamped(c.rate, c.pitch, c.volume);
    EXPECT_FLOAT_EQ(p.rate, c.expected.rate) << c.rate;
    EXPECT_FLOAT_EQ(p.pitch, c.expected.pitch) << c.pitch;
    EXPECT_FLOAT_EQ(p.volume, c.expected.volume) << c.volume;
  }
  // NaN has no nearest end, and comparisons with it are false, so it is refused in each of the
  // three places.
  const float nan = std::nanf("");
  EXPECT_THROW(SpeechParameters::Clamped(nan, 1, 1), std::invalid_argument);
  EXPECT_THROW(SpeechParameters::Clamped(1, nan, 1), std::invalid_argument);
  EXPECT_THROW(SpeechParameters::Clamped(1, 1, nan), std::invalid_argument);

  EXPECT_FALSE(platform::IsSpeakable(""));
  EXPECT_FALSE(platform::IsSpeakable(" \t\r\n"));
  EXPECT_TRUE(platform::IsSpeakable(" . "));
}

TEST(Voices, AreFoundByExactCultureAndGender) {
  const std::vector<platform::Voice> voices = platform::StandardVoices();
  ASSERT_EQ(voices.size(), 4u);
  EXPECT_EQ(platform::FindVoice(voices, "en", platform::Gender::Female)->name, "slt");
  EXPECT_EQ(platform::FindVoice(voices, "en", platform::Gender::Male)->name, "kal");
  // Leaving the gender out accepts either and takes the first match; passing Unspecified, as
  // below, asks for exactly that gender and finds none.
  EXPECT_EQ(platform::FindVoice(voices, "en")->name, "slt");
  EXPECT_EQ(platform::FindVoice(voices, "en", platform::Gender::Unspecified), nullptr);
  EXPECT_EQ(platform::FindVoice(voices, "EN"), nullptr);
  EXPECT_EQ(platform::FindVoice(voices, "en-US"), nullptr);
  EXPECT_EQ(platform::FindVoice({}, "en"), nullptr);
  // The index is found by name alone: the empty culture and wrong gender do not matter, but the
  // capital in "Slt" below does.
  EXPECT_EQ(platform::IndexOfVoice(voices, {"rms", "", platform::Gender::Female}), 3u);
  EXPECT_THROW(platform::IndexOfVoice(voices, {"Slt", "en", platform::Gender::Female}),
               std::invalid_argument);
}

}  // namespace
