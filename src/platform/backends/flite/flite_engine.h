#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/backends/flite/flite_voice_library.h"
#include "platform/backends/flite/synthesized_audio.h"
#include "platform/tts/synthesis_engine.h"

namespace platform {

// Flite as a SynthesisEngine. Each piece is one Flite utterance whose wave comes out through
// Flite's streaming callback: while it is being made for the statistical voices, once the
// whole piece is joined for the diphone voice (kal), whose pauses at either end are therefore
// shortened before synthesis and given back as silence, and whose first piece is cut
// shorter. A continuation piece drops as much of the silence Flite opens every utterance with
// as the piece before already ended in, so a join sounds like one phrase break rather than
// two.
//
// Flite's statistical voices draw their unvoiced noise from the C library's rand(); it is
// seeded before each utterance so that the same text, voice and parameters always give the
// same samples (as long as one synthesis runs at a time in the process).
class FliteEngine final : public SynthesisEngine {
 public:
  static constexpr unsigned kNoiseSeed = 1;

  std::vector<Voice> LoadVoices() override;
  void SynthesizePiece(const PieceRequest& request, PieceOutput& out) override;
  // A voice that does not stream is heard only once its first piece is made whole, so a long
  // first piece is cut after two words.
  FirstPieceCut FirstPiece(std::size_t voice) const override;

  // The whole text as one Flite utterance, on the calling thread, without streaming: what
  // Flite alone makes of the line. Voice index and parameters as in PieceRequest.
  SynthesizedAudio SynthesizeWhole(std::string_view text, std::size_t voice, float rate,
                                   float pitch) const;

 private:
  const std::vector<FliteVoice>* voices_ = nullptr;
  // Of the phrase-final pause Flite gave the previous piece, the part its audio left out:
  // the next piece keeps that much of its opening silence.
  double owedPause_ = 0;
};

}  // namespace platform
