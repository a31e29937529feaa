#pragma once

#include "platform/backends/gles/gl_objects.h"
#include "platform/backends/gles/shader_program.h"
#include "platform/backends/gles/ui_picture_textures.h"
#include "platform/backends/gles/ui_text_cache.h"
#include "platform/core/math.h"

namespace platform {

class FontLibrary;
class GameObject;
class PictureLibrary;
class Scene;

// The screen-space UI pass, over what is already in the framebuffer: every active Canvas of
// a scene, each object's Image (its picture stretched over its rectangle and tinted by its
// colour, or without a picture the rectangle in its colour) and Text (wrapped in its
// rectangle, aligned, centred up and down) in hierarchy order, so later objects cover
// earlier ones. Each object's scale (its transform's local x and y scale) grows or shrinks
// its rectangle, and everything under it, about its pivot. A button that is not
// interactable is drawn dimmed, with everything on it.
class UiRenderer {
 public:
  // Needs the GL context current while it lives.
  UiRenderer(const ShaderProgram& program, FontLibrary& fonts, PictureLibrary& pictures, UploadChecks& checks);

  // Draws into the current framebuffer of width × height pixels.
  void Draw(const Scene& scene, int width, int height);
  const UiTextCache& Texts() const { return texts_; }

 private:
  // Canvas units to canvas units: what the scales of an object and those above it do.
  struct Scaling {
    Vec2 scale{1, 1};
    Vec2 offset;
    Vec2 Apply(Vec2 p) const { return {p.x * scale.x + offset.x, p.y * scale.y + offset.y}; }
  };
  // A rectangle in framebuffer pixels, y down from the top-left.
  struct PixelBox {
    float left, top, width, height;
  };

  void DrawTree(const GameObject& object, bool onCanvas, bool dimmed, Scaling scaling);
  void DrawImage(const GameObject& object, const PixelBox& box, bool dimmed);
  void DrawText(const GameObject& object, const PixelBox& box, Vec2 scale, bool dimmed);
  void Quad(const PixelBox& box, GLuint texture, Color color);

  const ShaderProgram& program_;
  GLint rectUniform_;
  GLint screenUniform_;
  GLint colorUniform_;
  UiTextCache texts_;
  UiPictureTextures pictures_;
  GlTexture white_;  // what a plain rectangle is filled with
  GlVertexArray quad_;  // no attributes: the corners come from the vertex index
  int screenHeight_ = 0;
};

}  // namespace platform
