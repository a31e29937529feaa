#include <gtest/gtest.h>

#include <functional>

#include "gl_test_target.h"
#include "platform/backends/gles/ui_text_cache.h"
#include "platform/data/register_platform.h"
#include "platform/scene/scene.h"
#include "support/temp_dir.h"
#include "support/test_engine.h"

namespace {

using platform::Text;
using platform::UiTextCache;

class UiTextCacheTest : public ::testing::Test {
 protected:
  UiTextCacheTest() {
    scene_ = &engine_.LoadScene("texts", R"({"name": "texts", "objects": [
      {"name": "Label", "components": [{"type": "Text", "fields": {"text": "Knock knock"}}]}]})");
    text_ = scene_->Find("Label")->GetComponent<Text>();
  }
  testing_support::TestEngine engine_{[](platform::TypeRegistry& r) { platform::RegisterPlatformTypes(r); }};
  gl_testing::GlTarget target_{64, 64, engine_.Engine().GetResources()};
  platform::UploadChecks uploads_{platform::UploadChecks::When::AtOnce};
  UiTextCache cache_{target_.Fonts(), uploads_};
  platform::Scene* scene_ = nullptr;
  Text* text_ = nullptr;
};

TEST_F(UiTextCacheTest, TheSameTextIsRenderedOnceAndKeptAcrossFrames) {
  const auto& first = cache_.Get(*text_, 28, 300);
  ASSERT_TRUE(first.texture);
  EXPECT_GT(first.width, 0);
  EXPECT_GT(first.height, 0);
  for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(cache_.Get(*text_, 28, 300).texture.Get(), first.texture.Get());
  EXPECT_EQ(cache_.Renders(), 1u);
}

struct Change {
  const char* name;
  std::function<void(Text&, int& pixels, int& wrap)> apply;
};

class UiTextCacheChange : public UiTextCacheTest, public ::testing::WithParamInterface<Change> {};

TEST_P(UiTextCacheChange, RendersAgainOnlyWhenWhatItShowsChanges) {
  cache_.Get(*text_, 28, 300);
  int pixels = 28, wrap = 300;
  GetParam().apply(*text_, pixels, wrap);
  cache_.Get(*text_, pixels, wrap);
  cache_.Get(*text_, pixels, wrap);
  EXPECT_EQ(cache_.Renders(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UiTextCacheChange,
    ::testing::Values(Change{"Text", [](Text& t, int&, int&) { t.text = "Who is there?"; }},
                      Change{"PixelSize", [](Text&, int& pixels, int&) { pixels = 56; }},
                      Change{"WrapWidth", [](Text&, int&, int& wrap) { wrap = 120; }},
                      Change{"Colour", [](Text& t, int&, int&) { t.color = {1, 0, 0, 1}; }},
                      Change{"Alignment", [](Text& t, int&, int&) { t.alignment = platform::TextAlignment::LEFT; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTextCacheTest, ALongerTextWrapsToMoreLinesInANarrowWidth) {
  text_->text = "a joke long enough to need a few lines when narrow";
  const int wideHeight = cache_.Get(*text_, 24, 2000).height;
  const auto& narrow = cache_.Get(*text_, 24, 150);
  EXPECT_GE(narrow.height, 3 * wideHeight);
  EXPECT_LE(narrow.width, 150);
}

TEST_F(UiTextCacheTest, AnEmptyTextHasNoPicture) {
  text_->text.clear();
  EXPECT_FALSE(cache_.Get(*text_, 28, 300).texture);
}

TEST_F(UiTextCacheTest, SweepForgetsTheTextsThatWereDestroyed) {
  cache_.Get(*text_, 28, 300);
  cache_.Sweep();
  EXPECT_EQ(cache_.Size(), 1u);
  scene_->DestroyImmediate(*scene_->Find("Label"));
  cache_.Sweep();
  EXPECT_EQ(cache_.Size(), 0u);
}

TEST(FontLibrary, MissingFontsAreAnErrorThatNamesThePackage) {
  testing_support::TempDir empty;
  const std::filesystem::path folders[] = {empty.Path()};
  try {
    platform::FontLibrary fonts(folders);
    FAIL() << "expected an error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("DejaVuSans.ttf"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("fonts-dejavu-core"), std::string::npos) << e.what();
  }
}

}  // namespace
