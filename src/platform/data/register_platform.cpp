/*
 * Fills a type registry with the engine's built-in components and one data asset, so that data
 * files can name them, set their fields and bind their methods. Each statement registers one type
 * and chains its fields onto the binder that comes back. Order matters only for the collider
 * family, where a derived type copies what its base has registered so far. No field here is marked
 * Required, so data may leave out each of them.
 */
#include "platform/data/register_platform.h"

#include "platform/data/registration.h"
#include "platform/animation/animator.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/template_variant.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/widgets.h"

namespace platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
  // The name passed here is the one data must use; without it AddType would fall back to the
  // type's dotted full name.
  RegisterComponent<Camera>(registry, "Camera")
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClipPlane", &Camera::nearClipPlane)
      .Field("farClipPlane", &Camera::farClipPlane)
      .Field("backgroundColor", &Camera::backgroundColor);
  // Must stay ahead of the four types below that inherit from it: InheritFrom throws a logic_error
  // when the base is not registered yet, and a field added to Collider after their registration
  // would not reach them.
  RegisterComponent<Collider>(registry, "Collider")
      .Field("isTrigger", &Collider::isTrigger)
      .Field("center", &Collider::center);
  // Inherits copies isTrigger and center first, so the field list becomes isTrigger, center, size.
  RegisterComponent<BoxCollider>(registry, "BoxCollider").Inherits<Collider>(registry).Field("size", &BoxCollider::size);
  RegisterComponent<SphereCollider>(registry, "SphereCollider")
      .Inherits<Collider>(registry)
      .Field("radius", &SphereCollider::radius);
  RegisterComponent<CapsuleCollider>(registry, "CapsuleCollider")
      .Inherits<Collider>(registry)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
  // Seven fields in all: two copied from Collider and the five named here.
  RegisterComponent<CharacterController>(registry, "CharacterController")
      .Inherits<Collider>(registry)
      .Field("radius", &CharacterController::radius)
      .Field("height", &CharacterController::height)
      .Field("skinWidth", &CharacterController::skinWidth)
      .Field("stepOffset", &CharacterController::stepOffset)
      .Field("slopeLimit", &CharacterController::slopeLimit);
  RegisterComponent<Rigidbody>(registry, "Rigidbody")
      .Field("isKinematic", &Rigidbody::isKinematic)
      .Field("useGravity", &Rigidbody::useGravity)
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag);

  RegisterComponent<Light>(registry, "Light")
      .Field("type", &Light::type)
      .Field("color", &Light::color)
      .Field("intensity", &Light::intensity)
      .Field("range", &Light::range)
      .Field("spotAngle", &Light::spotAngle);
  // An asset and not a component: its hooks have castAsset but no castComponent, so the scene
  // loader refuses "Material" as a component type.
  RegisterAsset<Material>(registry, "Material")
      .Field("color", &Material::color)
      .Field("emission", &Material::emission)
      .Field("texture", &Material::texture)
      .Field("textureColor", &Material::textureColor)
      .Field("textureScale", &Material::textureScale)
      .Field("textureOffset", &Material::textureOffset)
      .Field("unlit", &Material::unlit);
  RegisterComponent<MeshRenderer>(registry, "MeshRenderer")
      .Field("mesh", &MeshRenderer::mesh)
      .Field("material", &MeshRenderer::material);
  RegisterComponent<LineRenderer>(registry, "LineRenderer")
      .Field("positions", &LineRenderer::positions)
      .Field("width", &LineRenderer::width)
      .Field("color", &LineRenderer::color)
      .Field("useWorldSpace", &LineRenderer::useWorldSpace);
  RegisterComponent<SceneEnvironment>(registry, "SceneEnvironment").Field("settings", &SceneEnvironment::settings);
  RegisterComponent<TemplateVariant>(registry, "TemplateVariant")
      .Field("materials", &TemplateVariant::materials)
      .Field("hidden", &TemplateVariant::hidden);
  RegisterComponent<Animator>(registry, "Animator").Field("states", &Animator::states);

  RegisterComponent<Canvas>(registry, "Canvas").Field("size", &Canvas::size);
  RegisterComponent<RectTransform>(registry, "RectTransform")
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
  // The type of a member pointer names the class that declares the member. Were that a base of
  // Image, Field would add the needed upcast by itself, without Inherits.
  RegisterComponent<Image>(registry, "Image").Field("color", &Image::color).Field("sprite", &Image::sprite);
  RegisterComponent<Text>(registry, "Text")
      .Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment);
  // The method is a template argument, so Click gets a binder function of its own. MethodSignature
  // matches non-const methods with no parameter or one; another shape does not compile here.
  RegisterComponent<Button>(registry, "Button")
      .Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Method<&Button::Click>("Click");
  RegisterComponent<Slider>(registry, "Slider")
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method<&Slider::SetValue>("SetValue");
}

}  // namespace platform
