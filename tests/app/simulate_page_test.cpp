#include <gtest/gtest.h>

#include <unistd.h>

#include <map>

#include "support/png_reader.h"
#include "support/run_process.h"

namespace {

using testing_support::Hex;
using testing_support::RunProcess;
using testing_support::RunQuillop;
using testing_support::TempDir;

std::string FindChromium() {
  for (const char* candidate : {"/usr/bin/chromium", "/usr/bin/chromium-browser"}) {
    if (::access(candidate, X_OK) == 0) return candidate;
  }
  return "";
}

// The page as a person would open it: a headless Chromium draws it, and the charts' colours
// must be on the screenshot in the amounts a drawn chart has.
TEST(SimulatePage, TheReportOpensInABrowserAndItsChartsDraw) {
  const std::string chromium = FindChromium();
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed (scripts/install-deps installs it)";
  TempDir dir;
  const auto out = dir.Path() / "out";
  const auto run = RunQuillop({"simulate", "--players", "16", "--levels", "6", "--skill", "0.5", "--seed", "2",
                               "--workers", "4", "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto shot = dir.Path() / "shot.png";
  std::vector<std::string> args = {"--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                                   "--disable-component-update", "--disable-sync",
                                   "--user-data-dir=" + (dir.Path() / "profile").string(),
                                   "--screenshot=" + shot.string(), "--window-size=1200,1600",
                                   "file://" + (out / "report.html").string()};
  // Chromium's sandbox refuses to run as root.
  if (::geteuid() == 0) args.insert(args.begin(), "--no-sandbox");
  const auto browser = RunProcess(chromium, args);
  ASSERT_EQ(browser.exitCode, 0) << browser.err;
  const auto picture = testing_support::ReadPng(shot);
  ASSERT_EQ(picture.width, 1200);
  ASSERT_EQ(picture.height, 1600);
  std::map<std::string, int> counts;
  const std::map<std::string, testing_support::Rgb> colours = {
      {"one star", Hex("#f2c14e")}, {"two stars", Hex("#f08a24")}, {"three stars", Hex("#c2410c")},
      {"median line", Hex("#1f6fb4")}, {"p10-p90 band", {199, 219, 236}}};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const auto pixel = picture.At(x, y);
      for (const auto& [name, colour] : colours) {
        if (std::abs(pixel.r - colour.r) <= 2 && std::abs(pixel.g - colour.g) <= 2 && std::abs(pixel.b - colour.b) <= 2) {
          ++counts[name];
        }
      }
    }
  }
  // Bars are tens of pixels wide and high; a legend's swatch alone is about a hundred pixels.
  for (const char* bars : {"one star", "two stars", "three stars"}) EXPECT_GT(counts[bars], 1500) << bars;
  EXPECT_GT(counts["median line"], 600);
  EXPECT_GT(counts["p10-p90 band"], 3000);
}

}  // namespace
