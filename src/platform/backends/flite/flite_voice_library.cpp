#include "platform/backends/flite/flite_voice_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include "platform/tts/standard_voices.h"

// Unlike flite.h, Flite's clustergen header declares its functions without C linkage.
extern "C" {
#include "cst_cg.h"
}

namespace platform {

namespace {

using RegisterVoice = cst_voice* (*)(const char* voxdir);

// Each voice is its own shared library, loaded here, on the thread that loads the voices,
// rather than when the game starts: their data tables take a good part of the start-up's
// relocations. They stay loaded for the run, as the voices they make point into them.
cst_voice* Register(const std::string& name) {
  const std::string library = "libflite_cmu_us_" + name + ".so.1";
  void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error("cannot load Flite's voice '" + name + "': " + dlerror());
  const std::string function = "register_cmu_us_" + name;
  auto reg = reinterpret_cast<RegisterVoice>(dlsym(handle, function.c_str()));
  if (!reg) throw std::runtime_error(library + " has no " + function);
  return reg(nullptr);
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
