#pragma once

#include <string>
#include <vector>

namespace quillop::app {

// Charts as inline SVG, written here rather than by a plotting library: the report must open
// offline as one file, and four plain chart kinds over a few hundred points are a page of
// code, where a bundled library would add hundreds of kilobytes of script to every report.

struct Series {
  std::string label;
  std::string colour;  // a CSS colour
  std::vector<double> values;  // one per level, level 1 first
};

// Bars per level, the series stacked from the bottom in order.
std::string StackedBarChart(const std::string& title, const std::string& yLabel, const std::vector<Series>& stack);

// One line per series; `low` and `high`, when given per series, shade a band around it.
struct BandSeries {
  Series middle;
  std::vector<double> low;
  std::vector<double> high;
};
std::string LineChart(const std::string& title, const std::string& yLabel, const std::vector<BandSeries>& lines);

// Text made safe for HTML and SVG.
std::string EscapeHtml(const std::string& text);

}  // namespace quillop::app
