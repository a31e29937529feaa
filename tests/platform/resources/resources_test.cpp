/*
 * Checks that reads by relative path or resource name stay inside one root folder, even through
 * symbolic links. The fixture lays out a temporary tree in which the root is the assets folder and
 * a secret file sits just beside it. The escaping paths aim at that real file or at a real linked
 * one, so a refusal cannot be mistaken for a file that is missing.
 */
#include "platform/resources/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root.Write("assets/Resources/Jokes/punchline.txt", "a|b");
    root.Write("secret.txt", "outside");
  }
  testing_support::TempDir root;
  // Must stay declared after root, because its initializer reads root.Path() and members are built
  // in declaration order. SetUp writes the files only afterwards.
  platform::Resources resources{root.Path() / "assets"};
};

TEST_F(ResourcesTest, TextResourcesLoadByNameUnderTheRoot) {
  EXPECT_EQ(resources.LoadTextResource("Jokes/punchline"), "a|b");
  EXPECT_FALSE(resources.HasTextResource("Jokes/missing"));
}

// A root known to hold no links (the page's package) skips only the search for links.
TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused) {
  const platform::Resources packaged(root.Path() / "assets", platform::RootLinks::None);
  const std::string absolute = (root.Path() / "secret.txt").string();
  const platform::Resources* const roots[] = {&resources, &packaged};
  for (const platform::Resources* files : roots) {
    // The second path starts in a real folder and climbs two levels, from assets/Resources to the
    // parent of assets, so looking only at how a path begins would not catch it.
    for (const std::string& path : {std::string("../secret.txt"), std::string("Resources/../../secret.txt"),
                                   absolute, std::string("")}) {
      SCOPED_TRACE(path);
      EXPECT_THROW(files->ReadText(path), std::invalid_argument);
    }
  }
  EXPECT_EQ(packaged.LoadTextResource("Jokes/punchline"), "a|b");
}

TEST_F(ResourcesTest, ALinkOutOfTheRootIsRefused) {
  std::filesystem::create_symlink(root.Path() / "secret.txt",
                                  root.Path() / "assets" / "Resources" / "link.txt");
  EXPECT_THROW(resources.LoadTextResource("link"), std::invalid_argument);
}

// A linked folder anywhere on the way leads out too; a link that stays inside is allowed.
TEST_F(ResourcesTest, LinkedFoldersAreFollowedOnlyInsideTheRoot) {
  root.Write("outside/Jokes/punchline.txt", "stolen");
  std::filesystem::create_symlink(root.Path() / "outside", root.Path() / "assets" / "Resources" / "Out");
  std::filesystem::create_symlink(root.Path() / "assets" / "Resources" / "Jokes",
                                  root.Path() / "assets" / "Resources" / "Same");
  EXPECT_THROW(resources.ReadText("Resources/Out/Jokes/punchline.txt"), std::invalid_argument);
  EXPECT_EQ(resources.ReadText("Resources/Same/punchline.txt"), "a|b");
}

TEST_F(ResourcesTest, AFileLargerThanOneReadComesWhole) {
  std::string large;
  // A zero byte follows each number divisible by 7, starting with 0, so a read that treats the
  // content as a C string would come back short.
  for (int i = 0; large.size() < 200000; ++i) large += std::to_string(i) + (i % 7 ? ' ' : '\0');
  root.Write("assets/large.bin", large);
  EXPECT_EQ(resources.ReadText("large.bin"), large);
}

}  // namespace
