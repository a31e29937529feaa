// The game's module, loaded and run by the `quillop` program (main.cpp). This is the one
// symbol it exports.
#include "app/cli.h"

extern "C" [[gnu::visibility("default")]] int quillop_main(int argc, char** argv) {
  return quillop::app::RunCommandLine(argc, argv);
}
