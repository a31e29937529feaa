#include "platform/backends/flite/flite_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "flite.h"

namespace platform {

namespace {

using Utterance = std::unique_ptr<cst_utterance, decltype(&delete_utterance)>;

// A Flite utterance for `text`, set up with the voice's features and the parameters, ready
// for utt_synth.
Utterance Prepare(std::string_view text, const FliteVoice& voice, float rate, float pitch) {
  Utterance utterance(new_utterance(), &delete_utterance);
  utt_set_input_text(utterance.get(), std::string(text).c_str());
  utt_init(utterance.get(), voice.handle);
  cst_features* features = utterance->features;
  feat_set_float(features, "duration_stretch", voice.durationStretch / rate);
  feat_set_float(features, "int_f0_target_mean", voice.f0Mean * pitch);
  feat_set_float(features, "int_f0_target_stddev", voice.f0Stddev * pitch);
  return utterance;
}

void Synthesize(cst_utterance* utterance) {
  std::srand(FliteEngine::kNoiseSeed);
  if (!utt_synth(utterance)) throw std::runtime_error("Flite failed to synthesise a line");
}

bool IsPause(const cst_item* segment) { return std::strcmp(item_name(segment), "pau") == 0; }

// Where the utterance's first pause ends, and its last speech sound ends, in seconds.
double OpeningPause(const cst_utterance* utterance) {
  const cst_item* first = relation_head(utt_relation(utterance, "Segment"));
  return first && IsPause(first) ? item_feat_float(first, "end") : 0.0;
}
double SpeechEnd(const cst_utterance* utterance) {
  const cst_item* segment = relation_tail(utt_relation(utterance, "Segment"));
  while (segment && IsPause(segment)) segment = item_prev(segment);
  return segment ? item_feat_float(segment, "end") : 0.0;
}
double LastEnd(const cst_utterance* utterance) {
  const cst_item* last = relation_tail(utt_relation(utterance, "Segment"));
  return last ? item_feat_float(last, "end") : 0.0;
}

// The state of one streamed piece, reached from Flite's callbacks through the streaming
// info's user data.
struct Stream {
  PieceOutput* out = nullptr;
  const cst_utterance* utterance = nullptr;
  bool continuation = false;
  double keptPause = 0;  // opening silence a continuation keeps
  long skip = -1;        // samples still to drop; -1 until the first callback
  long produced = 0;     // samples Flite made, dropped ones included
  int sampleRate = 0;
  // Silence at either end of the piece that Flite was not asked to make: the opening comes
  // out as zeros, the closing is owed to the next piece. With the wave synthesis it is cut
  // from, for a voice that needs it.
  double openingCut = 0;
  double closingCut = 0;
  cst_uttfunc waveSynth = nullptr;
  std::exception_ptr error;
};

// A first piece of more than three words is cut after two for a diphone voice, whose first
// samples come only once the piece is made: about a fifth of a five-second line.
constexpr FirstPieceCut kDiphoneFirstPiece{3, 2};

// Of a pause at either end of a diphone voice's piece, what stays in its synthesis: enough for
// the diphones into and out of the silence.
constexpr double kPauseKept = 0.05;

bool EmitSilence(Stream& stream, long samples) {
  static constexpr std::array<std::int16_t, 512> kZeros{};
  for (long left = samples; left > 0; left -= static_cast<long>(kZeros.size())) {
    const auto size = static_cast<std::size_t>(std::min<long>(left, static_cast<long>(kZeros.size())));
    if (!stream.out->Emit(std::span(kZeros).first(size), stream.sampleRate)) return false;
  }
  return true;
}

int StreamChunk(const cst_wave* wave, int start, int size, int, cst_audio_streaming_info* info) {
  Stream& stream = *static_cast<Stream*>(info->userdata);
  try {
    stream.sampleRate = wave->sample_rate;
    if (stream.skip < 0) {
      // Durations are known before the wave is made, so the first call can measure. A
      // continuation opens with only the silence the piece before did not end in.
      const double made = OpeningPause(stream.utterance);
      const double full = made + stream.openingCut;
      const double wanted = stream.continuation ? std::min(full, stream.keptPause) : full;
      const long lead = std::lround((wanted - made) * wave->sample_rate);
      stream.skip = std::max(0L, -lead);
      if (lead > 0 && !EmitSilence(stream, lead)) return CST_AUDIO_STREAM_STOP;
    }
    stream.produced += size;
    const long dropped = std::min<long>(stream.skip, size);
    stream.skip -= dropped;
    if (dropped == size) return CST_AUDIO_STREAM_CONT;
    const std::span<const std::int16_t> samples(wave->samples + start + dropped,
                                                static_cast<std::size_t>(size - dropped));
    return stream.out->Emit(samples, wave->sample_rate) ? CST_AUDIO_STREAM_CONT
                                                        : CST_AUDIO_STREAM_STOP;
  } catch (...) {
    // Nothing may unwind through Flite's C frames.
    stream.error = std::current_exception();
    return CST_AUDIO_STREAM_STOP;
  }
}

// A diphone voice joins a piece's whole wave before handing any of it out, silence included,
// so a piece is heard only once all of it is made. Its pauses at both ends are therefore
// shortened (later times moving up) before the wave is made: the opening comes out as zeros
// and the closing joins the silence the next piece opens with, which gives the same speech
// and joins for less work. A line's last piece ends sooner after its last sound.
void ShortenPauses(cst_utterance* utterance, Stream& stream) {
  cst_item* first = relation_head(utt_relation(utterance, "Segment"));
  cst_item* last = relation_tail(utt_relation(utterance, "Segment"));
  if (!first || first == last) return;
  const double end = item_feat_float(last, "end");
  if (IsPause(last)) stream.closingCut = std::max(0.0, end - item_feat_float(item_prev(last), "end") - kPauseKept);
  if (IsPause(first)) stream.openingCut = std::max(0.0, item_feat_float(first, "end") - kPauseKept);
  // Every time moves up by the opening cut and stays within the shortened piece.
  const double newEnd = end - stream.openingCut - stream.closingCut;
  const auto moveUp = [&](cst_item* item, const char* feature) {
    const double at = item_feat_float(item, feature) - stream.openingCut;
    item_set_float(item, feature, static_cast<float>(std::clamp(at, 0.0, newEnd)));
  };
  for (cst_item* segment = first; segment; segment = item_next(segment)) moveUp(segment, "end");
  if (utt_relation_present(utterance, "Target")) {
    for (cst_item* target = relation_head(utt_relation(utterance, "Target")); target; target = item_next(target)) {
      moveUp(target, "pos");
    }
  }
}

cst_utterance* ShortenPausesThenSynthesize(cst_utterance* utterance) {
  auto* info = val_audio_streaming_info(feat_val(utterance->features, "streaming_info"));
  Stream& stream = *static_cast<Stream*>(info->userdata);
  ShortenPauses(utterance, stream);
  return stream.waveSynth(utterance);
}

}  // namespace

std::vector<Voice> FliteEngine::LoadVoices() {
  voices_ = &FliteVoiceLibrary();
  std::vector<Voice> voices;
  for (const FliteVoice& voice : *voices_) voices.push_back(voice.voice);
  return voices;
}

FirstPieceCut FliteEngine::FirstPiece(std::size_t voice) const {
  if (!voices_) throw std::logic_error("Flite voices are not loaded");
  return voices_->at(voice).streams ? FirstPieceCut{} : kDiphoneFirstPiece;
}

void FliteEngine::SynthesizePiece(const PieceRequest& request, PieceOutput& out) {
  const FliteVoice& voice = voices_->at(request.voice);
  Utterance utterance = Prepare(request.text, voice, request.rate, request.pitch);

  Stream stream;
  stream.out = &out;
  stream.utterance = utterance.get();
  stream.continuation = request.continuation;
  stream.keptPause = request.continuation ? owedPause_ : 0.0;
  // The utterance's features own the streaming info from here on.
  cst_audio_streaming_info* info = new_audio_streaming_info();
  info->asc = &StreamChunk;
  info->userdata = &stream;
  feat_set(utterance->features, "streaming_info", audio_streaming_info_val(info));
  if (!voice.streams) {
    if (const cst_val* synth = feat_val(voice.handle->features, "wave_synth_func")) {
      stream.waveSynth = val_uttfunc(synth);
      feat_set(utterance->features, "wave_synth_func", uttfunc_val(&ShortenPausesThenSynthesize));
    }
  }

  Synthesize(utterance.get());
  if (stream.error) std::rethrow_exception(stream.error);

  const double seconds =
      stream.sampleRate > 0 ? static_cast<double>(stream.produced) / stream.sampleRate : 0.0;
  const double speechEnd = SpeechEnd(utterance.get());
  const double finalPause = LastEnd(utterance.get()) - speechEnd;
  const double trailingSilence = std::max(0.0, seconds - speechEnd);
  // A closing pause cut short is owed in full: the next piece opens with it.
  owedPause_ = std::max(0.0, finalPause - trailingSilence) + stream.closingCut;
}

SynthesizedAudio FliteEngine::SynthesizeWhole(std::string_view text, std::size_t voice, float rate,
                                              float pitch) const {
  if (!voices_) throw std::logic_error("Flite voices are not loaded");
  Utterance utterance = Prepare(text, voices_->at(voice), rate, pitch);
  Synthesize(utterance.get());
  const cst_wave* wave = utt_wave(utterance.get());
  SynthesizedAudio audio;
  if (wave) {
    audio.samples.assign(wave->samples, wave->samples + wave->num_samples);
    audio.sampleRate = wave->sample_rate;
  }
  return audio;
}

}  // namespace platform
