#include "app/cli.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace quillop::app {

int RunCommandLine(int argc, char** argv) {
  CLI::App cli{"Quillop: a stand-up comedy game", "quillop"};
  cli.set_version_flag("--version", std::string("quillop ") + QUILLOP_VERSION);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e) == 0 ? 0 : 2;
  }
  return 0;
}

}  // namespace quillop::app
