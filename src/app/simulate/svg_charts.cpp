/*
 * Builds a stacked bar chart or a line chart as one SVG string. Both chart functions first scan
 * their data for the number of levels and the highest value, and from these make a Frame, which
 * maps levels and values to pixels. Open writes the start tag, the white background, the grid and
 * the axis texts, so it comes before the marks, which would otherwise be painted over. The legend
 * and the end tag come last.
 */
#include "app/simulate/svg_charts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace quillop::app {

namespace {

constexpr double kWidth = 540;
constexpr double kHeight = 260;
constexpr double kLeft = 60;
constexpr double kRight = 16;
constexpr double kTop = 30;
constexpr double kBottom = 40;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// A round top for the axis: 1, 2 or 5 times a power of ten at or above `value`.
double NiceTop(double value) {
  // Zero has no logarithm, and Y divides by the top, so a chart without data gets an axis up to 1.
  if (value <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (const double step : {1.0, 2.0, 5.0, 10.0}) {
    // For 37 the power is 10; 10 and 20 fall short, so the top is 50. For 70 the last step gives
    // 100.
    if (step * power >= value) return step * power;
  }
  return 10 * power;
}

// Axis text kept short: 12500 becomes 12.5k and 2000000 becomes 2M, while 9999 stays as it is.
std::string Label(double value) {
  char text[32];
  if (std::fabs(value) >= 1000000) {
    std::snprintf(text, sizeof text, "%gM", value / 1000000);
  } else if (std::fabs(value) >= 10000) {
    std::snprintf(text, sizeof text, "%gk", value / 1000);
  } else {
    std::snprintf(text, sizeof text, "%g", value);
  }
  return text;
}

class Frame {
 public:
  // At least one level, so that Step does not divide by zero when there is no data.
  Frame(std::size_t levels, double top) : levels_(std::max<std::size_t>(levels, 1)), top_(NiceTop(top)) {}

  double X(double level) const {  // level counts from 1; bars are centred on their level
    // With 10 levels a step is 46.4 wide, so level 1 is centred at 60 + 23.2 = 83.2.
    return kLeft + (level - 0.5) * Step();
  }
  double Step() const { return (kWidth - kLeft - kRight) / static_cast<double>(levels_); }
  // SVG counts y downwards, so the share is turned round: zero lies at 220 and the top value at
  // 30.
  double Y(double value) const { return kTop + (kHeight - kTop - kBottom) * (1 - value / top_); }

  void Open(std::ostringstream& svg, const std::string& title, const std::string& yLabel) const {
    svg << "<svg class=\"chart\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kWidth << "\" height=\"" << kHeight
        << "\" viewBox=\"0 0 " << kWidth << ' ' << kHeight << "\" role=\"img\"><title>" << EscapeHtml(title)
        << "</title><rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>"
        << "<text x=\"" << kLeft << "\" y=\"18\" font-size=\"14\" font-weight=\"bold\">" << EscapeHtml(title)
        << "</text>";
    for (int tick = 0; tick <= 4; ++tick) {
      const double value = top_ * tick / 4;
      svg << "<line x1=\"" << kLeft << "\" x2=\"" << kWidth - kRight << "\" y1=\"" << Number(Y(value)) << "\" y2=\""
          << Number(Y(value)) << "\" stroke=\"#dddddd\"/><text x=\"" << kLeft - 6 << "\" y=\""
          << Number(Y(value) + 4) << "\" font-size=\"11\" text-anchor=\"end\">" << Label(value) << "</text>";
    }
    // Thins out the level numbers: up to 19 levels each one is shown, while 45 levels give a
    // stride of 4, so 1, 5, 9 and on to 45.
    const std::size_t every = std::max<std::size_t>(1, levels_ / 10);
    for (std::size_t level = 1; level <= levels_; level += every) {
      svg << "<text x=\"" << Number(X(static_cast<double>(level))) << "\" y=\"" << kHeight - kBottom + 16
          << "\" font-size=\"11\" text-anchor=\"middle\">" << level << "</text>";
    }
    svg << "<text x=\"" << (kLeft + kWidth - kRight) / 2 << "\" y=\"" << kHeight - 6
        << "\" font-size=\"11\" text-anchor=\"middle\">level</text><text x=\"14\" y=\"" << (kTop + kHeight - kBottom) / 2
        << "\" font-size=\"11\" text-anchor=\"middle\" transform=\"rotate(-90 14 " << (kTop + kHeight - kBottom) / 2
        << ")\">" << EscapeHtml(yLabel) << "</text>";
  }

  static void Legend(std::ostringstream& svg, const std::vector<const Series*>& series) {
    double x = kWidth - kRight;
    for (auto it = series.rbegin(); it != series.rend(); ++it) {
      // Goes from the right edge leftwards, last series first, so the entries read in series
      // order. The text width is estimated at 7 per byte, plus 14 for the swatch and 10 for the
      // gap: a four-letter label takes 52.
      x -= 14 + 7.0 * static_cast<double>((*it)->label.size()) + 10;
      svg << "<rect x=\"" << Number(x) << "\" y=\"8\" width=\"10\" height=\"10\" fill=\"" << (*it)->colour
          << "\"/><text x=\"" << Number(x + 14) << "\" y=\"17\" font-size=\"11\">" << EscapeHtml((*it)->label)
          << "</text>";
    }
  }

 private:
  std::size_t levels_;
  double top_;
};

}  // namespace

// One pass over the input, so the ampersands it adds are not escaped again. A single quote is left
// alone, so an attribute holding this text needs double quotes.
std::string EscapeHtml(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string StackedBarChart(const std::string& title, const std::string& yLabel, const std::vector<Series>& stack) {
  std::size_t levels = 0;
  for (const Series& s : stack) levels = std::max(levels, s.values.size());
  double top = 0;
  for (std::size_t i = 0; i < levels; ++i) {
    double sum = 0;
    // A series shorter than the longest counts as zero for the levels it lacks. The axis has to
    // fit the whole stack, not the largest single value.
    for (const Series& s : stack) sum += i < s.values.size() ? s.values[i] : 0;
    top = std::max(top, sum);
  }
  const Frame frame(levels, top);
  std::ostringstream svg;
  frame.Open(svg, title, yLabel);
  // Leaves a fifth of the step as a gap. The minimum of 1 takes over above 371 levels.
  const double width = std::max(1.0, frame.Step() * 0.8);
  for (std::size_t i = 0; i < levels; ++i) {
    double base = 0;
    for (const Series& s : stack) {
      const double value = i < s.values.size() ? s.values[i] : 0;
      if (value <= 0) continue;
      // A rectangle is placed by its upper edge: with values 3 and 2 the second one starts at the
      // height of 5 and reaches down to 3.
      svg << "<rect x=\"" << Number(frame.X(static_cast<double>(i + 1)) - width / 2) << "\" y=\""
          << Number(frame.Y(base + value)) << "\" width=\"" << Number(width) << "\" height=\""
          << Number(frame.Y(base) - frame.Y(base + value)) << "\" fill=\"" << s.colour << "\"/>";
      base += value;
    }
  }
  std::vector<const Series*> legend;
  for (const Series& s : stack) legend.push_back(&s);
  Frame::Legend(svg, legend);
  svg << "</svg>";
  return svg.str();
}

std::string LineChart(const std::string& title, const std::string& yLabel, const std::vector<BandSeries>& lines) {
  std::size_t levels = 0;
  double top = 0;
  for (const BandSeries& line : lines) {
    levels = std::max(levels, line.middle.values.size());
    for (const double v : line.middle.values) top = std::max(top, v);
    for (const double v : line.high) top = std::max(top, v);
  }
  const Frame frame(levels, top);
  std::ostringstream svg;
  frame.Open(svg, title, yLabel);
  // The bands are drawn before the lines, so no band tints a line.
  for (const BandSeries& line : lines) {
    if (line.low.empty() || line.high.empty()) continue;
    svg << "<polygon fill=\"" << line.middle.colour << "\" fill-opacity=\"0.25\" points=\"";
    for (std::size_t i = 0; i < line.high.size(); ++i) {
      svg << Number(frame.X(static_cast<double>(i + 1))) << ',' << Number(frame.Y(line.high[i])) << ' ';
    }
    // Back along the lower edge from right to left, so the polygon's outline does not cross
    // itself. The test comes before the decrement because the index is unsigned.
    for (std::size_t i = line.low.size(); i-- > 0;) {
      svg << Number(frame.X(static_cast<double>(i + 1))) << ',' << Number(frame.Y(line.low[i])) << ' ';
    }
    svg << "\"/>";
  }
  std::vector<const Series*> legend;
  for (const BandSeries& line : lines) {
    svg << "<polyline fill=\"none\" stroke=\"" << line.middle.colour << "\" stroke-width=\"2\" points=\"";
    for (std::size_t i = 0; i < line.middle.values.size(); ++i) {
      svg << Number(frame.X(static_cast<double>(i + 1))) << ',' << Number(frame.Y(line.middle.values[i])) << ' ';
    }
    svg << "\"/>";
    legend.push_back(&line.middle);
  }
  Frame::Legend(svg, legend);
  svg << "</svg>";
  return svg.str();
}

}  // namespace quillop::app
