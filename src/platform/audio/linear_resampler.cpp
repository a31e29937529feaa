#include "platform/audio/linear_resampler.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {
// Positions this close to a frame count as on it, so that a step such as 1000/44100 gives
// exactly the frames the lengths promise.
constexpr double kSlack = 1e-9;
}  // namespace

void LinearResampler::Reset(int inChannels, int outChannels, double step) {
  if (inChannels < 1 || outChannels < 1) throw std::invalid_argument("resampler: needs at least one channel");
  if (!std::isfinite(step) || step <= 0) throw std::invalid_argument("resampler: step must be a positive number");
  inChannels_ = inChannels;
  outChannels_ = outChannels;
  step_ = step;
  emitted_ = 0;
  consumed_ = 0;
  previous_.clear();
}

double LinearResampler::Position() const {
  return static_cast<double>(emitted_) * step_ - static_cast<double>(consumed_);
}

void LinearResampler::Emit(const std::int16_t* a, const std::int16_t* b, double t,
                           std::vector<std::int16_t>& out) {
  const auto mix = [&](int c) { return a[c] + (b[c] - a[c]) * t; };
  for (int k = 0; k < outChannels_; ++k) {
    double value = 0;
    if (outChannels_ == 1 && inChannels_ > 1) {
      for (int c = 0; c < inChannels_; ++c) value += mix(c);
      value /= inChannels_;
    } else {
      value = mix(k % inChannels_);
    }
    out.push_back(static_cast<std::int16_t>(std::lround(value)));
  }
  ++emitted_;
}

void LinearResampler::Process(std::span<const std::int16_t> in, std::vector<std::int16_t>& out) {
  const auto channels = static_cast<std::size_t>(inChannels_);
  if (in.size() % channels != 0) throw std::invalid_argument("resampler: input does not hold whole frames");
  const std::size_t frames = in.size() / channels;
  if (frames == 0) return;
  // Frame -1 is the held one (a stream's first chunk starts at frame 0); the last frame
  // stands alone when the position falls on it.
  const auto frame = [&](long i) {
    return i < 0 ? previous_.data() : in.data() + static_cast<std::size_t>(i) * channels;
  };
  const auto last = static_cast<long>(frames) - 1;
  for (double at = Position(); at < static_cast<double>(last) + kSlack; at = Position()) {
    const long i = std::clamp(static_cast<long>(std::floor(at + kSlack)), -1L, last);
    Emit(frame(i), frame(std::min(i + 1, last)), std::clamp(at - static_cast<double>(i), 0.0, 1.0), out);
  }
  consumed_ += frames;
  previous_.assign(in.end() - inChannels_, in.end());
}

void LinearResampler::Finish(std::vector<std::int16_t>& out) {
  if (previous_.empty()) return;
  while (Position() < -kSlack) Emit(previous_.data(), previous_.data(), 0, out);
}

}  // namespace platform
