#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("assets/Resources/Jokes/punchline.txt", "a|b");
    root.Write("secret.txt", "outside");
  }
  testing_support::TempDir root;
  platform::Resources resources{root.Path() / "assets"};
};

TEST_F(ResourcesTest, TextResourcesLoadByNameUnderTheRoot) {
  EXPECT_EQ(resources.LoadTextResource("Jokes/punchline"), "a|b");
  EXPECT_FALSE(resources.HasTextResource("Jokes/missing"));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
  const std::string absolute = (root.Path() / "secret.txt").string();
  for (const std::string& path : {std::string("../secret.txt"), std::string("Resources/../../secret.txt"),
                                 absolute, std::string("")}) {
    SCOPED_TRACE(path);
    EXPECT_THROW(resources.ReadText(path), std::invalid_argument);
  }
}

TEST_F(ResourcesTest, ALinkOutOfTheRootIsRefused) {
  std::filesystem::create_symlink(root.Path() / "secret.txt",
                                  root.Path() / "assets" / "Resources" / "link.txt");
  EXPECT_THROW(resources.LoadTextResource("link"), std::invalid_argument);
}

}  // namespace
