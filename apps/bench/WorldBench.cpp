/*
 * Measures physics under different loads: walkers in a town, pushed crates, thrown things coming
 * to rest, and rays that gather every hit. Each benchmark fills a World of its own, and the
 * stepping ones advance it by the physics step's length per frame. BuildTown serves both the
 * walkers and the rays, and its fixed seed gives them the same town on each run.
 */
#include <benchmark/benchmark.h>

#include <optional>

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
    // Must come before the first SpotInTown, or the layout would differ from run to run and the
    // times could not be compared.
    Random::Seed(1);
    const auto addBox = [](Vector3 center, Vector3 size) {
        SceneObject::Create("Box")->AddComponent<BoxCollider>()->Object().SetLocalPose(center, {}, size);
    };
    addBox({0, -0.5f, 0}, {4 * TownRadius, 1, 4 * TownRadius});
    // Counts from 1 because the ground is the first of the 2,000 boxes. Centres lie at height 0,
    // so each box is half sunk into the ground.
    for (int i = 1; i < 2000; ++i) addBox(SpotInTown(), {Random::Range(0.5f, 4.0f), Random::Range(2.0f, 20.0f), 2});

    Resources::Mount(
        std::make_shared<MemoryContent>(std::map<std::string, std::string>{{"Walker.template", R"({"components": [
        {"$type": "RigidBody", "stepHeight": 0.35, "freezeRotation": [true, true, true]},
        {"$type": "CapsuleCollider", "center": [0, 1.2, 0], "radius": 0.3, "height": 1.6, "friction": 0}]})"}}));
    std::vector<Ref<RigidBody>> walkers;
    while (walkers.size() < 200) {
        const Vector3 spot = SpotInTown();
        // The ray down meets the ground in any case, so more than one hit means that something
        // stands on this spot, and another is drawn. The loop runs until 200 walkers have found a
        // place.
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
            // A small turn on each step bends the walk into a curve, so that walkers keep meeting
            // different boxes.
            walker->Object().Rotate({0, 0.3f, 0});
            // Set anew on each step, so that friction and collisions cannot bring a walker to a
            // lasting stop.
            walker->SetVelocity(walker->Object().Forward() * 1.5f);
        }
        world.Frame(Time::PhysicsDelta());
    }
}
BENCHMARK(StepWalkingBodies)->Unit(benchmark::kMillisecond);

/// 200 crates pushed along a floor, and with an argument of 1 a phone spinning in the air far off, awake all along.
void StepMovingCrates(benchmark::State& state) {
    World world;
    SceneObject::Create("Floor")->AddComponent<BoxCollider>()->Object().SetLocalPose({0, -0.5f, 0}, {}, {400, 1, 400});
    std::vector<Ref<RigidBody>> crates;
    for (int i = 0; i < 200; ++i) {
        const int column = i % 20;
        const int row = i / 20;
        const Ref<BoxCollider> crate = SceneObject::Create("Crate")->AddComponent<BoxCollider>();
        // Twenty columns and ten rows, 4 apart: crate 25 is in column 5 of row 1, at x -20 and z
        // -16.
        crate->Object().SetPosition({static_cast<float>(column) * 4 - 40, 0.5f, static_cast<float>(row) * 4 - 20});
        crates.push_back(crate->Object().AddComponent<RigidBody>());
    }
    if (state.range(0) > 0) {
        const Ref<BoxCollider> phone = SceneObject::Create("Phone")->AddComponent<BoxCollider>();
        phone->SetSize({0.04f, 0.08f, 0.14f});
        // The crates start between z -20 and 16 and are pushed along x, so the phone at z 85 stays
        // clear of them.
        phone->Object().SetPosition({0, 5, 85});
        const Ref<RigidBody> body = phone->Object().AddComponent<RigidBody>();
        // Without gravity it never lands, and so has no floor to come to rest on.
        body->SetUseGravity(false);
        body->AddTorque({0, 3, 1}, ForceMode::VelocityChange);
    }
    for ([[maybe_unused]] auto _ : state) {
        // Only the sideways speed is forced; the vertical one is kept, so that falling and resting
        // stay with the physics.
        for (RigidBody* crate : crates) crate->SetVelocity({2, crate->Velocity().y, 0});
        world.Frame(Time::PhysicsDelta());
    }
}
BENCHMARK(StepMovingCrates)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Twenty things that people carry, thrown tumbling onto a ground of large triangles, until they rest.
void ThrowThingsOntoAMesh(benchmark::State& state) {
    const Vector3 sizes[] = {{0.04f, 0.08f, 0.14f}, {0.08f, 0.12f, 0.08f}, {0.12f, 0.46f, 0.36f}, {0.06f, 0.2f, 0.85f}};
    for ([[maybe_unused]] auto _ : state) {
        // Building the world and taking it down are kept out of the timing. Every pass needs a
        // fresh world, because the things of the last one have already landed.
        state.PauseTiming();
        std::optional<World> world(std::in_place);
        Resources::Mount(std::make_shared<MemoryContent>(std::map<std::string, std::string>{{"Ground.template", R"({
            "scale": [64, 2, 64], "components": [{"$type": "MeshCollider", "mesh": {"$type": "Mesh", "shape": "Cube"}}]})"}}));
        Instantiate(Resources::Load<SceneObject>("Ground"), {0, -1, 0}, {});
        for (int i = 0; i < 20; ++i) {
            const Ref<BoxCollider> thing = SceneObject::Create("Thing")->AddComponent<BoxCollider>();
            // Size, place, turn and spin all follow from the index, so each pass throws the same
            // set: thing 7 has the fourth size, x -6, a turn of 119 degrees and a torque of 1
            // about z.
            thing->SetSize(sizes[i % 4]);
            thing->Object().SetPosition({static_cast<float>(i) * 2 - 20, 1.4f, 0});
            thing->Object().SetRotation(FromEuler(0, static_cast<float>(i) * 17, 0));
            const Ref<RigidBody> body = thing->Object().AddComponent<RigidBody>();
            body->AddTorque({1, 0.3f, static_cast<float>(i % 3)}, ForceMode::VelocityChange);
            body->AddForce({1, 0.3f, 0}, ForceMode::VelocityChange);
        }
        state.ResumeTiming();
        for (int frame = 0; frame < 150; ++frame) world->Frame(Time::PhysicsDelta());
        state.PauseTiming();
        // The optional lets the world be destroyed here, while the clock is stopped, and before
        // the next pass makes another.
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(ThrowThingsOntoAMesh)->Unit(benchmark::kMillisecond);

void CastAllHitsRay(benchmark::State& state) {
    World world;
    BuildTown();
    // A corner of the town, higher than the tallest box, so that the rays slant down across the
    // town to random spots. Drawing the spot is part of the timed work.
    const Vector3 roof(-TownRadius, 25, -TownRadius);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(Physics::RaycastAll(Ray(roof, SpotInTown() - roof), 6000));
}
BENCHMARK(CastAllHitsRay)->Unit(benchmark::kMicrosecond);

}  // namespace
