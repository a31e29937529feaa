#include "app/cli.h"

int main(int argc, char** argv) { return quillop::app::RunCommandLine(argc, argv); }
