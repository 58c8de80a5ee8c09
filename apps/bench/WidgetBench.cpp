/*
 * Measures a frame of the widget system with a grid of sprites under one window. Each pass runs a
 * world frame and then paints the front layer, so that layout and painting are timed together.
 */
#include <benchmark/benchmark.h>

#include "engine/render/Camera.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/core/UiSystem.h"
#include "engine/widgets/toolkit/Sprite.h"

namespace {

/// One frame's layout and painting of 500 anchored widgets, at rest (0) or all moving (1).
void FiveHundredWidgets(benchmark::State& state) {
    constexpr int Columns = 25, Rows = 20;
    engine::World world;
    const auto root = engine::SceneObject::Create("Root");
    engine::SceneObject::Create("Camera", root)->AddComponent<engine::Camera>();
    root->AddComponent<engine::UiRoot>();
    const auto window = engine::SceneObject::Create("Window", root);
    for (int i = 0; i < Columns * Rows; ++i) {
        const int row = i / Columns;
        const auto sprite = engine::SceneObject::Create("Cell", window)->AddComponent<engine::Sprite>();
        sprite->SetSize({30, 30});
        // Cell 37 is in column 12 of row 1, so left is 12 / 25 = 0.48 and bottom 1 / 20 = 0.05.
        // The float factor matters: whole-number division would put every cell at 0.
        sprite->SetAnchors({.left = engine::Anchor{1.0f * (i % Columns) / Columns},
                            .bottom = engine::Anchor{static_cast<float>(row) / Rows}});
    }
    engine::UiSystem& ui = engine::SystemOf<engine::UiSystem>();
    for ([[maybe_unused]] auto _ : state) {
        // The offset alternates between 0 and 1, so the window, and with it every cell, moves on
        // each frame without drifting away.
        if (state.range(0) == 1) window->SetLocalPosition({engine::Time::FrameCount() % 2, 0, 0});
        world.Frame(1.0 / 60);
        ui.Painter().Paint(ui.Tree().Layers().front());
    }
}
BENCHMARK(FiveHundredWidgets)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
