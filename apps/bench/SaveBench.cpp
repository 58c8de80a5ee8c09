/*
 * Measures writing and reading the save of a finished campaign. FinishedCampaign launches the app
 * and fills the current user; Encoded then turns that user's state into file bytes, and the second
 * benchmark decodes such bytes and loads them back. The game object must therefore outlive the
 * loops, though they never name it.
 */
#include <benchmark/benchmark.h>

#include "game/app/save/SaveDocument.h"
#include "support/AppTest.h"

namespace save_bench {

/// A player who has won every region and owns every weapon, fully upgraded.
struct FinishedCampaign : AppTest {
    FinishedCampaign() {
        Launch();
        for (const auto& region : User().Regions()) region->UnlockRegion();
        for (const auto& weapon : User().AllWeapons()) {
            weapon->SetAmount(1);
            weapon->MaximizeUpgrades();
        }
    }
    void TestBody() override {}
};

std::string Encoded() {
    // Decoding passes the same empty second argument, so both directions agree.
    return App::CreateGameSaveDocument().ToFileBytes(std::nullopt);
}

void BuildAndEncodeAFullSave(benchmark::State& state) {
    const FinishedCampaign game;
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Encoded());
    state.counters["bytes"] = static_cast<double>(Encoded().size());
}
BENCHMARK(BuildAndEncodeAFullSave)->Unit(benchmark::kMillisecond);

void DecodeAndLoadAFullSave(benchmark::State& state) {
    const FinishedCampaign game;
    const std::string bytes = Encoded();
    for ([[maybe_unused]] auto _ : state) {
        const auto document = Framework::SaveDocument::FromFileBytes(bytes, std::nullopt);
        if (!document) {
            // Ends the run with an error, since timing a failed decode would give a meaningless
            // figure.
            state.SkipWithError("the save did not decode");
            return;
        }
        // Loads over the same user on every pass, so from the second pass on the profile already
        // holds this data.
        App::User()->Load(document->Root()[App::SaveTag::UserProfile], *document);
    }
}
BENCHMARK(DecodeAndLoadAFullSave)->Unit(benchmark::kMillisecond);

}  // namespace save_bench
