/*
 * Measures the scene system's own overhead: stepping many components, and loading a large scene.
 * Ticker does next to no work in a frame, so the stepping time is mostly the engine's. The same
 * type appears in the generated scene by its registered name, with its reflected fields filled
 * from JSON.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/ContentSource.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace scene_bench {

using namespace engine;

constexpr double FrameSeconds = 0.025;

class Ticker : public Component {
public:
    // These names are the keys that the scene's JSON uses; renaming one here means renaming it
    // there.
    static void Reflect(Type<Ticker>& type) { type.Field("rate", &Ticker::_rate).Field("peer", &Ticker::_peer); }

protected:
    void OnFrame() override { _total += _rate * Time::Delta(); }

private:
    float _rate = 1;
    float _total = 0;
    Ref<SceneObject> _peer;
};

REGISTER_TYPE(Ticker);

void FrameOf10000SteppingComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) SceneObject::Create("Ticker")->AddComponent<Ticker>();
    for ([[maybe_unused]] auto _ : state) world.Frame(FrameSeconds);
}
BENCHMARK(FrameOf10000SteppingComponents)->Unit(benchmark::kMillisecond);

/// 500 groups of ten, each object with a pose and a component that refers to its group.
Json SceneOf5000Objects() {
    const Json member = Json::Parse(R"({"name": "Member", "position": [1.5, 2, -3], "rotation": [0, 45, 0],
        "components": [{"$type": "scene_bench.Ticker", "rate": 2.5, "peer": "Group"}]})");
    // A group is a member itself, renamed and given nine children, so 500 groups make 500 * 10 =
    // 5000 objects with a Ticker each.
    Json group = member;
    group.Set("name", "Group").Set("children", Json::Array(9, member));
    return Json().Set("objects", Json::Array(500, group));
}

// The time includes destroying the copy that was loaded before.
void LoadSceneOf5000Objects(benchmark::State& state) {
    World world;
    // Served from memory, so no disk access is timed.
    Resources::Mount(std::make_shared<MemoryContent>(
        std::map<std::string, std::string>{{"Big.scene", SceneOf5000Objects().Dump()}}));
    for ([[maybe_unused]] auto _ : state) {
        Scenes::Load("Big");
        world.Frame(FrameSeconds);
    }
    // An exact count catches both a failed load and a former copy that was not destroyed, which
    // would leave 10000.
    if (FindComponents<Ticker>().size() != 5000) state.SkipWithError("the scene did not load");
}
BENCHMARK(LoadSceneOf5000Objects)->Unit(benchmark::kMillisecond);

}  // namespace scene_bench
