/*
 * Drops 120 pieces of carried gear on and beside a jetty and checks where they come to rest. The
 * fixture spawns the sea and the jetty, the test throws copies with random spin and speed, and
 * after six seconds each is sorted by whether its body is held and how high it lies. Faults are
 * collected as text, so one run reports all of them with the throw that led there.
 */
#include <random>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;

constexpr float Surface = -1.5f;

/// A city's sea as its scenes have it, with a jetty over it as the harbours have them: 2.2 m wide, its deck at 0.
class WaterTest : public EngineTest {
protected:
    WaterTest() {
        MountContent();
        Spawn(fmt::format(R"({{"template": "Cities/Shared/Depths", "position": [0, {}, 0]}})", Surface));
        // A box 0.25 high centred at -0.125 has its top at exactly 0, and its long edges are at x
        // = -1.1 and 1.1.
        Spawn(R"({"name": "Jetty", "position": [0, -0.125, 0],
                  "components": [{"$type": "BoxCollider", "size": [2.2, 0.25, 12]}]})");
    }
};

TEST_F(WaterTest, WhatFallsOffAJettyGoesUnderAndStaysOutOfSightAndWhatLandsOnItLiesThere) {
    std::vector<engine::Ref<engine::Collider>> things;
    for (const std::string& file : engine::Resources::FilesIn("People/Gear")) {
        const auto thing = engine::Resources::Load<engine::Collider>(file.substr(0, file.rfind('.')));
        if (thing) things.push_back(thing);
    }
    ASSERT_GE(things.size(), 8u) << "the things people carry that have a collider";
    // The fixed seed repeats the same throws on every run of a build, so a reported drop can be
    // found again by its number.
    std::mt19937 dice(45);
    std::uniform_real_distribution<float> unit(0, 1);
    struct Drop {
        engine::Ref<engine::Collider> copy;
        std::string what;
    };
    std::vector<Drop> drops;
    for (int i = 0; i < 120; ++i) {
        const engine::Ref<engine::Collider>& thing = things[i % things.size()];
        // Let go in a hand over the deck or beside it, away from the body and never downwards, spun as it is thrown.
        const Vector3 from(-1.6f + 3.2f * unit(dice), 1.1f, -5 + 10 * unit(dice));
        const engine::Ref<engine::Collider> copy =
            engine::Instantiate(thing, from, engine::FromEuler(360 * unit(dice), 360 * unit(dice), 0));
        const Vector3 away = engine::Normalized(Vector3(unit(dice) - 0.5f, unit(dice), unit(dice) - 0.5f));
        const float speed = 0.5f + 2.5f * unit(dice);
        const engine::Ref<engine::RigidBody> body = copy->Object().AddComponent<engine::RigidBody>();
        // One vector gives both the spin and the push. As a velocity change it makes the speed the
        // metres per second printed in the report.
        body->AddTorque(away * speed, engine::ForceMode::VelocityChange);
        body->AddForce(away * speed, engine::ForceMode::VelocityChange);
        drops.push_back({copy, fmt::format("#{} {} let go at ({:.2f}, {:.2f}) at {:.2f} m/s", i, thing->Object().Name(),
                                           from.x, from.z, speed)});
    }
    RunSeconds(6);
    std::vector<std::string> faults;
    int taken = 0;
    for (const Drop& drop : drops) {
        const engine::Bounds bounds = drop.copy->GetBounds();
        const engine::RigidBody& body = *drop.copy->Body();
        const std::string where = fmt::format("from {:.3f} to {:.3f}", bounds.Min().y, bounds.Max().y);
        if (body.IsKinematic()) {
            ++taken;
            // Held a little below where it met the deep water.
            if (bounds.Max().y >= Surface || bounds.Min().y < Surface - 4)
                faults.push_back(fmt::format("{} is held {}, not out of sight", drop.what, where));
        } else if (bounds.Max().y < Surface) {
            // Wholly under the surface but still moved by the physics, so the water did not take
            // hold of it.
            faults.push_back(fmt::format("{} is loose {}", drop.what, where));
        } else if (bounds.Min().y < -0.7f || bounds.Min().y > 0.05f) {
            faults.push_back(fmt::format("{} neither lies on the deck nor hangs over its edge, {}", drop.what, where));
        }
    }
    EXPECT_EQ(faults.size(), 0u) << fmt::format("{}", fmt::join(faults, "\n"));
    // Both limits keep the test from passing on an empty case. Starting points span 3.2 m over a
    // deck of 2.2 m, so about 37 of 120 begin beside it, and some more roll off.
    EXPECT_GT(taken, 20) << "fell into the water";
    EXPECT_LT(taken, 100) << "fell into the water";
}

}  // namespace
