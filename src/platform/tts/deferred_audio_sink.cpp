/*
 * Forwards speech to a device attached once at run time; a null or second sink throws and changes
 * nothing.
 */
#include "platform/tts/deferred_audio_sink.h"

#include <stdexcept>

namespace platform {

void DeferredAudioSink::Attach(std::shared_ptr<AudioSink> device) {
  if (!device) throw std::invalid_argument("a deferred audio sink needs a device to attach");
  if (device_) throw std::logic_error("the deferred audio sink has its device already");
  device_ = std::move(device);
}

}  // namespace platform
