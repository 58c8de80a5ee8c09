/*
 * Steps a world in fixed frames on the fake services and gathers what is logged meanwhile. The
 * constructor and RestartWorld each set up a world with its service pump, and the Run methods all
 * come down to RunFrames. Faults gather in a list that TakeFaults empties; whatever is left when
 * the fixture is destroyed fails the test.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "engine/bundles/ContentBundle.h"
#include "engine/scene/ContentSource.h"
#include "engine/services/ServicePump.h"

EngineTest::EngineTest() : world(std::make_unique<engine::World>()) {
    engine::SystemOf<engine::ServicePump>();
    _logToken = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == engine::LogLevel::Error) errors.emplace_back(text);
        if (level == engine::LogLevel::Fault) _faults.emplace_back(text);
    });
}

EngineTest::~EngineTest() {
    // The world goes while the listener is still attached, so faults logged during its teardown
    // count as well. The listener holds this fixture's address and must be removed before the
    // fixture is gone.
    world.reset();
    engine::Log::RemoveListener(_logToken);
    for (const std::string& fault : _faults) ADD_FAILURE() << "Unexpected fault: " << fault;
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the world does, so the frame already sees its new time. A test
        // may have installed another kind of clock, which is left alone.
        if (auto* clock = dynamic_cast<engine::ManualClock*>(&engine::Clock::Get()))
            clock->Advance(engine::TimeSpan::FromSeconds(FrameSeconds));
        world->Frame(FrameSeconds);
    }
}

void EngineTest::RunSeconds(double seconds) {
    // Rounded because the quotient may fall just short of a whole number. Two seconds make 80
    // frames.
    RunFrames(engine::RoundToInt(seconds / FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds runs no frames.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= limitSeconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::RestartWorld() {
    // Assigning the new world directly would build it while the old one was still alive.
    world.reset();
    world = std::make_unique<engine::World>();
    engine::SystemOf<engine::ServicePump>();
}

void EngineTest::AddFile(const std::string& file, const std::string& bytes) {
    engine::Resources::Mount(
        std::make_shared<engine::MemoryContent>(std::map<std::string, std::string>{{file, bytes}}));
}

void EngineTest::MountBuilt(const char* name) {
    // The test programs are built into the folder that holds the content.
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
    engine::MountInstalledContent(folder);
}

void EngineTest::LoadScene(const std::string& name, engine::Scenes::Mode mode) {
    engine::Scenes::Load(name, mode);
    RunFrames();
}

engine::Ref<engine::SceneObject> EngineTest::Spawn(const std::string& json) {
    // The counter gives each object its own path, such as Spawned/Object1, so a later call does
    // not load an earlier template.
    const std::string path = fmt::format("Spawned/Object{}", ++_spawned);
    AddFile(path + ".template", json);
    const auto original = engine::Resources::Load<engine::SceneObject>(path);
    const auto object = engine::Instantiate(original);
    if (object) object->SetName(original->Name());
    return object;
}

std::vector<std::string> EngineTest::TakeFaults() {
    return std::exchange(_faults, {});
}

bool EngineTest::Logged(std::string_view text) const {
    // The lines are never cleared, so those from before a RestartWorld are found too.
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}
