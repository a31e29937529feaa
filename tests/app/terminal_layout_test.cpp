#include <gtest/gtest.h>

#include <algorithm>

#include "app/terminal/show_layout.h"
#include "app/terminal/show_snapshot.h"
#include "support/allocation_counter.h"

namespace {

using platform::TextGrid;
using quillop::app::LayOutShow;
using quillop::app::ShowSnapshot;

std::string Screen(const TextGrid& grid) {
  std::string out;
  for (int row = 0; row < grid.Rows(); ++row) out += grid.RowText(row) + '\n';
  return out;
}

ShowSnapshot Playing() {
  ShowSnapshot show;
  show.level = "Level 3";
  show.coins = "250";
  show.hasMeter = true;
  show.starMarks = {0.5f, 0.75f, 0.99f};
  show.speaker = "Comedian";
  show.line = "I tried to organise a hide and seek tournament, but good players are hard to find.";
  show.answersOpen = true;
  show.answer1 = "They were all hiding";
  show.answer2 = "Nobody came";
  return show;
}

TEST(ShowLayout, ReadyScreen) {
  ShowSnapshot show;
  show.level = "Level 1";
  show.coins = "0";
  show.windowTexts = {"Quillop"};
  show.hasControl = true;
  show.control = "Start the show";
  TextGrid grid(12, 40);
  LayOutShow(show, grid);
  EXPECT_EQ(Screen(grid), "Level 1                         Coins: 0\n"
                          "\n\n"
                          "Quillop\n"
                          "[Enter] Start the show\n"
                          "\n\n\n\n\n\n"
                          "1/2 answer  Enter start/claim  M mute  E\n");
}

}  // namespace
