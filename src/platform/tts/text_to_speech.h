#pragma once

#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/listener_list.h"
#include "platform/tts/utterance.h"
#include "platform/tts/voice.h"

namespace platform {

// Speech: the voices a backend offers, and lines spoken with them, one after another.
//
// Everything here is called on the main thread, and every callback arrives on it, from Pump,
// which the engine calls once a frame. A backend may synthesise on another thread; nothing of
// that thread shows through this interface.
//
// Utterances queue: each starts when the one before it has finished. Every id Speak returns
// gets exactly one onUtteranceFinished. onUtteranceStarted comes before it when the utterance
// began to sound; an utterance stopped while still waiting its turn finishes without starting.
class TextToSpeech {
 public:
  virtual ~TextToSpeech() = default;

  // Invoked once, from the Pump in which the voices became ready. A listener added after that
  // is not called for the past: check VoicesReady() first, as the game's voice choosers do.
  ListenerList<> onVoicesReady;
  // An utterance began to sound (its first audio went to the sink).
  Event<UtteranceId> onUtteranceStarted;
  // An utterance ended: spoken to the end, or stopped.
  Event<UtteranceId, UtteranceEnd> onUtteranceFinished;

  // Empty until the voices are ready; fixed from then on.
  virtual const std::vector<Voice>& Voices() const = 0;
  virtual bool VoicesReady() const = 0;

  // Queues `text` to be spoken and returns at once; synthesis happens off the main thread.
  // rate, pitch and volume are clamped into SpeechParameters' ranges. Text that is empty or
  // only white space speaks nothing: no id (kNoUtterance), no events.
  // Throws std::logic_error before the voices are ready or after shutdown, and
  // std::invalid_argument for a voice this backend does not have or a NaN parameter.
  virtual UtteranceId Speak(std::string_view text, const Voice& voice, float rate, float pitch,
                            float volume) = 0;
  // Cuts the utterance off (or drops it from the queue) and finishes it as Stopped, at once.
  // An id that has already finished, or was never handed out, is ignored.
  virtual void Stop(UtteranceId utterance) = 0;
  // Stops every queued or sounding utterance, in queue order.
  virtual void StopAll() = 0;
  // True from Speak until the last queued utterance has finished.
  virtual bool IsSpeaking() const = 0;

  // Delivers what synthesis produced since the last call, and raises the callbacks due.
  virtual void Pump() = 0;
};

}  // namespace platform
