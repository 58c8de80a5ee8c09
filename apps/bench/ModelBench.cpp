// Decoding the largest models that a mission loads: a city's scenery, in one file, and the people's motions.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/assets/ModelFile.h"
#include "engine/bundles/ZipContent.h"
#include "engine/scene/ContentSource.h"

namespace model_bench {
namespace {

using namespace engine;

std::filesystem::path BuiltContent() {
    // Found from the running executable, so the benchmarks do not depend on the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
}

void Decode(benchmark::State& state, const ContentSource& source, const std::string& file) {
    // Read once before the loop, so that neither the disk nor unpacking counts towards the
    // decoding time.
    const std::string bytes = source.Read(file);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(ModelFile::Decode(bytes));
    state.counters["MiB"] = static_cast<double>(bytes.size()) / (1 << 20);
}

// The bundle is opened outside the loop; what is timed is finding and reading one entry of it.
// Together with DecodeCityScenery this splits the cost of the same file into reading and decoding.
void ReadCitySceneryFromItsBundle(benchmark::State& state) {
    const ZipContent bundle(BuiltContent() / "Bundles/sceneryavelin");
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(bundle.Read("Cities/Avelin/Scenery.glb"));
}
BENCHMARK(ReadCitySceneryFromItsBundle)->Unit(benchmark::kMillisecond);

void DecodeCityScenery(benchmark::State& state) {
    // The temporary source lives until Decode returns, which is as long as the reference to it is
    // used.
    Decode(state, ZipContent(BuiltContent() / "Bundles/sceneryavelin"), "Cities/Avelin/Scenery.glb");
}
BENCHMARK(DecodeCityScenery)->Unit(benchmark::kMillisecond);

void DecodePeopleMotions(benchmark::State& state) {
    Decode(state, FolderContent(BuiltContent()), "People/Motions.glb");
}
BENCHMARK(DecodePeopleMotions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace model_bench
