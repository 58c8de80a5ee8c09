/*
 * Measures drawing one fixed, crowded city view and reading the picture back. The scene is put
 * together once from two city scenes, rows of people and two lanes of cars, then a camera is aimed
 * at it with a field of view taken from the benchmark's argument. The timed loop only reads the
 * screen; the world does not advance in it, so each pass sees the same scene.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/bundles/ContentBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/desktop/OffscreenGl.h"

namespace render_bench {

using namespace engine;

/// A rooftop view of the first city with 40 people and the quay's traffic, at 1280 x 720, read back. The argument is
/// the zoom.
void RooftopFrame(benchmark::State& state) {
    // Declared first and so destroyed last: the renderer's whole life lies within the context's.
    const platform::OffscreenGl context;
    World world;
    GlRenderer renderer;
    MountInstalledContent(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
    for (const char* name : {"Avelin_Light_sunny", "Avelin_Detail"}) {
        // Roots that carry a MissionLoader are left out; the others are copied into the world.
        Scenes::Inspect(name, [](SceneObject& root) {
            if (!root.GetComponent("MissionLoader")) Instantiate(Ref<SceneObject>(root));
        });
    }
    for (int i = 0; i < 40; ++i) {
        // Eight columns 3 apart and five rows 2 apart: person 13 stands at x 3, z -66.
        Instantiate(Resources::Load<SceneObject>("People/Models/Doctor"), Vector3(-12 + i % 8 * 3, 0, -68 + i / 8 * 2),
                    {});
    }
    // Both lanes of the quay road below the hotel roof, a car every 12 units.
    const char* cars[] = {"SedanBlue",       "Taxi",           "HatchbackGreen", "VanWhite", "CoupeBlue", "SedanSilver",
                          "OffroaderSilver", "HatchbackWhite", "HatchbackYellow"};
    for (int i = 0; i < 14; ++i) {
        const bool eastbound = i % 2 == 0;
        Instantiate(Resources::Load<SceneObject>(std::string("Props/Traffic/") + cars[i % 9]),
                    Vector3(-70 + i * 10.0f, -0.12f, eastbound ? -79.9f : -76.4f),
                    FromEuler(0, eastbound ? 90.0f : -90.0f, 0));
    }
    const Ref<Camera> camera = SceneObject::Create("Eye")->AddComponent<Camera>();
    camera->Object().SetPosition({53, 21.9f, -67});
    camera->Object().LookAt({0, 1, -62});
    // Zoom divides the tangent of the half angle, not the angle, so sizes on the screen grow by
    // exactly the zoom: 1 gives 60 degrees, 20 gives about 3.3.
    camera->SetFieldOfView(2 * std::atan(std::tan(30 * DegreesToRadians) / static_cast<float>(state.range(0))) *
                           RadiansToDegrees);
    world.Frame(0.025);
    // A first picture before the loop keeps the cost of things first used out of the timing.
    renderer.ReadScreen();

    for ([[maybe_unused]] auto _ : state) renderer.ReadScreen();
    state.counters["triangles"] = renderer.TriangleCount();
    state.counters["draws"] = renderer.DrawCount();
}
BENCHMARK(RooftopFrame)->Arg(1)->Arg(20)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace render_bench
