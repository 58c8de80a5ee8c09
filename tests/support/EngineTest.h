#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "support/FakeServices.h"

/// Steps a world on a virtual clock with no window, GL or sound. A fault that the test did not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 0.025;

    EngineTest();
    ~EngineTest() override;

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    /// False when the condition still does not hold after that long.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 30);
    /// Quits the world and starts an empty one with nothing mounted.
    void RestartWorld();

    /// Adds one content file, such as "Gate.template" with its JSON.
    static void AddFile(const std::string& file, const std::string& bytes);
    /// Mounts the game's built content.
    static void MountContent() { MountBuilt("content"); }
    /// Mounts what was built from tests/fixtures.
    static void MountFixtures() { MountBuilt("fixtures"); }
    /// Loads a scene and runs the frame in which it appears.
    void LoadScene(const std::string& name, engine::Scenes::Mode mode = engine::Scenes::Mode::Single);
    /// Instantiates one object from its JSON, under its authored name.
    engine::Ref<engine::SceneObject> Spawn(const std::string& json);

    /// A new object with that component.
    template <class T>
    static engine::Ref<T> Make(std::string name = "Object", engine::SceneObject* parent = nullptr) {
        return engine::SceneObject::Create(std::move(name), parent)->AddComponent<T>();
    }

    /// The faults so far, which then no longer fail the test.
    std::vector<std::string> TakeFaults();
    /// Whether a line at any level contains the text.
    bool Logged(std::string_view text) const;

    /// They outlast RestartWorld, like a device; the clock moves with the frames.
    test::FakeServices services;
    std::unique_ptr<engine::World> world;
    std::vector<std::string> errors;

private:
    static void MountBuilt(const char* name);

    std::vector<std::string> _faults;
    std::vector<std::string> _lines;
    int _logToken = 0;
    int _spawned = 0;
};
