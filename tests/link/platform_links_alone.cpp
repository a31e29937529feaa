// Links against the engine layer alone, with no backend library: a header of the layer that
// declared what only a backend defines would leave this program unlinkable.
#include <iostream>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/app/engine_options.h"

int main() {
  platform::EngineOptions options;
  options.assetRoot = ".";
  try {
    platform::Engine engine(std::move(options));
  } catch (const std::invalid_argument& e) {
    // Without a speech backend and a sound output the engine refuses to start, naming them.
    std::cout << e.what() << '\n';
    return 0;
  }
  std::cerr << "the engine started without a speech backend\n";
  return 1;
}
