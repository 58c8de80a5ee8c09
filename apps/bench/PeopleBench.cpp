/*
 * Measures what a crowd costs, once as whole mission frames and once as animation alone. Both
 * benchmarks build a PacingCrowd, which borrows the test fixture's setup and has everyone walking
 * before the timing starts.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/Animator.h"
#include "game/people/CastTest.h"

namespace {

/// The real mission and its screens, with that many people pacing the fixture yard. It needs the built fixtures.
class PacingCrowd : public CastTest {
public:
    // No test runner drives this object, so the constructor calls SetUp itself.
    explicit PacingCrowd(int people) {
        SetUp();
        const auto pacing = engine::Resources::Load<engine::SceneObject>("Casts/Pacing");
        for (int i = 0; i < people; ++i) {
            const int row = i / 6;
            // Six columns 11 apart and rows 0.5 apart: person 7 is in column 1 of row 1, at x -24
            // and z -37.5.
            engine::Instantiate(pacing, {-35 + i % 6 * 11, 0, -38 + static_cast<float>(row) * 0.5f}, {});
        }
        RunFrames(2);
        Say("go");
        RunSeconds(2);
    }

    using CastTest::RunFrames;

private:
    // GoogleTest declares this pure virtual, so the class needs a body to be created at all.
    void TestBody() override {}
};

void MissionFrameWithPeople(benchmark::State& state) {
    PacingCrowd crowd(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto _ : state) crowd.RunFrames();
}
BENCHMARK(MissionFrameWithPeople)->Arg(60)->Arg(250)->Arg(500)->Iterations(400)->Unit(benchmark::kMillisecond);

void Pose60People(benchmark::State& state) {
    PacingCrowd crowd(60);
    const auto animators = engine::FindComponents<engine::Animator>();
    for ([[maybe_unused]] auto _ : state) {
        for (engine::Animator* animator : animators) {
            animator->Advance(0.025f);
            // Reading each object's world matrix makes the timing include the poses' way down the
            // tree, not just the advance.
            animator->Object().ForEachInTree(
                [](engine::SceneObject& bone) { benchmark::DoNotOptimize(bone.LocalToWorld()); });
        }
    }
}
BENCHMARK(Pose60People)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
