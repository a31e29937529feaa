/*
 * Checks which data folder is chosen from the environment and how a folder is created. The
 * DefaultDataDir tests set XDG_DATA_HOME and HOME through ScopedEnv objects, whose destructors put
 * the old values back, as the environment is shared by the whole process. The EnsureDir tests work
 * on real paths inside a temporary folder.
 */
#include "platform/store/data_dir.h"

#include <stdlib.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "file_bytes.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

using ::testing::HasSubstr;

// Sets or clears an environment variable, restoring its old value afterwards.
class ScopedEnv {
 public:
  // The old value is copied before Apply, since changing the variable may invalidate the pointer
  // from getenv. The name is kept as a pointer only, so it must outlive the object; the tests pass
  // literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  // An empty old_ means the variable was unset, which is not the same as set to an empty text.
  ~ScopedEnv() { Apply(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const char* value) {
    if (value) {
      ::setenv(name_, value, 1);
    } else {
      ::unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultDataDirTest, FollowsXdgDataHomeElseHome) {
  struct Case {
    const char* xdg;  // nullptr: unset
    const char* expected;
  };
  // Only the absolute path is followed; unset, empty and relative values all lead to the folder
  // under HOME.
  const Case cases[] = {
      {"/data/xdg", "/data/xdg/quillop"},
      {nullptr, "/home/player/.local/share/quillop"},
      {"", "/home/player/.local/share/quillop"},
      {"relative/data", "/home/player/.local/share/quillop"},
  };
  const ScopedEnv home("HOME", "/home/player");
  for (const Case& c : cases) {
    const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(DefaultDataDir(), std::filesystem::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
}

TEST(DefaultDataDirTest, ThrowsWithoutXdgDataHomeOrHome) {
  const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  // The cast gives both elements the type const char*, without which the list's type could not be
  // deduced. An empty HOME counts as none.
  for (const char* homeValue : {static_cast<const char*>(nullptr), ""}) {
    const ScopedEnv home("HOME", homeValue);
    EXPECT_THROW(DefaultDataDir(), std::runtime_error);
  }
}

TEST(EnsureDirTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
  ::testing_support::TempDir dir;
  const std::filesystem::path nested = dir.Path() / "a" / "b" / "quillop";
  EnsureDir(nested);
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_NO_THROW(EnsureDir(nested));
}

TEST(EnsureDirTest, ThrowsNamingTheFolderWhenAFileIsInTheWay) {
  ::testing_support::TempDir dir;
  const std::filesystem::path file = dir.Path() / "file";
  testing::WriteBytes(file, "x");
  // The file is once the target itself and once its parent. In both cases the message must hold
  // the path that was asked for.
  for (const std::filesystem::path& target : {file, file / "below"}) {
    try {
      EnsureDir(target);
      ADD_FAILURE() << "no error for " << target;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr(target.string()));
    }
  }
}

}  // namespace
}  // namespace platform
