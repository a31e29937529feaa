#include "platform/backends/flite/flite_voice_library.h"

#include <stdexcept>
#include <string>

#include "platform/tts/standard_voices.h"

// Unlike flite.h, Flite's clustergen header declares its functions without C linkage.
extern "C" {
#include "cst_cg.h"

cst_voice* register_cmu_us_slt(const char* voxdir);
cst_voice* register_cmu_us_kal(const char* voxdir);
cst_voice* register_cmu_us_awb(const char* voxdir);
cst_voice* register_cmu_us_rms(const char* voxdir);
}

namespace platform {

namespace {

cst_voice* Register(const std::string& name) {
  if (name == "slt") return register_cmu_us_slt(nullptr);
  if (name == "kal") return register_cmu_us_kal(nullptr);
  if (name == "awb") return register_cmu_us_awb(nullptr);
  if (name == "rms") return register_cmu_us_rms(nullptr);
  return nullptr;
}

FliteVoice Load(const Voice& voice) {
  FliteVoice loaded{voice, Register(voice.name)};
  if (!loaded.handle) throw std::runtime_error("Flite has no voice '" + voice.name + "'");
  loaded.durationStretch = flite_get_param_float(loaded.handle->features, "duration_stretch", 1);
  // Statistical (clustergen) voices keep their pitch in their model; diphone voices in the
  // intonation features.
  if (const cst_val* model = flite_get_param_val(loaded.handle->features, "cg_db", nullptr)) {
    loaded.f0Mean = val_cg_db(model)->f0_mean;
    loaded.f0Stddev = val_cg_db(model)->f0_stddev;
    loaded.streams = true;
  } else {
    loaded.f0Mean = flite_get_param_float(loaded.handle->features, "int_f0_target_mean", 100);
    loaded.f0Stddev = flite_get_param_float(loaded.handle->features, "int_f0_target_stddev", 12);
  }
  return loaded;
}

std::vector<FliteVoice> RegisterAll() {
  flite_init();
  std::vector<FliteVoice> voices;
  for (const Voice& voice : StandardVoices()) voices.push_back(Load(voice));
  return voices;
}

}  // namespace

const std::vector<FliteVoice>& FliteVoiceLibrary() {
  static const std::vector<FliteVoice> voices = RegisterAll();
  return voices;
}

}  // namespace platform
