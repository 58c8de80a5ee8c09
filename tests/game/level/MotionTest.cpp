/*
 * Measures how props move and sound over simulated time: spinning, shaking, pitch that follows
 * time or speed, and a boat on waves. Each test spawns its prop from JSON, runs frames, and
 * compares the angle, position or pitch with a value worked out from the settings. Time scale and
 * pause are shared state, so the fixture sets the scale to 1 before each test.
 */
#include "engine/assets/Texture.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "game/level/props/motion/RumbleAnimator.h"
#include "game/level/props/vehicles/BoatBehaviour.h"
#include "game/mission/GameTime.h"
#include "support/EngineTest.h"

namespace {

/// Spins, rotors, rumbles and pitches as the cities carry them: the lighthouse's light, a helicopter's rotor, the
/// launch's engine and a city's ambience.
class MotionTest : public EngineTest {
protected:
    // As a mission sets it when it starts.
    MotionTest() { GameTime::SetTimeScale(1); }

    float Yaw(std::string_view name) const { return Named(name).LocalEulerAngles().y; }
    engine::SceneObject& Named(std::string_view name) const { return *engine::SceneObject::Find(name); }
    float PitchOf(std::string_view name) const { return Named(name).GetComponent<engine::AudioSource>()->Pitch(); }
};

/// The difference of two angles in degrees, between -180 and 180.
float Turned(float from, float to) {
    // Rounds to the nearest full turn, so a spin past north keeps its sign: from 350 to 10 gives
    // 20 and not -340.
    return std::remainder(to - from, 360.0f);
}

TEST_F(MotionTest, ARotatorStartsAtAnAngleSetByHowFarNorthItStandsAndSpinsAtItsSpeed) {
    // Same phase, 10 units apart in z: the phase counts degrees per unit, so the two start 9 × 10
    // = 90 degrees apart.
    for (const auto& [name, z, phase] : {std::tuple("South", 0, 9), std::tuple("North", 10, 9)}) {
        Spawn(fmt::format(R"({{"name": "{}", "position": [0, 0, {}],
                             "components": [{{"$type": "Rotator", "_rotationSpeed": 36, "_rotationPhase": {}}}]}})",
                          name, z, phase));
    }
    RunFrames();
    const float south = Yaw("South"), north = Yaw("North");
    EXPECT_NEAR(Turned(south, north), 90, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(Turned(south, Yaw("South")), 36, 0.1);
    EXPECT_NEAR(Turned(north, Yaw("North")), 36, 0.1);
}

TEST_F(MotionTest, ARotorTurnsAboutItsOwnAxisAtItsRateOfGameTimeAndStopsInAPause) {
    const auto rotor = Spawn(R"({"name": "Rotor", "rotation": [0, 10, 0],
                                 "components": [{"$type": "TurnHelices", "_yRotation": 90}]})");
    RunFrames();
    const float start = Yaw("Rotor");
    RunSeconds(1);
    EXPECT_NEAR(Turned(start, Yaw("Rotor")), 90, 0.1);
    EXPECT_NEAR(rotor->LocalEulerAngles().x, 0, 1e-3);

    GameTime::Pause();
    const float paused = Yaw("Rotor");
    RunSeconds(1);
    EXPECT_EQ(Yaw("Rotor"), paused);
    GameTime::Resume();
    // Half scale for one second gives 90 × 0.5 = 45 degrees. Measuring from the paused angle also
    // shows that the time spent in the pause isn't made up afterwards.
    GameTime::SetTimeScale(0.5f);
    RunSeconds(1);
    EXPECT_NEAR(Turned(paused, Yaw("Rotor")), 45, 0.1);
}

TEST_F(MotionTest, ARumbleShakesWithinItsReachAboutWhereItStartedAndKeepsStillAtNoAmplitude) {
    const auto boat = Spawn(R"({"name": "Boat", "children": [{"name": "Hull", "position": [1, 2, 3],
        "components": [{"$type": "RumbleAnimator", "_amplitudeVector": [0.1, 0.2, 0], "_amplitude": 0.5}]}]})");
    engine::SceneObject& hull = *boat->FindChild("Hull");
    std::set<float> heights;
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames();
        const engine::Vector3 offset = hull.LocalPosition() - engine::Vector3(1, 2, 3);
        // The reach on each axis is its vector part times the amplitude: 0.1 × 0.5 = 0.05 across,
        // 0.2 × 0.5 = 0.1 up and none along z.
        EXPECT_LE(std::abs(offset.x), 0.05f + 1e-6f);
        EXPECT_LE(std::abs(offset.y), 0.1f + 1e-6f);
        EXPECT_EQ(offset.z, 0);
        heights.insert(offset.y);
    }
    // More than 30 different heights in 40 frames, spread over more than half of the 0.2 range,
    // rule out a shake that sticks or hardly moves.
    EXPECT_GT(heights.size(), 30u);
    EXPECT_GT(*heights.rbegin() - *heights.begin(), 0.1f);

    hull.GetComponent<RumbleAnimator>()->SetAmplitude(0);
    RunFrames();
    EXPECT_EQ(hull.LocalPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(MotionTest, TheAmbienceSlowsWithTheSlowMotionAndIsLeftAloneBetweenChanges) {
    // Pitch is the time scale raised to the power. At scale 1 that gives 1, which replaces the 0.2
    // set here; at 0.25 a power of 0.3 gives about 0.66, while a power of 0 stays at 1.
    for (const auto& [name, power] : {std::pair("Ambience", "0.3"), std::pair("Flat", "0")}) {
        Spawn(fmt::format(R"({{"name": "{}", "components": [{{"$type": "AudioSource", "pitch": 0.2}},
                             {{"$type": "TimeScaleToPitch", "_power": {}}}]}})",
                          name, power));
    }
    RunFrames();
    EXPECT_FLOAT_EQ(PitchOf("Ambience"), 1);
    GameTime::SetTimeScale(0.25f);
    RunFrames();
    EXPECT_FLOAT_EQ(PitchOf("Ambience"), std::pow(0.25f, 0.3f));
    EXPECT_FLOAT_EQ(PitchOf("Flat"), 1);

    // A pitch set from outside lasts while the scale stays the same; the next change of scale
    // overwrites it.
    Named("Ambience").GetComponent<engine::AudioSource>()->SetPitch(0.9f);
    RunFrames(3);
    EXPECT_FLOAT_EQ(PitchOf("Ambience"), 0.9f);
    GameTime::SetTimeScale(1);
    RunFrames();
    EXPECT_FLOAT_EQ(PitchOf("Ambience"), 1);
}

TEST_F(MotionTest, AnEngineWhinesHigherWhileItMovesAndSettlesAtItsRestingPitch) {
    const auto launch = Spawn(R"({"name": "Launch", "components": [{"$type": "AudioSource"},
        {"$type": "SpeedPitch", "pitchAdjustSpeed": 2, "_pitchOffset": 0.6, "_translationSensivity": 0.02}]})");
    RunSeconds(3);
    EXPECT_NEAR(PitchOf("Launch"), 0.6, 0.01);

    // 10 units a second adds 0.2.
    for (int frame = 0; frame < 120; ++frame) {
        // Moved by hand before each frame, as the launch has no body: its speed can only be seen
        // from the change in position.
        launch->SetPosition(launch->Position() + engine::Vector3(0, 0, 10 * FrameSeconds));
        RunFrames();
    }
    EXPECT_NEAR(PitchOf("Launch"), 0.8, 0.01);

    GameTime::Pause();
    // A jump of 100 units during a pause must not count as speed, nor may the standstill let the
    // pitch sink towards rest.
    launch->SetPosition(launch->Position() + engine::Vector3(100, 0, 0));
    RunFrames(5);
    EXPECT_NEAR(PitchOf("Launch"), 0.8, 0.01);
    GameTime::Resume();
    RunSeconds(3);
    EXPECT_NEAR(PitchOf("Launch"), 0.6, 0.01);
}

TEST_F(MotionTest, ABoatRidesTheSwellOfItsMapAndFarOutReadsTheMapsBorder) {
    // Alpha 0 in the even columns and 1 in the odd ones, so that each row's blend is its own share across.
    engine::Image swell(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 1; x < 1024; x += 2) swell.At(x, y).a = 255;
    }
    const auto launch = Spawn(R"({"name": "Launch", "position": [0, 4, 0],
        "components": [{"$type": "BoatBehaviour", "_vehicleLength": 2, "seaRadius": 1024}]})");
    BoatBehaviour& boat = *launch->GetComponent<BoatBehaviour>();
    *engine::FieldAddress<engine::Ref<engine::Texture>>(boat, "_heightMap") =
        engine::Texture::Create(swell, engine::Texture::Sampling::Clamp);
    // The expected wave, written out apart from the boat's code: rings around the world's origin,
    // three times the amplitude high, moving with real time.
    const auto wave = [](float amplitude, float x, float z) {
        return amplitude * 3 * std::sin(0.1f * std::hypot(x, z) + static_cast<float>(engine::Time::RealNow()));
    };

    // A pixel per unit: bow and stern a quarter across a dark column and three quarters up. The first row blends by
    // the share across (0.25) and the second by the share up (0.75), which makes the amplitude 0.5.
    launch->SetPosition({0.25f, 4, 0.75f});
    const engine::Vector3 riding = boat.CalculateNewPos();
    EXPECT_EQ(riding.x, 0.25f);
    EXPECT_EQ(riding.z, 0.75f);
    // Bow and stern lie 2 units ahead of and behind z 0.75, at 2.75 and -1.25; the boat rides at
    // the mean of their waves, less 0.5.
    EXPECT_NEAR(riding.y, (wave(0.5f, 0.25f, 2.75f) + wave(0.5f, 0.25f, -1.25f)) / 2 - 0.5f, 1e-3);
    // CalculateNewPos also moves the boat itself: it was placed at height 4 and no frame has run
    // since.
    EXPECT_EQ(launch->Position().y, -0.5f);

    // Beyond the map the last column is read, which is a bright one.
    launch->SetPosition({5000, 0, 0});
    // Column 1023 is odd and so has alpha 1, which gives the full amplitude.
    EXPECT_NEAR(boat.CalculateNewPos().y, (wave(1, 5000, 2) + wave(1, 5000, -2)) / 2 - 0.5f, 1e-3);
}

}  // namespace
