// The physics step of a runner level: a player capsule on a character controller running
// through 200 box colliders (ground slices, obstacles beside its lane, trigger gates across
// it) with contacts delivered, against a bare btCollisionWorld holding the same bodies that
// only moves the capsule and runs performDiscreteCollisionDetection.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/app/engine.h"
#include "platform/backends/bullet/bullet_backend.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "ratio_reporter.h"
#include "platform/backends/null/recording_engine_options.h"
#include "platform/app/engine_options.h"
#include "platform/physics/physics_system.h"
#include "platform/scene/scene_manager.h"

namespace {

using platform::Vec3;

// Level() lays slices 10 units long, so kGround times 10 has to stay equal to kLength for the
// floor to cover the whole run: 20 * 10 = 200.
constexpr int kGround = 20;
constexpr int kObstacles = 150;
constexpr int kGates = 30;
constexpr float kLength = 200;
constexpr float kStep = 0.02f;
constexpr Vec3 kRun{0, -0.02f, 0.6f};  // 30 units per second forward, with a fall term
constexpr Vec3 kStart{0, 1.1f, 1};

// size holds full edge lengths; the baseline halves them, since btBoxShape takes half extents.
struct LevelBox {
  Vec3 position;
  Vec3 size;
  bool trigger;
};

std::vector<LevelBox> Level() {
  std::vector<LevelBox> boxes;
  for (int i = 0; i < kGround; ++i) {
    // A slab 1 high centred at y = -0.5 has its top at y = 0. Centres at z = 5, 15, ... 195 make
    // the slices meet edge to edge.
    boxes.push_back({{0, -0.5f, 10.0f * static_cast<float>(i) + 5}, {10, 1, 10}, false});
  }
  for (int i = 0; i < kObstacles; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    // Sides alternate while the offset cycles through 2, 3 and 4: i = 0 gives x = -2, i = 1 gives
    // 3, i = 2 gives -4. The nearest inner face is 1.5 from the lane's centre, clear of a capsule
    // of radius 0.5 running along x = 0.
    boxes.push_back({{side * (2.0f + static_cast<float>(i % 3)), 0.5f, kLength * static_cast<float>(i) / kObstacles},
                     {1, 1, 1},
                     false});
  }
  for (int i = 0; i < kGates; ++i) {
    // The added half centres each gate in its share of the track, from z = 3.33 to 196.67, all
    // before the wrap at 198. A capsule of radius 0.5 overlaps a gate 0.3 thick over 1.3 units of
    // travel, so steps of 0.6 cannot skip it.
    boxes.push_back({{0, 1.5f, kLength * (static_cast<float>(i) + 0.5f) / kGates}, {8, 3, 0.3f}, true});
  }
  return boxes;
}

// Counts contact calls, as a gate or the player would react to them.
class Listener : public platform::Component {
 public:
  int calls = 0;

 protected:
  void OnTriggerEnter(platform::Collider&) override { ++calls; }
  void OnTriggerExit(platform::Collider&) override { ++calls; }
  void OnCollisionEnter(platform::Collider&) override { ++calls; }
};

void PhysicsLevelStep(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "quillop_bench_physics_level";
  std::filesystem::create_directories(root / "scenes");
  // The temporary stream closes at the end of this statement, so the file is complete before Load
  // reads it. Its object list is empty because the boxes come from Level(), which the baseline
  // shares.
  std::ofstream(root / "scenes" / "level.json") << R"({"name": "level", "objects": []})";
  platform::EngineOptions options = platform::RecordingEngineOptions();
  options.assetRoot = root;
  options.makePhysics = platform::CreateBulletPhysicsWorld;
  platform::Engine engine(std::move(options));
  platform::Scene& scene = engine.Scenes().Load("level");
  for (const LevelBox& box : Level()) {
    platform::GameObject& object = scene.CreateObject("Box");
    object.GetTransform().SetPosition(box.position);
    auto collider = std::make_unique<platform::BoxCollider>();
    collider->size = box.size;
    collider->isTrigger = box.trigger;
    object.AddComponent(std::move(collider));
    object.AddComponent<Listener>();
  }
  platform::GameObject& player = scene.CreateObject("Player");
  player.GetTransform().SetPosition(kStart);
  auto& controller = player.AddComponent<platform::CharacterController>();
  auto& listener = player.AddComponent<Listener>();
  platform::PhysicsSystem& physics = engine.Physics();

  for (auto _ : state) {
    // The sync leads the step because the jump back to kStart, at the end of a pass, is written to
    // the transform and has to come before the next Move.
    physics.SyncTransforms();
    controller.Move(kRun);
    physics.Step(kStep);
    if (player.GetTransform().Position().z > kLength - 2) player.GetTransform().SetPosition(kStart);
  }
  // Counts the player's own listener only, summed over all iterations, so it grows with the
  // iteration count.
  state.counters["contact_calls"] = listener.calls;
  std::filesystem::remove_all(root);
}

btTransform At(Vec3 p) { return btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)); }

void PhysicsLevelStep_Baseline(benchmark::State& state) {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher(&configuration);
  btDbvtBroadphase broadphase;
  // Shapes and objects sit outside the inner block so that they outlive the world, which holds
  // plain pointers to them.
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  {
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    for (const LevelBox& box : Level()) {
      shapes.push_back(std::make_unique<btBoxShape>(btVector3(box.size.x, box.size.y, box.size.z) * 0.5f));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shapes.back().get());
      object->setWorldTransform(At(box.position));
      if (box.trigger) object->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
      world.addCollisionObject(object.get());
      objects.push_back(std::move(object));
    }
    // Bullet's capsule height leaves out the round caps, so this one is 1 + 2 * 0.5 = 2 tall and
    // starts 0.1 above the floor.
    shapes.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
    btCollisionObject capsule;
    capsule.setCollisionShape(shapes.back().get());
    capsule.setWorldTransform(At(kStart));
    world.addCollisionObject(&capsule);
    Vec3 position = kStart;
    for (auto _ : state) {
      // The fall term is dropped: this world only detects contacts and nothing would push the
      // capsule back out of the floor.
      position += Vec3{kRun.x, 0, kRun.z};
      if (position.z > kLength - 2) position = kStart;
      capsule.setWorldTransform(At(position));
      world.performDiscreteCollisionDetection();
    }
    state.counters["manifolds"] = dispatcher.getNumManifolds();
    // The capsule is declared after the world and so is destroyed before it; it has to be taken
    // out first.
    world.removeCollisionObject(&capsule);
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
}

BENCHMARK(PhysicsLevelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsLevelStep_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv); }
