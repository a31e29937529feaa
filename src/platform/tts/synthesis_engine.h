#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/tts/text_pieces.h"
#include "platform/tts/voice.h"

namespace platform {

// One piece of a line to synthesise (see SplitIntoPieces).
struct PieceRequest {
  std::string_view text;
  std::size_t voice = 0;  // index into the engine's LoadVoices list
  float rate = 1.0f;      // already clamped, as is pitch
  float pitch = 1.0f;
  // The piece continues a line after an earlier piece (given to the same engine just
  // before), so it should join on like the phrase break it replaces rather than open a line.
  bool continuation = false;
};

// Takes a piece's samples as they are made.
class PieceOutput {
 public:
  virtual ~PieceOutput() = default;
  // The next samples (16-bit mono); false asks the engine to stop the piece early.
  virtual bool Emit(std::span<const std::int16_t> samples, int sampleRate) = 0;
};

// A speech synthesiser, driven by StreamingTextToSpeech. Its calls come from one thread at a
// time: the synthesis worker, or the main thread when there is no worker.
class SynthesisEngine {
 public:
  virtual ~SynthesisEngine() = default;
  // Called once, before any piece.
  virtual std::vector<Voice> LoadVoices() = 0;
  // Synthesises one piece into `out`, in order, stopping early when `out` says so.
  virtual void SynthesizePiece(const PieceRequest& request, PieceOutput& out) = 0;
  // How a line's first piece is cut for the voice (an index into the LoadVoices list): a
  // voice that hands out its samples only once a whole piece is made needs a shorter first
  // piece to be heard as soon as one that streams them while it works.
  virtual FirstPieceCut FirstPiece(std::size_t) const { return {}; }
};

}  // namespace platform
