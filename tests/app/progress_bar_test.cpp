/*
 * Checks the characters a progress bar writes to a stream: a carriage return before each redraw,
 * and a single newline that is written when a used bar is destroyed.
 */
#include "app/progress_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using quillop::app::ProgressBar;

std::size_t Count(const std::string& s, char c) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), c)); }

TEST(ProgressBar, RedrawsInPlaceOnlyWhenTheWholePercentChangesAndEndsItsLine) {
  std::ostringstream out;
  {
    ProgressBar bar(out, 1000);
    // Counts 1 to 9 are still 0 percent, 10 to 19 are 1 percent, and so on up to 1000, so a
    // thousand calls give 101 redraws.
    for (int done = 1; done <= 1000; ++done) bar.Show(done);
    EXPECT_EQ(Count(out.str(), '\r'), 101u) << "one redraw a percent (0 to 100), not one a level";
    EXPECT_TRUE(out.str().ends_with("\r[########################################] 1000/1000 levels"));
  }
  EXPECT_TRUE(out.str().ends_with(" levels\n"));
  EXPECT_EQ(Count(out.str(), '\n'), 1u);
}

TEST(ProgressBar, CountsOutsideTheRangeDrawAsItsEnds) {
  std::ostringstream out;
  ProgressBar bar(out, 4);
  bar.Show(-3);
  EXPECT_EQ(out.str(), "\r[                                        ] 0/4 levels");
  bar.Show(9);
  EXPECT_TRUE(out.str().ends_with("] 4/4 levels"));
}

TEST(ProgressBar, NothingShownLeavesTheStreamUntouched) {
  std::ostringstream out;
  { ProgressBar bar(out, 10); }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
