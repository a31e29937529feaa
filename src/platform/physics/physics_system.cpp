#include "platform/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/app/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"

namespace platform {
namespace {

// Below this cosine an approach counts as grazing, so the skin does not stop it far back.
constexpr float kMinFacing = 0.2f;

}  // namespace

void Collider::OnEnable() { Engine::Current().Physics().Add(*this); }

void Collider::OnDisable() {
  if (Engine* engine = Engine::TryCurrent()) engine->Physics().Remove(*this);
}

PhysicsSystem::PhysicsSystem(std::unique_ptr<PhysicsWorld> world) : world_(std::move(world)) {}

void PhysicsSystem::SetGravity(Vec3 gravity) {
  if (!std::isfinite(gravity.x) || !std::isfinite(gravity.y) || !std::isfinite(gravity.z)) {
    throw std::invalid_argument("Physics: gravity must be finite");
  }
  gravity_ = gravity;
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
  collider.bodyPosition_ = desc.position;
  collider.bodyRotation_ = desc.rotation;
  collider.bodyLayer_ = desc.layer;
  colliders_.push_back(&collider);
}

void PhysicsSystem::Remove(Collider& collider) {
  if (!world_ || collider.body_ == kNoBody) return;
  // Detach first, so a handler below that disables it again finds nothing to do.
  const BodyId body = collider.body_;
  collider.body_ = kNoBody;
  std::erase(colliders_, &collider);
  std::erase_if(hits_, [body](const ContactPair& p) { return p.a == body || p.b == body; });
  // Only a body that touched something allocates here, and removal is no per-step work.
  std::vector<ContactPair> ended;
  contacts_.Forget(body, enterCursor_, ended);
  // Announce the ends while the body still names its collider.
  for (const ContactPair& pair : ended) {
    const BodyId otherId = pair.a == body ? pair.b : pair.a;
    if (!world_->Contains(otherId)) continue;
    Deliver(collider, *static_cast<Collider*>(world_->UserData(otherId)), ContactKind::TriggerExit);
  }
  world_->Remove(body);
}

void PhysicsSystem::AddBody(Rigidbody& body) {
  if (std::find(bodies_.begin(), bodies_.end(), &body) == bodies_.end()) bodies_.push_back(&body);
}

void PhysicsSystem::RemoveBody(Rigidbody& body) { std::erase(bodies_, &body); }

void PhysicsSystem::SyncTransform(Collider& c) {
  if (!world_ || c.body_ == kNoBody) return;
  Transform& t = c.GetTransform();
  const Vec3 position = t.Position();
  const Quat rotation = t.Rotation();
  if (position != c.bodyPosition_ || rotation != c.bodyRotation_) {
    world_->SetPose(c.body_, position, rotation);
    c.bodyPosition_ = position;
    c.bodyRotation_ = rotation;
  }
  const Vec3 scale = t.LossyScale();
  if (scale != c.bodyScale_) {
    world_->SetScale(c.body_, scale);
    c.bodyScale_ = scale;
  }
  const int layer = c.GetGameObject().Layer();
  if (layer != c.bodyLayer_) {
    world_->SetLayer(c.body_, layer);
    c.bodyLayer_ = layer;
  }
}

void PhysicsSystem::SyncTransforms() {
  for (Collider* c : colliders_) SyncTransform(*c);
}

void PhysicsSystem::Step(float deltaTime) {
  // By index: a body's move cannot add or remove bodies, but keep it safe if one does.
  for (std::size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Step(deltaTime, gravity_);
  if (!world_) return;
  // Without colliders and with no contact left to end there is nothing to find or announce:
  // a scene without bodies steps physics every fixed step for nothing.
  if (colliders_.empty() && hits_.empty() && contacts_.Current().empty() && contacts_.Entered().empty() &&
      contacts_.Exited().empty()) {
    return;
  }
  SyncTransforms();
  world_->Update();
  contacts_.Update(world_->Overlaps(), hits_);
  hits_.clear();
  DeliverContacts();
}

void PhysicsSystem::DeliverContacts() {
  enterCursor_ = 0;
  exits_.clear();
  for (const ContactPair& pair : contacts_.Exited()) {
    exits_.push_back({static_cast<Collider*>(world_->UserData(pair.a)),
                      static_cast<Collider*>(world_->UserData(pair.b))});
  }
  for (std::size_t i = 0; i < exits_.size(); ++i) {
    Collider* a = exits_[i].a.Get();
    Collider* b = exits_[i].b.Get();
    if (a && b) Deliver(*a, *b, ContactKind::TriggerExit);
  }
  exits_.clear();

  const auto entered = contacts_.Entered();
  // A pair counts as announced once its delivery is over: a side removed while its enter is
  // being delivered gets no exit for it.
  for (enterCursor_ = 0; enterCursor_ < entered.size(); ++enterCursor_) {
    const ContactPair pair = entered[enterCursor_];
    // Blank when a body went during this delivery.
    if (pair.a == kNoBody || !world_->Contains(pair.a) || !world_->Contains(pair.b)) continue;
    auto* a = static_cast<Collider*>(world_->UserData(pair.a));
    auto* b = static_cast<Collider*>(world_->UserData(pair.b));
    const bool trigger = a->isTrigger || b->isTrigger;
    Deliver(*a, *b, trigger ? ContactKind::TriggerEnter : ContactKind::CollisionEnter);
  }
}

void PhysicsSystem::Deliver(Collider& a, Collider& b, ContactKind kind) {
  if (&a.GetGameObject() == &b.GetGameObject()) return;
  // An exit of a solid pair has no call of its own.
  if (kind == ContactKind::TriggerExit && !a.isTrigger && !b.isTrigger) return;
  const Ref<Collider> guardB(&b);
  DeliverTo(a, b, kind);
  const Ref<Collider> guardA(&a);
  if (guardA && guardB) DeliverTo(b, a, kind);
}

void PhysicsSystem::DeliverTo(Collider& self, Collider& other, ContactKind kind) {
  GameObject& object = self.GetGameObject();
  const Ref<GameObject> objectAlive(&object);
  const Ref<Collider> otherAlive(&other);
  // By index and re-checked: a handler may add components or destroy either object.
  for (std::size_t i = 0; objectAlive && otherAlive && i < object.Components().size(); ++i) {
    Component& c = *object.Components()[i];
    if (object.IsDestroyed() || !c.IsActiveAndEnabled()) continue;
    switch (kind) {
      case ContactKind::TriggerEnter:
        ComponentCalls::OnTriggerEnter(c, other);
        break;
      case ContactKind::TriggerExit:
        ComponentCalls::OnTriggerExit(c, other);
        break;
      case ContactKind::CollisionEnter:
        ComponentCalls::OnCollisionEnter(c, other);
        break;
    }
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

Vec3 PhysicsSystem::SweepToContact(Collider& mover, Vec3 from, Vec3 motion, float skin, SceneHit& hit) {
  hit = SceneHit{};
  const float length = Length(motion);
  if (!world_ || mover.body_ == kNoBody || !(length > 0)) return from + motion;
  const Vec3 direction = motion / length;
  // Looks a skin further than the motion: a motion ending just short of a surface (or on it)
  // stops a skin away too, so the next motion never starts touching it.
  RaycastHit raw;
  const std::uint32_t mask = CollisionMask(mover.GetGameObject().Layer());
  if (!world_->ConvexSweep(mover.body_, from, from + direction * (length + skin / kMinFacing), mask, raw)) {
    return from + motion;
  }
  const Vec3 normal = Dot(raw.normal, direction) > 0 ? -raw.normal : raw.normal;
  // The skin is kept across the surface, not along a slanted approach.
  const float facing = std::max(-Dot(direction, normal), kMinFacing);
  const float travel = raw.distance - skin / facing;
  if (travel >= length) return from + motion;  // within reach, but not in the way
  auto* other = static_cast<Collider*>(raw.userData);
  hit = SceneHit{raw.point, normal, raw.distance, other, &other->GetTransform()};
  hits_.push_back({mover.body_, raw.body});
  return from + direction * std::max(travel, 0.0f);
}

void PhysicsSystem::SweepTriggers(Collider& mover, Vec3 from, Vec3 to) {
  if (!world_ || mover.body_ == kNoBody) return;
  triggers_.clear();
  world_->SweepTriggers(mover.body_, from, to, CollisionMask(mover.GetGameObject().Layer()), triggers_);
  for (BodyId trigger : triggers_) hits_.push_back({mover.body_, trigger});
}

std::uint32_t PhysicsSystem::CollisionMask(int layer) const {
  std::uint32_t mask = 0;
  for (int other = 0; other < kLayerCount; ++other) {
    if (world_->LayerCollision(layer, other)) mask |= LayerBit(other);
  }
  return mask;
}

}  // namespace platform
