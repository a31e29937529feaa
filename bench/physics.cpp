// Overlap detection on a world of 200 bodies: the engine's PhysicsWorld (SetPose for the
// movers, Update, Overlaps) against the same bodies in a bare btCollisionWorld that only
// runs performDiscreteCollisionDetection. Prints the ratio of the two at the end.
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/backends/bullet/bullet_backend.h"

namespace {

using platform::Quat;
using platform::Vec3;

// The first kMovers bodies of the scene are the ones that move; the rest keep their starting pose.
constexpr int kBodies = 200;
constexpr int kMovers = 8;

struct SceneBody {
  bool sphere;
  Vec3 size;  // half extents, or radius in x
  Vec3 position;
  Quat rotation;
  bool trigger;
};

// A fixed, crowded scene: boxes and spheres of assorted sizes packed so that many touch.
std::vector<SceneBody> Scene() {
  // The fixed seed gives both benchmarks the same bodies. Each value depends on all draws before
  // it, so adding, removing or reordering a draw changes the rest of the scene.
  std::mt19937 random(12345);
  std::uniform_real_distribution<float> coordinate(-12, 12);
  std::uniform_real_distribution<float> extent(0.3f, 1.5f);
  std::uniform_real_distribution<float> angle(0, 360);
  std::vector<SceneBody> bodies;
  for (int i = 0; i < kBodies; ++i) {
    SceneBody body;
    body.sphere = i % 3 == 0;
    // Three extents are drawn for spheres too, though they use only x, which keeps the number of
    // draws per body constant.
    body.size = {extent(random), extent(random), extent(random)};
    // The factor 0.4 flattens the cloud to y between -4.8 and 4.8, which crowds the bodies
    // together.
    body.position = {coordinate(random), coordinate(random) * 0.4f, coordinate(random)};
    body.rotation = Quat::Euler({angle(random), angle(random), angle(random)});
    // Every seventh body is a trigger, whatever its shape: body 0 and body 21 are trigger spheres,
    // body 7 is a trigger box.
    body.trigger = i % 7 == 0;
    bodies.push_back(body);
  }
  return bodies;
}

// Where mover i stands at a step: a sway along x about its place in the scene.
Vec3 MoverPosition(const SceneBody& body, int mover, long step) {
  // The pose is computed from the step alone, so no error builds up and both worlds see the same
  // motion. The mover's index shifts its phase: at step 10 mover 0 is 3 * sin(0.5) = 1.44 off its
  // place. A full sway takes about 126 steps.
  return body.position + Vec3{3.0f * std::sin(0.05f * static_cast<float>(step) + static_cast<float>(mover)), 0, 0};
}

void QuillopWorld(benchmark::State& state) {
  const std::vector<SceneBody> scene = Scene();
  auto world = platform::CreateBulletPhysicsWorld();
  std::vector<platform::BodyId> ids;
  for (const SceneBody& body : scene) {
    platform::BodyDesc desc;
    desc.shape = body.sphere ? platform::Shape::Sphere(body.size.x) : platform::Shape::Box(body.size);
    desc.position = body.position;
    desc.rotation = body.rotation;
    desc.isTrigger = body.trigger;
    // ids runs parallel to scene, so ids[m] and scene[m] name the same body in the loop below.
    ids.push_back(world->Add(desc));
  }
  long step = 0;
  std::size_t pairs = 0;
  for (auto _ : state) {
    for (int m = 0; m < kMovers; ++m) {
      world->SetPose(ids[m], MoverPosition(scene[m], m, step), scene[m].rotation);
    }
    // Update comes after all the movers are posed and before Overlaps is read, so the pairs belong
    // to this step.
    world->Update();
    pairs = world->Overlaps().size();
    benchmark::DoNotOptimize(world->Overlaps().data());
    ++step;
  }
  // The number of pairs at the last step, not an average.
  state.counters["pairs"] = static_cast<double>(pairs);
}

// Member order matters here: the world is built last from the members above it and destroyed
// first. The destructor body runs before any member goes, so the objects leave the world while
// they and their shapes still exist.
struct BareBullet {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  std::vector<std::unique_ptr<btConvexShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  btCollisionWorld world{&dispatcher, &broadphase, &configuration};

  ~BareBullet() {
    for (auto& object : objects) world.removeCollisionObject(object.get());
  }
};

btTransform Pose(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                     btVector3(position.x, position.y, position.z));
}

void BulletBaseline(benchmark::State& state) {
  const std::vector<SceneBody> scene = Scene();
  BareBullet bullet;
  for (const SceneBody& body : scene) {
    if (body.sphere) {
      bullet.shapes.push_back(std::make_unique<btSphereShape>(body.size.x));
    } else {
      // body.size already holds half extents, which is what btBoxShape takes.
      bullet.shapes.push_back(std::make_unique<btBoxShape>(btVector3(body.size.x, body.size.y, body.size.z)));
    }
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(bullet.shapes.back().get());
    object->setWorldTransform(Pose(body.position, body.rotation));
    bullet.world.addCollisionObject(object.get());
    bullet.objects.push_back(std::move(object));
  }
  long step = 0;
  for (auto _ : state) {
    for (int m = 0; m < kMovers; ++m) {
      // Setting the transform is enough: the detection call refreshes the bounding boxes itself
      // before it looks for pairs.
      bullet.objects[m]->setWorldTransform(Pose(MoverPosition(scene[m], m, step), scene[m].rotation));
    }
    bullet.world.performDiscreteCollisionDetection();
    ++step;
  }
  // Bullet can keep a manifold for a pair whose bounding boxes overlap while the shapes are apart,
  // so this need not equal the other benchmark's pairs.
  state.counters["manifolds"] = bullet.dispatcher.getNumManifolds();
}

BENCHMARK(QuillopWorld);
BENCHMARK(BulletBaseline);

// Keeps each benchmark's CPU times per iteration so main can print the ratio of medians.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      const std::string& name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        // Repetitions of one benchmark add up under its name, for Median to choose from.
        times_[name].push_back(run.GetAdjustedCPUTime());
      } else if (run.aggregate_name == "median") {
        medians_[name] = run.GetAdjustedCPUTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatio() {
    const double ours = Median("QuillopWorld");
    const double base = Median("BulletBaseline");
    // A median of 0 means that the benchmark did not run, for instance when a filter left it out;
    // no ratio is printed then.
    if (ours > 0 && base > 0) std::printf("QuillopWorld / BulletBaseline = %.2fx\n", ours / base);
  }

 private:
  double Median(const std::string& name) {
    // The library's own median, reported when repetitions are on, takes precedence. Otherwise the
    // middle sample is used, the upper one of an even count: index 2 of 4.
    if (const auto it = medians_.find(name); it != medians_.end()) return it->second;
    std::vector<double>& times = times_[name];
    if (times.empty()) return 0;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
  }

  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
