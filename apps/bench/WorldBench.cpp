#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace {

using namespace engine;

constexpr float TownRadius = 150;

Vector3 SpotInTown() {
    return {Random::Range(-TownRadius, TownRadius), 0, Random::Range(-TownRadius, TownRadius)};
}

/// Ground with 2,000 boxes, and 200 walkers among them.
std::vector<Ref<RigidBody>> BuildTown() {
    Random::Seed(1);
    const auto addBox = [](Vector3 center, Vector3 size) {
        SceneObject::Create("Box")->AddComponent<BoxCollider>()->Object().SetLocalPose(center, {}, size);
    };
    addBox({0, -0.5f, 0}, {4 * TownRadius, 1, 4 * TownRadius});
    for (int i = 1; i < 2000; ++i) addBox(SpotInTown(), {Random::Range(0.5f, 4.0f), Random::Range(2.0f, 20.0f), 2});

    Resources::Mount(
        std::make_shared<MemoryContent>(std::map<std::string, std::string>{{"Walker.template", R"({"components": [
        {"$type": "RigidBody", "stepHeight": 0.35, "freezeRotation": [true, true, true]},
        {"$type": "CapsuleCollider", "center": [0, 1.2, 0], "radius": 0.3, "height": 1.6, "friction": 0}]})"}}));
    std::vector<Ref<RigidBody>> walkers;
    while (walkers.size() < 200) {
        const Vector3 spot = SpotInTown();
        if (Physics::RaycastAll(Ray(spot + Up * 50.0f, -Up)).size() > 1) continue;
        walkers.push_back(
            Instantiate(Resources::Load<RigidBody>("Walker"), spot, FromEuler(0, Random::Range(0.0f, 360.0f), 0)));
    }
    return walkers;
}

void StepWalkingBodies(benchmark::State& state) {
    World world;
    const std::vector<Ref<RigidBody>> walkers = BuildTown();
    for ([[maybe_unused]] auto _ : state) {
        for (RigidBody* walker : walkers) {
            walker->Object().Rotate({0, 0.3f, 0});
            walker->SetVelocity(walker->Object().Forward() * 1.5f);
        }
        world.Frame(Time::PhysicsDelta());
    }
}
BENCHMARK(StepWalkingBodies)->Unit(benchmark::kMillisecond);

void CastAllHitsRay(benchmark::State& state) {
    World world;
    BuildTown();
    const Vector3 roof(-TownRadius, 25, -TownRadius);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Physics::RaycastAll(Ray(roof, SpotInTown() - roof), 6000));
}
BENCHMARK(CastAllHitsRay)->Unit(benchmark::kMicrosecond);

}  // namespace
