#include "game/jokes/joke_service.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "game/jokes/joke_recipe.h"
#include "platform/core/errors.h"
#include "support/test_engine.h"
#include "platform/data/asset_database.h"
#include "platform/store/key_value_store.h"

namespace Zorvik::Quillop {
namespace {

class JokeServiceTest : public ::testing::Test {
 protected:
  void Punchlines(const std::string& text) { engine.Assets().Write("Resources/Jokes/punchline.txt", text); }
  void Heckles(const std::string& text) { engine.Assets().Write("Resources/Jokes/heckler.txt", text); }
  testing_support::TestEngine engine;
};

TEST_F(JokeServiceTest, DealsInFileOrderCyclicallyFromAFreshInstall) {
  Punchlines("ask\tright\twrong\nA0\tR0\tW0\nA1\tR1\tW1\nA2\tR2\tW2");
  JokesService jokes;
  jokes.Load();
  std::string asks;
  for (int i = 0; i < 5; ++i) asks += jokes.Next().Ask;
  EXPECT_EQ(asks, "A0A1A2A0A1");
  jokes.Commit();
  EXPECT_EQ(engine.Store().GetInt(JokesService::JOKE_CURSOR, 99), 1);
}

TEST_F(JokeServiceTest, CommitBeforeAnyNextStoresMinusOne) {
  Punchlines("h\nA\tR\tW");
  JokesService jokes;
  jokes.Load();
  jokes.Commit();
  EXPECT_EQ(engine.Store().GetInt(JokesService::JOKE_CURSOR, 99), -1);
  EXPECT_THROW(jokes.Current(), std::out_of_range) << "the cursor -1 is outside";
}

TEST_F(JokeServiceTest, ColumnsBecomeRecordsWithTrimmedAnswersAndTheAskAsItIs) {
  Punchlines("h\n  Why so?  \t  Because.  \t No. \textra\tmore\r");
  Heckles("h\tx\nBoo!\t Right one \tWrong one\t Hiss \tA\tB \r");
  JokesService jokes;
  HecklesService heckles;
  jokes.Load();
  heckles.Load();
  EXPECT_EQ(jokes.Next(), Joke("  Why so?  ", 0, {"Because.", "No."}));
  EXPECT_EQ(heckles.Count(), 2u);
  EXPECT_EQ(heckles.Next(), Joke("Boo!", 0, {"Right one", "Wrong one"}));
  EXPECT_EQ(heckles.Next(), Joke(" Hiss ", 0, {"A", "B"}));
}

TEST_F(JokeServiceTest, ResumesAfterTheStoredCursorAndWrapsOutOfRangeOnes) {
  Punchlines("h\nA0\tR\tW\nA1\tR\tW\nA2\tR\tW");
  // Table: stored cursor -> the first record dealt. Huge and negative cursors (written by
  // hand or by an older build) land on a record instead of overflowing or going negative.
  const std::pair<int, std::string> cases[] = {{-1, "A0"}, {0, "A1"}, {2, "A0"}, {7, "A2"},
                                               {INT_MAX, "A2"}, {-5, "A2"}, {INT_MIN + 1, "A0"}};
  for (const auto& [stored, expected] : cases) {
    engine.Store().SetInt(JokesService::JOKE_CURSOR, stored);
    JokesService jokes;
    jokes.Load();
    EXPECT_EQ(jokes.Next().Ask, expected) << "stored " << stored;
  }
}

TEST_F(JokeServiceTest, ALineWithTooFewColumnsStopsTheLoadAndNamesFileAndLine) {
  Punchlines("h\nA0\tR\tW\nA1\tR\tW\n");  // ends with a line break
  JokesService jokes;
  try {
    jokes.Load();
    FAIL() << "loaded a file ending with a line break";
  } catch (const platform::DataError& e) {
    EXPECT_STREQ(e.what(),
                 "Resources/Jokes/punchline.txt: line 4: needs 3 tab-separated columns, has 1 "
                 "(the file must not end with a line break)");
  }
  EXPECT_EQ(jokes.Count(), 2u) << "the records before the bad line stay";
  jokes.Load();  // counts as loaded: no second try
  EXPECT_EQ(jokes.Next().Ask, "A0");

  Heckles("h\nT\tR\tW\tT2\tR2");
  HecklesService heckles;
  try {
    heckles.Load();
    FAIL();
  } catch (const platform::DataError& e) {
    EXPECT_STREQ(e.what(), "Resources/Jokes/heckler.txt: line 2: needs 6 tab-separated columns, has 5");
  }
}

// Unicode white space around an answer goes too (a no-break space, an ideographic space,
// a line separator); inside an answer and around the ask it stays.
TEST_F(JokeServiceTest, AnswersLoseUnicodeWhiteSpaceAtBothEnds) {
  Punchlines("h\n\u00A0Ask\u3000\t\u00A0Yes\u00A0sir\u3000\t\u2028\u2003No\u205F\r");
  JokesService jokes;
  jokes.Load();
  EXPECT_EQ(jokes.Next(), Joke("\u00A0Ask\u3000", 0, {"Yes\u00A0sir", "No"}));
}

// Table: a file the catalogue cannot deal from -> the error, naming the file and the line.
TEST_F(JokeServiceTest, TextThatIsNotUtf8OrHoldsNoRecordIsBadData) {
  const std::pair<std::string, std::string> cases[] = {
      {"h\nA\tR\tW\nA\xff\tR\tW", "line 3: not valid UTF-8 (at byte 2 of the line)"},
      {"h\xc3\nA\tR\tW", "line 1: not valid UTF-8 (at byte 2 of the line)"},
      {"h\nA\tR\t\xc0\xafW", "line 2: not valid UTF-8 (at byte 5 of the line)"},       // overlong '/'
      {"h\nA\tR\t\xed\xa0\x80", "line 2: not valid UTF-8 (at byte 5 of the line)"},   // a surrogate
      {"h\nA\tR\tW\xf4\x90\x80\x80", "line 2: not valid UTF-8 (at byte 6 of the line)"},  // above U+10FFFF
      {"h\nA\tR\tW\xe2\x82", "line 2: not valid UTF-8 (at byte 6 of the line)"},     // cut short
      {"header only", "holds no record after its header line"},
  };
  for (const auto& [text, expected] : cases) {
    Punchlines(text);
    JokesService jokes;
    try {
      jokes.Load();
      ADD_FAILURE() << "loaded " << expected;
    } catch (const platform::DataError& e) {
      EXPECT_EQ(std::string(e.what()), "Resources/Jokes/punchline.txt: " + expected);
    }
    EXPECT_EQ(jokes.Count(), 0u) << expected;
  }
}

TEST_F(JokeServiceTest, AMissingFileFailsAndStaysUnloadedUntilItIsThere) {
  JokesService jokes;
  EXPECT_THROW(jokes.Load(), platform::DataError);
  EXPECT_FALSE(jokes.IsLoaded());
  EXPECT_THROW(jokes.Next(), std::out_of_range);
  Punchlines("h\nA\tR\tW");
  jokes.Load();
  EXPECT_EQ(jokes.Next().Ask, "A");
}

TEST_F(JokeServiceTest, RandomDrawsFromTheWholeCatalogueWithoutMovingTheCursor) {
  Punchlines("h\nA0\tR\tW\nA1\tR\tW\nA2\tR\tW");
  JokesService jokes;
  jokes.Load();
  jokes.Next();
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) seen.insert(jokes.Random().Ask);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(jokes.Current().Ask, "A0");
}

TEST(JokeSetData, StopsAfterTheLastJoke) {
  JokeSetData set({Joke("a", 0, {}), Joke("b", 0, {})});
  EXPECT_EQ(set.Next().Ask, "a");
  EXPECT_EQ(set.Next().Ask, "b");
  EXPECT_EQ(set.Next(), Joke{});
  EXPECT_EQ(set.Next(), Joke{});
  EXPECT_EQ(set.Current(), 2);
}

}  // namespace
}  // namespace Zorvik::Quillop
