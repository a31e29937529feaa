#include "platform/physics/physics_system.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"

namespace platform {

void Collider::OnEnable() { Engine::Current().Physics().Add(*this); }

void Collider::OnDisable() {
  if (Engine* engine = Engine::TryCurrent()) engine->Physics().Remove(*this);
}

void PhysicsSystem::Add(Collider& collider) {
  if (!world_ || collider.body_ != kNoBody) return;
  Transform& t = collider.GetTransform();
  BodyDesc desc;
  desc.shape = collider.LocalShape();
  desc.position = t.Position();
  desc.rotation = t.Rotation();
  desc.scale = t.LossyScale();
  desc.layer = collider.GetGameObject().Layer();
  desc.isTrigger = collider.isTrigger;
  desc.userData = &collider;
  collider.body_ = world_->Add(desc);
  collider.bodyScale_ = desc.scale;
  colliders_.push_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
  if (!world_ || collider.body_ == kNoBody) return;
  world_->Remove(collider.body_);
  collider.body_ = kNoBody;
  std::erase(colliders_, &collider);
}

void PhysicsSystem::SyncTransforms() {
  for (Collider* c : colliders_) {
    Transform& t = c->GetTransform();
    world_->SetPose(c->body_, t.Position(), t.Rotation());
    const Vec3 scale = t.LossyScale();
    if (scale != c->bodyScale_) {
      world_->SetScale(c->body_, scale);
      c->bodyScale_ = scale;
    }
    world_->SetLayer(c->body_, c->GetGameObject().Layer());
  }
}

bool PhysicsSystem::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                            QueryTriggerInteraction triggers, SceneHit& hit) {
  if (!world_) return false;
  SyncTransforms();
  RaycastHit raw;
  if (!world_->Raycast(ray, maxDistance, layerMask, triggers, raw)) return false;
  auto* collider = static_cast<Collider*>(raw.userData);
  hit = SceneHit{raw.point, raw.normal, raw.distance, collider, &collider->GetTransform()};
  return true;
}

}  // namespace platform
