/*
 * Spawns particle systems, decals and trails, steps the game by seconds or frames, and checks the
 * resulting counts, positions and bounds against values worked out from speed, rate and lifetime.
 */
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "support/EngineTest.h"

namespace {

using engine::ParticleSystem;

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstFliesAtItsStartSpeedAndRemovesItsObject) {
    const auto object = Spawn(R"({"components": [{"$type": "ParticleSystem", "burst": 5, "duration": 0.1,
                                                 "size": [0, 0], "destroyWhenDone": true}]})");
    const auto system = object->GetComponent<ParticleSystem>();
    system->SetStartSpeed(10);
    RunSeconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 5);
    // Ten units a second for half a second is 5 along z; the size of zero keeps the particles' own
    // extent out of the bounds.
    EXPECT_NEAR(system->WorldBounds().Max().z, 5, 0.6);
    RunSeconds(0.7);
    EXPECT_FALSE(object);
}

TEST_F(ParticleTest, SteppedByHandItIgnoresTheGamesTime) {
    const auto system = Spawn(R"({"components": [{"$type": "ParticleSystem", "rate": 10, "loop": true,
                                                 "lifetime": [9, 9]}]})")
                            ->GetComponent<ParticleSystem>();
    system->Simulate(1.05f);
    RunSeconds(1);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Simulate(1, true, false);
    // The nine second lifetime lets none expire, and false carries on from 1.05 s instead of
    // starting over: 2.05 s at 10 a second makes 20.
    EXPECT_EQ(system->ParticleCount(), 20);
}

TEST_F(ParticleTest, AThrownDecalLandsOnTheWallOrElseTheGround) {
    Spawn(R"({"position": [0, -0.5, 0], "components": [{"$type": "BoxCollider", "size": [50, 1, 50]}]})");
    Spawn(R"({"position": [0, 1, 3], "components": [{"$type": "BoxCollider"}]})");
    const auto onWall = Spawn(R"({"position": [0, 1, 0], "components": [{"$type": "Decal", "reach": 4}]})");
    const auto onGround = Spawn(R"({"position": [9, 1, 0], "components": [{"$type": "Decal", "reach": 4}]})");
    RunFrames(2);
    EXPECT_LT(engine::Distance(onWall->Position(), engine::Vector3(0, 1, 2.5f)), 0.05);
    // From x = 9 the throw misses the wall, so the decal lands on the ground's top at y = 0, one
    // unit ahead.
    EXPECT_LT(engine::Distance(onGround->Position(), engine::Vector3(9, 0, 1)), 0.05);
    EXPECT_NEAR(onGround->Forward().y, 1, 1e-3);
}

TEST_F(ParticleTest, ATrailReachesBackOneLifetime) {
    const auto trail = Make<engine::TrailRenderer>();
    trail->lifetime = 0.5f;
    for (int frame = 0; frame < 80; ++frame) {
        trail->Object().Translate({1, 0, 0});
        RunFrames();
    }
    // The trail moves one unit a frame, so its length is the number of frames in one lifetime: 30
    // units if a frame took 1/60 s.
    EXPECT_NEAR(trail->WorldBounds().Size().x, 0.5 / FrameSeconds, 1.5);
}

}  // namespace
