// The whole game at 1280 x 720 and the top quality level, played on a virtual clock through real input: frame times in
// the busiest mission of each city, from the hip and through the scope, beside the floor of a clear and one quad
// drawn in the same run; a frame without drawing; the start to the title; loading a mission; the longest frame of the
// first shot and the first kill camera, and the frames after its hit to the win screen; and the peak memory. Times are
// of the wall clock, drawing finished. With KELVORA_BENCH_SHOT_FRAMES set, each frame of the first shot and kill camera
// is listed with what it showed; the most time that the game's thread spent on one of them is less at the mercy of a
// busy machine. The time that the game's thread and the other threads (the rasteriser's) spend on a mission's frame is
// given too: with LP_NUM_THREADS=1 it repeats far better than the wall clock on a busy machine. With
// KELVORA_BENCH_PICTURES set to a folder, the last frame from the hip and through the scope of each mission is saved
// there, to compare builds by. With KELVORA_BENCH_LOAD_FRAMES set, each frame of the load is listed with the scenes it
// had.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "apps/play/MissionPlay.h"
#include "apps/play/ScenePaths.h"
#include "apps/play/Session.h"
#include "engine/assets/Material.h"
#include "engine/assets/Mesh.h"
#include "engine/assets/Shader.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "game/mission/LevelController.h"
#include "game/mission/killcam/KillCam.h"
#include "platform/desktop/OffscreenGl.h"

namespace game_bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int Width = 1280, Height = 720;
constexpr int TopQuality = 2;
constexpr int MeasuredFrames = 200;
constexpr const char* WinScreen = "Win/Dossier/Plate/Page/Heading";

/// The story mission of each city with the most draws in its opening view, found by drawing the opening view of
/// every one of them (198, 142, 139 and 131 draws).
const char* const BusiestMissions[] = {"Avelin_Normal_29", "Dunmara_Normal_3", "Lumen_Normal_0", "Norvask_Normal_0"};

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * static_cast<double>(values.size())))];
}

/// Of this thread alone, which runs the game and hands the rasteriser's threads their work: what a frame pays for
/// something first used (compiling, decoding, uploading) shows here, however busy the machine is.
double ThreadCpuSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// What this thread and all the process's other threads together have run, in seconds.
struct ThreadsCpu {
    double game = 0;
    double others = 0;
};

ThreadsCpu ProcessCpuSeconds() {
    const std::string game = std::to_string(gettid());
    ThreadsCpu seconds;
    for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream schedule(thread.path() / "schedstat");
        double nanoseconds = 0;
        schedule >> nanoseconds;
        (thread.path().filename() == game ? seconds.game : seconds.others) += nanoseconds * 1e-9;
    }
    return seconds;
}

/// Of the clock that a profiler can be told to stamp its samples with, for finding a listed frame in a profile.
double MonotonicSeconds() {
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

/// The scene that the last single load brought, and the names of the scenes' roots, for telling a load frame's cause.
std::string WhatIsLoaded() {
    std::string what = engine::Scenes::CurrentName();
    for (const engine::Ref<engine::SceneObject>& root : engine::SceneObject::Roots()) {
        if (!root->IsPersistent()) what += " " + root->Name();
    }
    return what;
}

double PeakMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

drive::DriveOptions GameOptions(const std::string& userDir, bool draw) {
    drive::DriveOptions options;
    options.game.userDir = userDir;
    options.game.offscreen = true;
    options.game.draw = draw;
    options.game.width = Width;
    options.game.height = Height;
    options.game.quality = TopQuality;
    options.game.language = "en";
    options.game.fieldOverrides = {"TestController.beCancleGuide=true"};
    return options;
}

/// A user folder of its own for each run, which goes with it.
struct UserFolder {
    UserFolder() : path(std::filesystem::temp_directory_path() / ("kelvora-bench-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path);
    }
    ~UserFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

void AwaitTitle(drive::Session& session) {
    session.RunUntil([] { return drive::FindVisible("Home/Start") != nullptr; }, "the title did not appear");
}

/// Frame times of `count` frames, drawn or not, and what the threads spent on a frame on average.
std::vector<double> TimeFrames(drive::Session& session, int count, bool draw, ThreadsCpu* perFrame = nullptr) {
    std::vector<double> times;
    session.TimeFrames([&](double seconds) { times.push_back(seconds); });
    const ThreadsCpu before = ProcessCpuSeconds();
    session.RunFrames(count, draw);
    const ThreadsCpu after = ProcessCpuSeconds();
    session.TimeFrames(nullptr);
    if (perFrame) *perFrame = {(after.game - before.game) / count, (after.others - before.others) / count};
    return times;
}

void SavePicture(drive::Session& session, const std::string& name) {
    const char* folder = std::getenv("KELVORA_BENCH_PICTURES");
    if (folder && session.Renderer()) session.Renderer()->ReadScreen().SavePng(std::filesystem::path(folder) / name);
}

void Report(benchmark::State& state, const std::vector<double>& times) {
    state.counters["median_ms"] = Percentile(times, 0.5) * 1000;
    state.counters["p99_ms"] = Percentile(times, 0.99) * 1000;
    state.counters["max_ms"] = Percentile(times, 1) * 1000;
}

/// A clear and one quad: what any frame costs on this machine.
void Floor(benchmark::State& state) {
    const platform::OffscreenGl context;
    engine::World world;
    engine::GlRenderer renderer;
    engine::MountInstalledContent(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
    engine::Screen::SetSize(Width, Height);
    const engine::Ref<engine::Camera> camera = engine::SceneObject::Create("Eye")->AddComponent<engine::Camera>();
    camera->Object().SetPosition({0, 0, -3});
    const engine::Ref<engine::MeshRenderer> quad =
        engine::SceneObject::Create("Quad")->AddComponent<engine::MeshRenderer>();
    quad->SetMesh(engine::Resources::Load<engine::Mesh>("Shapes/Quad"));
    quad->SetSharedMaterial(engine::Material::Create(engine::Shader::Find("Shaders/Unlit")));
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        for (int frame = 0; frame < MeasuredFrames; ++frame) {
            const auto start = Clock::now();
            world.Frame(1.0 / 60);
            renderer.DrawFrame();
            renderer.Finish();
            times.push_back(Seconds(Clock::now() - start));
        }
    }
    Report(state, times);
}
BENCHMARK(Floor)->Iterations(1)->Unit(benchmark::kMillisecond);

/// From nothing to the title's start button, with the content in the disk cache from a first start.
void StartToTitle(benchmark::State& state) {
    const UserFolder folder;
    { drive::Session warmUp(GameOptions(folder.path, true)); }
    std::vector<double> times;
    for ([[maybe_unused]] auto _ : state) {
        const auto start = Clock::now();
        drive::Session session(GameOptions(folder.path, true));
        AwaitTitle(session);
        times.push_back(Seconds(Clock::now() - start));
    }
    state.counters["seconds"] = Percentile(times, 0.5);
}
BENCHMARK(StartToTitle)->Iterations(3)->Unit(benchmark::kMillisecond);

/// The busiest mission of a city, from the hip and through the scope, and its frames without drawing.
void MissionFrames(benchmark::State& state) {
    const std::string levelId = BusiestMissions[state.range(0)];
    const UserFolder folder;
    drive::Session session(GameOptions(folder.path, true));
    LevelData& level = drive::RequireLevel(session, levelId);
    drive::ArmFor(level);
    drive::StartLevel(session, level);
    std::vector<double> hip, scope, undrawn;
    ThreadsCpu hipCpu, scopeCpu;
    drive::BeginMission(session);
    for ([[maybe_unused]] auto _ : state) {
        hip = TimeFrames(session, MeasuredFrames, true, &hipCpu);
        SavePicture(session, levelId + "-hip.png");
        undrawn = TimeFrames(session, MeasuredFrames, false);
        drive::BeginSniping(session);
        scope = TimeFrames(session, MeasuredFrames, true, &scopeCpu);
        SavePicture(session, levelId + "-scope.png");
    }
    state.SetLabel(levelId);
    state.counters["hip_median_ms"] = Percentile(hip, 0.5) * 1000;
    state.counters["hip_p99_ms"] = Percentile(hip, 0.99) * 1000;
    state.counters["scope_median_ms"] = Percentile(scope, 0.5) * 1000;
    state.counters["scope_p99_ms"] = Percentile(scope, 0.99) * 1000;
    state.counters["undrawn_median_ms"] = Percentile(undrawn, 0.5) * 1000;
    state.counters["hip_thread_cpu_ms"] = hipCpu.game * 1000;
    state.counters["hip_others_cpu_ms"] = hipCpu.others * 1000;
    state.counters["scope_thread_cpu_ms"] = scopeCpu.game * 1000;
    state.counters["scope_others_cpu_ms"] = scopeCpu.others * 1000;
    state.counters["peak_MiB"] = PeakMiB();
}
BENCHMARK(MissionFrames)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The mission's state, the kill camera's progress and the draws, for telling a long frame's cause.
std::string WhatTheFrameShowed(drive::Session& session) {
    const engine::Ref<LevelController> mission = LevelController::Instance();
    if (!mission) return "no mission";
    std::string what = fmt::format("{}, {} listed kills", mission->State(), mission->GetKillList().Entries().size());
    if (const engine::Ref<KillCam> camera = mission->GetKillCam(); camera && (camera->Running() || camera->Death()))
        what += camera->Death() ? ", kill camera after the hit"
                                : fmt::format(", kill camera at {:.3f}", camera->NormalPosition());
    if (session.Renderer()) what += fmt::format(", {} draws", session.Renderer()->DrawCount());
    return what;
}

/// Loading a mission from the menus until its briefing shows and one more frame is drawn, every frame drawn as the
/// game draws them, less what the fades and waits of the game itself cost as frames at rest; and then the longest
/// frame from the raised scope through the first shot and the first kill camera to the end.
void LoadAndKill(benchmark::State& state, const std::string& levelId) {
    const UserFolder folder;
    drive::Session session(GameOptions(folder.path, true));
    LevelData& level = drive::RequireLevel(session, levelId);
    drive::ArmFor(level);
    // The menus as a player sees them before starting the mission, their pictures on the device already, so that
    // their first drawing is not taken for part of the load.
    session.RunFrames(1, true);
    double loadSeconds = 0, fadeSeconds = 0;
    std::vector<double> shotFrames, shotCpu, killCamFrames, afterHitFrames, afterHitCpu;
    for ([[maybe_unused]] auto _ : state) {
        session.SetDrawEveryFrame(true);
        std::vector<double> loadFrames;
        const bool listLoad = std::getenv("KELVORA_BENCH_LOAD_FRAMES") != nullptr;
        double loadCpuBefore = ThreadCpuSeconds();
        session.TimeFrames([&](double seconds) {
            const double cpu = ThreadCpuSeconds();
            if (listLoad) {
                fmt::print(stderr,
                           "load frame {:3}: {:6.1f} ms, {:6.1f} ms of this thread's time, at {:.3f} s, peak {:.0f} "
                           "MiB, {}\n",
                           loadFrames.size(), seconds * 1000, (cpu - std::exchange(loadCpuBefore, cpu)) * 1000,
                           MonotonicSeconds(), PeakMiB(), WhatIsLoaded());
            }
            loadFrames.push_back(seconds);
        });
        drive::StartLevel(session, level);
        session.RunUntil([] { return drive::FindVisible("Briefing/Start") != nullptr; }, "the briefing did not show");
        session.RunFrames();
        session.TimeFrames(nullptr);
        // Frames that only wait cost about what a frame at rest costs; what the load itself took is the rest.
        const double rest = Percentile(loadFrames, 0.5);
        for (const double frame : loadFrames) {
            loadSeconds += frame;
            fadeSeconds += std::min(frame, rest);
        }
        state.counters["load_frames"] = static_cast<double>(loadFrames.size());
        state.counters["load_longest_frame_s"] = Percentile(loadFrames, 1);
        drive::BeginSniping(session);
        const bool listFrames = std::getenv("KELVORA_BENCH_SHOT_FRAMES") != nullptr;
        double cpuBefore = ThreadCpuSeconds();
        session.TimeFrames([&](double seconds) {
            const double cpu = ThreadCpuSeconds();
            if (listFrames) {
                fmt::print(stderr, "shot frame {:3}: {:6.1f} ms, {:6.1f} ms of this thread's time, {}\n",
                           shotFrames.size(), seconds * 1000, (cpu - cpuBefore) * 1000, WhatTheFrameShowed(session));
            }
            shotFrames.push_back(seconds);
            shotCpu.push_back(cpu - std::exchange(cpuBefore, cpu));
            const engine::Ref<LevelController> mission = LevelController::Instance();
            const engine::Ref<KillCam> camera = mission ? mission->GetKillCam() : engine::Ref<KillCam>();
            if (camera && camera->Running()) killCamFrames.push_back(seconds);
        });
        drive::WinMission(session);
        // What the kill camera shows after the hit, to the win screen: the victim falls, and what it drops lands.
        session.TimeFrames([&](double seconds) {
            const double cpu = ThreadCpuSeconds();
            if (listFrames) {
                fmt::print(stderr, "after the hit {:3}: {:6.1f} ms, {:6.1f} ms of this thread's time, {}\n",
                           afterHitFrames.size(), seconds * 1000, (cpu - cpuBefore) * 1000,
                           WhatTheFrameShowed(session));
            }
            afterHitFrames.push_back(seconds);
            afterHitCpu.push_back(cpu - std::exchange(cpuBefore, cpu));
        });
        session.RunUntil([] { return drive::FindVisible(WinScreen) != nullptr; }, "the win screen did not show");
        session.TimeFrames(nullptr);
        session.SetDrawEveryFrame(false);
    }
    state.counters["load_s"] = loadSeconds - fadeSeconds;
    state.counters["load_with_waits_s"] = loadSeconds;
    state.counters["shot_max_ms"] = Percentile(shotFrames, 1) * 1000;
    state.counters["shot_max_thread_cpu_ms"] = Percentile(shotCpu, 1) * 1000;
    state.counters["killcam_frames"] = static_cast<double>(killCamFrames.size());
    state.counters["killcam_median_ms"] = Percentile(killCamFrames, 0.5) * 1000;
    state.counters["after_hit_frames"] = static_cast<double>(afterHitFrames.size());
    state.counters["after_hit_median_ms"] = Percentile(afterHitFrames, 0.5) * 1000;
    state.counters["after_hit_max_ms"] = Percentile(afterHitFrames, 1) * 1000;
    state.counters["after_hit_max_thread_cpu_ms"] = Percentile(afterHitCpu, 1) * 1000;
    state.counters["after_hit_frames"] = static_cast<double>(afterHitFrames.size());
    state.counters["after_hit_median_ms"] = Percentile(afterHitFrames, 0.5) * 1000;
    state.counters["after_hit_max_ms"] = Percentile(afterHitFrames, 1) * 1000;
    state.counters["after_hit_max_thread_cpu_ms"] = Percentile(afterHitCpu, 1) * 1000;
    state.counters["peak_MiB"] = PeakMiB();
}

void LoadAndFirstKill(benchmark::State& state) {
    LoadAndKill(state, BusiestMissions[0]);
}
BENCHMARK(LoadAndFirstKill)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The same, where the victim drops a briefcase on a square as the kill camera follows the fall.
void KillCamWithDroppedThings(benchmark::State& state) {
    LoadAndKill(state, "Dunmara_Normal_1");
}
BENCHMARK(KillCamWithDroppedThings)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game_bench
