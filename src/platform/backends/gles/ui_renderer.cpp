#include "platform/backends/gles/ui_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace platform {

namespace {

// How much of its colour a disabled button keeps.
constexpr float kDimmedShade = 0.55f;

// The plain rectangles' texture is not a power of two wide or high, like the pictures and
// most texts: a software rasteriser (llvmpipe) compiles a shader variant for each kind of
// texture size, and the first frame then needs one, not two.
constexpr int kWhiteSide = 3;

std::array<unsigned char, 4 * kWhiteSide * kWhiteSide> MakeWhite() {
  std::array<unsigned char, 4 * kWhiteSide * kWhiteSide> white;
  white.fill(255);
  return white;
}

template <class T>
const T* Enabled(const GameObject& object) {
  const T* component = object.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

Color Dim(Color color, bool dimmed) {
  if (!dimmed) return color;
  return {color.r * kDimmedShade, color.g * kDimmedShade, color.b * kDimmedShade, color.a};
}

}  // namespace

UiRenderer::UiRenderer(const ShaderProgram& program, FontLibrary& fonts, PictureLibrary& pictures,
                       UploadChecks& checks)
    : program_(program),
      rectUniform_(program.Uniform("uRect")),
      screenUniform_(program.Uniform("uScreen")),
      colorUniform_(program.Uniform("uColor")),
      texts_(fonts, checks),
      pictures_(pictures, checks),
      quad_(MakeGlVertexArray()) {
  const std::array<unsigned char, 4 * kWhiteSide * kWhiteSide> white = MakeWhite();
  white_ = MakeRgbaTexture(kWhiteSide, kWhiteSide, kWhiteSide, white.data(), checks, "make the UI's plain texture");
  glUseProgram(program_.Id());
  glUniform1i(program_.Uniform("uTexture"), 0);
  checks.After("set up the UI program");
}

void UiRenderer::Draw(const Scene& scene, int width, int height) {
  screenHeight_ = height;
  texts_.Sweep();
  glViewport(0, 0, width, height);
  glUseProgram(program_.Id());
  glUniform2f(screenUniform_, static_cast<float>(width), static_cast<float>(height));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(quad_.Get());
  for (const auto& root : scene.Roots()) DrawTree(*root, false, false, {});
  glBindVertexArray(0);
}

void UiRenderer::DrawTree(const GameObject& object, bool onCanvas, bool dimmed, Scaling scaling) {
  if (!object.ActiveInHierarchy()) return;
  const bool isCanvas = Enabled<Canvas>(object) != nullptr;
  onCanvas = onCanvas || isCanvas;
  if (onCanvas) {
    if (const Button* button = Enabled<Button>(object); button && !button->interactable) dimmed = true;
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (rect && !isCanvas) {
      // About the pivot: pivot + (p - pivot) * s, after what the parents' scales do.
      const Vec3 s = object.GetTransform().LocalScale();
      const Vec2 pivot = rect->CanvasPivot();
      scaling = {{scaling.scale.x * s.x, scaling.scale.y * s.y},
                 scaling.Apply({pivot.x - pivot.x * s.x, pivot.y - pivot.y * s.y})};
    }
    if (rect && (Enabled<Image>(object) || Enabled<Text>(object))) {
      const RectTransform::Rect r = rect->CanvasRect();
      const Canvas& canvas = rect->GetCanvas();
      const Vec2 a = canvas.CanvasToScreen(scaling.Apply(r.min));
      const Vec2 b = canvas.CanvasToScreen(scaling.Apply(r.max));
      const float top = static_cast<float>(screenHeight_) - std::max(a.y, b.y);
      const PixelBox box{std::min(a.x, b.x), top, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
      DrawImage(object, box, dimmed);
      DrawText(object, box, {std::fabs(scaling.scale.x), std::fabs(scaling.scale.y)}, dimmed);
    }
  }
  for (const auto& child : object.Children()) DrawTree(*child, onCanvas, dimmed, scaling);
}

void UiRenderer::DrawImage(const GameObject& object, const PixelBox& box, bool dimmed) {
  const Image* image = Enabled<Image>(object);
  if (!image) return;
  const Color c = Dim(image->color, dimmed);
  if (c.a <= 0 || box.width <= 0 || box.height <= 0) return;
  const GLuint texture = image->sprite.empty() ? white_.Get() : pictures_.Get(image->sprite).texture.Get();
  Quad(box, texture, c);
}

void UiRenderer::DrawText(const GameObject& object, const PixelBox& box, Vec2 scale, bool dimmed) {
  const Text* text = Enabled<Text>(object);
  const RectTransform* rect = object.GetComponent<RectTransform>();
  if (!text || text->text.empty()) return;
  // Laid out at the rectangle's unscaled size, so a scale tween stretches the same picture
  // rather than making a new one each frame.
  const RectTransform::Rect r = rect->ScreenRect();
  const int pixelSize = static_cast<int>(std::lround(text->fontSize * rect->GetCanvas().ScaleFactor()));
  const int wrapWidth = static_cast<int>(std::lround(r.Size().x));
  const UiTextCache::Picture& picture = texts_.Get(*text, pixelSize, wrapWidth);
  if (!picture.texture || scale.x <= 0 || scale.y <= 0) return;
  const float width = static_cast<float>(picture.width) * scale.x;
  const float height = static_cast<float>(picture.height) * scale.y;
  float left = box.left;
  if (text->alignment == TextAlignment::CENTER) left = box.left + (box.width - width) * 0.5f;
  if (text->alignment == TextAlignment::RIGHT) left = box.left + box.width - width;
  const float top = box.top + (box.height - height) * 0.5f;
  const float shade = dimmed ? kDimmedShade : 1.0f;
  // Whole pixels keep the glyphs sharp.
  Quad({std::round(left), std::round(top), width, height}, picture.texture.Get(),
       {shade, shade, shade, std::clamp(text->color.a, 0.0f, 1.0f)});
}

void UiRenderer::Quad(const PixelBox& box, GLuint texture, Color color) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform4f(rectUniform_, box.left, box.top, box.width, box.height);
  glUniform4f(colorUniform_, color.r, color.g, color.b, color.a);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace platform
