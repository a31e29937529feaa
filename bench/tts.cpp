// Speech latency: the time from Speak to the first synthesised samples reaching the sink,
// against the time Flite takes to synthesise the whole line in one go, for a line of about
// five seconds, with every voice: slt, awb and rms stream their wave as they make it; kal, a
// diphone voice, hands a piece out only once all of it is made. Both are measured in every
// iteration, one after the other, so the ratio compares like with like on a noisy machine.
// The goal is first samples within 25 % of the whole for every voice ("first/whole", and
// "median" of the iterations' ratios). "streamed_us" is the time until the last streamed
// sample.
//
// The second line has no clause mark before its end, so only the cut of a long first piece
// splits it: it shows what streaming alone gives.
#include <chrono>
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/backends/flite/flite_text_to_speech.h"
#include "platform/tts/audio_sink.h"
#include "ratio_reporter.h"

namespace {

using Clock = std::chrono::steady_clock;

// About five seconds with either voice.
const char* const kJoke =
    "I told my wife she was drawing her eyebrows too high, and she looked surprised.";
const char* const kOneClause =
    "My doctor told me to watch my drinking so now I do it in front of a mirror every night";

// Notes when the first chunk of the current utterance arrives.
class FirstChunkSink final : public platform::AudioSink {
 public:
  void Expect(platform::UtteranceId id) {
    id_ = id;
    seen_ = false;
  }
  bool Seen() const { return seen_; }
  Clock::time_point When() const { return when_; }

  void Play(platform::UtteranceId id, std::span<const std::int16_t>, int, float) override {
    if (id == id_ && !seen_) {
      seen_ = true;
      when_ = Clock::now();
    }
  }
  void Stop(platform::UtteranceId) override {}

 private:
  platform::UtteranceId id_ = platform::kNoUtterance;
  bool seen_ = false;
  Clock::time_point when_;
};

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void BM_FirstSamples(benchmark::State& state, const std::string& voiceName, const char* line) {
  platform::Clock clock;
  auto sink = std::make_shared<FirstChunkSink>();
  platform::FliteTextToSpeech speech(clock, sink);
  while (!speech.VoicesReady()) {
    speech.Pump();
    std::this_thread::yield();
  }
  const platform::Voice voice =
      speech.Voices().at(platform::IndexOfVoice(speech.Voices(), {voiceName, "en", {}}));

  double first = 0, streamed = 0, whole = 0;
  std::vector<double> ratios;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    sink->Expect(speech.Speak(line, voice, 1, 1, 1));
    // Real time runs far ahead, so the line ends as soon as its last sample is in.
    while (speech.IsSpeaking()) {
      clock.BeginFrame(100);
      speech.Pump();
    }
    const Clock::time_point end = Clock::now();

    const Clock::time_point wholeStart = Clock::now();
    benchmark::DoNotOptimize(speech.SynthesizeWhole(line, voice, 1, 1));
    const double wholeMicros = Micros(Clock::now() - wholeStart);

    const double firstMicros = Micros(sink->When() - start);
    state.SetIterationTime(firstMicros / 1e6);
    first += firstMicros;
    ratios.push_back(firstMicros / wholeMicros);
    streamed += Micros(end - start);
    whole += wholeMicros;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["first_us"] = first / n;
  state.counters["streamed_us"] = streamed / n;
  state.counters["whole_us"] = whole / n;
  state.counters["first/whole"] = first / whole;
  // The median of the iterations' own ratios: a worker thread preempted on a busy machine
  // weighs on the mean far more for a voice whose lines take a few milliseconds.
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
  state.counters["median"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
}

// Every voice on both lines, registered in that order.
void RegisterFirstSamples() {
  const std::pair<const char*, const char*> lines[] = {{"joke", kJoke}, {"one_clause", kOneClause}};
  for (const auto& [lineName, line] : lines) {
    for (const std::string voice : {"slt", "kal", "awb", "rms"}) {
      benchmark::RegisterBenchmark(("BM_FirstSamples/" + voice + "_" + lineName).c_str(),
                                   [voice, line](benchmark::State& state) { BM_FirstSamples(state, voice, line); })
          ->UseManualTime()
          ->Unit(benchmark::kMicrosecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterFirstSamples();
  return RunWithRatios(argc, argv);
}
