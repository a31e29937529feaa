#pragma once

#include <gtest/gtest.h>

#include <SDL2/SDL_mixer.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/backends/sdl/sdl_mixer.h"

namespace platform {

// Opens the sound device on SDL's dummy driver, which mixes in real time and plays nowhere,
// and listens to what the mixer makes: the loudest sample since the last Quiet().
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
      mixer = OpenSdlMixer();
    } catch (const std::runtime_error& e) {
      GTEST_SKIP() << "no sound device, not even the dummy one: " << e.what();
    }
    Mix_SetPostMix(&SdlAudioTest::Listen, &peak_);
    listening_ = true;
  }
  // A test may have let the device close already; unhooking a closed one does nothing.
  void TearDown() override {
    if (listening_) Mix_SetPostMix(nullptr, nullptr);
  }

  // Lets the mixer run for `seconds`, then says how loud it got meanwhile.
  int PeakOver(double seconds) {
    peak_ = 0;
    Wait(seconds);
    return peak_.load();
  }
  static void Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
  // Waits up to `seconds` for `done`; true when it came.
  template <class Done>
  static bool WaitFor(Done done, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Wait(0.005);
    }
    return true;
  }

  std::shared_ptr<SdlMixer> mixer;

 private:
  static void Listen(void* peak, Uint8* stream, int bytes) {
    auto& loudest = *static_cast<std::atomic<int>*>(peak);
    const auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < bytes / 2; ++i) {
      const int level = samples[i] < 0 ? -samples[i] : samples[i];
      if (level > loudest.load(std::memory_order_relaxed)) loudest.store(level, std::memory_order_relaxed);
    }
  }

  std::atomic<int> peak_{0};
  bool listening_ = false;
};

}  // namespace platform
