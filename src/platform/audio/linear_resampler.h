#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// Converts 16-bit interleaved sound to another frame rate and channel count by linear
// interpolation, chunk by chunk: a stream given in chunks comes out as it would whole.
// Channels map by position, a mono input feeding every output channel and a mono output
// taking the average. Once its buffers have grown it allocates nothing.
class LinearResampler {
 public:
  // Starts a new stream. `step` is how many input frames one output frame moves on: the
  // input rate over the output rate, times the pitch. Refuses channel counts below 1 and a
  // step that is not a positive finite number.
  void Reset(int inChannels, int outChannels, double step);
  // Appends to `out` the output frames the next chunk of input completes. The chunk must hold
  // whole input frames.
  void Process(std::span<const std::int16_t> in, std::vector<std::int16_t>& out);
  // Appends the frames still owed at the end of the stream, which hold the last input frame.
  void Finish(std::vector<std::int16_t>& out);

 private:
  // Where the next output frame falls, in input frames from the start of the next chunk.
  double Position() const;
  void Emit(const std::int16_t* a, const std::int16_t* b, double t, std::vector<std::int16_t>& out);

  int inChannels_ = 1;
  int outChannels_ = 1;
  double step_ = 1;
  // Output frames made and input frames taken so far; the next output frame falls at
  // emitted_ * step_ input frames, counted afresh rather than summed so that rounding does
  // not pile up over a long stream.
  std::uint64_t emitted_ = 0;
  std::uint64_t consumed_ = 0;
  // The last frame of the chunk before, frame -1 of the next one.
  std::vector<std::int16_t> previous_;
};

}  // namespace platform
