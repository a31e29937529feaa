// The `quillop` program: it loads the game, a module beside it, and runs it.
//
// The module rather than this program links the game's libraries (SDL, SQLite, Bullet,
// Flite, the C++ runtime and theirs), so they stay out of the process's global scope. Every
// library loaded later searches that scope first for each of its symbols, and the GL driver,
// loaded when the window opens, resolves tens of thousands: with only this program and the C
// library there, the window's first frame comes about a tenth sooner.
#include <dlfcn.h>

#include <cstdio>

namespace {

// Found through this program's run path: beside it in a build tree, in ../lib/quillop when
// installed.
constexpr const char* kModule = "libquillop.so";
constexpr const char* kEntry = "quillop_main";

using Entry = int (*)(int, char**);

}  // namespace

int main(int argc, char** argv) {
  void* module = dlopen(kModule, RTLD_LAZY | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "quillop: cannot load the game (%s, beside this program or in ../lib/quillop): %s\n",
                 kModule, dlerror());
    return 1;
  }
  const auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
  if (!entry) {
    std::fprintf(stderr, "quillop: %s has no %s\n", kModule, kEntry);
    return 1;
  }
  return entry(argc, argv);
}
