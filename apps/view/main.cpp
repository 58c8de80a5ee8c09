// kelvora-view: draws scenes, templates and models through the game's renderer into a PNG file, with no window.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "apps/view/options/Options.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "platform/desktop/OffscreenGl.h"

namespace {

using engine::Vector3;

constexpr double FrameSeconds = 1.0 / 60;
constexpr int TimedFrames = 10;

void Populate(engine::World& world, const Options& options) {
    // Additive, so that several scenes stand together. The frames that wait for them have no
    // length, so loading uses up no scene time.
    for (const std::string& scene : options.scenes) engine::Scenes::Load(scene, engine::Scenes::Mode::Additive);
    while (engine::Scenes::IsLoading()) world.Frame(0);
    Vector3 place;
    for (const std::string& path : options.templates) {
        const auto original = engine::Resources::Load<engine::SceneObject>(path);
        if (!original) throw std::runtime_error("there is no template " + path);
        // Keeps the template's own rotation but not its position: each stands options.spacing
        // further along x than the one before.
        engine::Instantiate(original, place, original->LocalRotation());
        place.x += options.spacing;
    }
}

engine::Bounds EverythingDrawn() {
    const auto renderers = engine::FindComponents<engine::Renderer>();
    // Starts from the first renderer's box, as a default one would be counted into the result.
    engine::Bounds all = renderers.empty() ? engine::Bounds() : renderers.front()->WorldBounds();
    for (const auto& renderer : renderers) all.Encapsulate(renderer->WorldBounds());
    return all;
}

/// Content with cameras of its own is seen through them, unless a standpoint is given.
void AddCamera(const Options& options) {
    if (options.from.empty() && !engine::Camera::AllByDepth().empty()) return;
    const engine::Bounds subject = EverythingDrawn();
    // The distance at which a ball around the subject just touches the edges of the view: a radius
    // of 1 at 60 degrees gives 1 / sin 30° = 2. The lower limit keeps the eye off the target when
    // the subject has no size.
    const float reach =
        std::max(engine::Length(subject.extents), 0.05f) / std::sin(options.fieldOfView / 2 * engine::DegreesToRadians);
    const auto pointOr = [](const std::vector<float>& xyz, Vector3 otherwise) {
        return xyz.empty() ? otherwise : Vector3(xyz[0], xyz[1], xyz[2]);
    };
    const Vector3 target = pointOr(options.at, subject.center);
    // Relative to the target, so that options.at alone moves the eye along with it.
    const Vector3 eye = pointOr(options.from, target + engine::Normalized(Vector3(0.4f, 0.3f, 1)) * reach);

    const auto camera = engine::SceneObject::Create("View")->AddComponent<engine::Camera>();
    camera->Object().SetPosition(eye);
    camera->Object().LookAt(target);
    camera->SetDepth(1000);
    camera->SetFieldOfView(options.fieldOfView);
    // Close up, a twentieth of the distance wins, so that small things are not cut away: from 2
    // units off, the near plane is at most 0.1 out.
    camera->SetClipPlanes(std::min(0.3f * camera->Zoom(), engine::Distance(eye, target) / 20), 3000);
    camera->SetBackgroundColor({0.3f, 0.33f, 0.38f});
}

/// Lays the pictures out in rows, from the top left.
engine::Image Sheet(const std::vector<engine::Image>& pictures) {
    const int count = static_cast<int>(pictures.size());
    // As near square as fits: 5 pictures give 3 columns and 2 rows, with the last cell left black.
    // There must be at least one picture, and all must have the first one's size.
    const int columns = engine::CeilToInt(std::sqrt(count));
    const int rows = (count + columns - 1) / columns;
    const int width = pictures.front().width;
    const int height = pictures.front().height;
    engine::Image sheet(width * columns, height * rows, engine::Color::Black());
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // Pixel rows run upwards, so the first row of pictures goes highest. The last of 5
            // pictures falls in column 1 of the second row, which starts at height 0.
            std::copy_n(&pictures[i].pixels[static_cast<std::size_t>(y) * width], width,
                        &sheet.At(i % columns * width, (rows - 1 - i / columns) * height + y));
        }
    }
    return sheet;
}

void PrintFrameCost(engine::GlRenderer& renderer) {
    const auto start = std::chrono::steady_clock::now();
    // Processor time of all threads together, so it can exceed the time elapsed: four threads busy
    // for 10 ms make 40 ms of work.
    const std::clock_t startWork = std::clock();
    for (int i = 0; i < TimedFrames; ++i) renderer.ReadScreen();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    const double work = 1000.0 * static_cast<double>(std::clock() - startWork) / CLOCKS_PER_SEC;
    fmt::print("{:.1f} ms a frame with reading it back, and {:.1f} ms of work over all cores\n",
               elapsed.count() / TimedFrames, work / TimedFrames);
}

void Run(const Options& options) {
    using Antialiasing = engine::GlRenderer::Antialiasing;
    // These three are destroyed in reverse order, so the renderer goes first and the context last.
    const platform::OffscreenGl context;
    engine::World world;
    engine::GlRenderer renderer(options.smooth ? Antialiasing::Always : Antialiasing::OnHardwareOnly);
    engine::Screen::SetSize(options.size[0], options.size[1]);
    for (const std::string& folder : options.content) engine::MountInstalledContent(folder);
    Populate(world, options);
    AddCamera(options);

    std::vector<engine::Image> pictures;
    double now = 0;
    for (const double time : options.times) {
        // Each time gets at least one frame, so the times must ascend to be met. For 0 and 0.04,
        // the first picture follows frame 1 and the second frame 3, the first to reach 0.04.
        do {
            world.Frame(FrameSeconds);
        } while ((now += FrameSeconds) < time);
        pictures.push_back(renderer.ReadScreen());
    }
    Sheet(pictures).SavePng(options.out);
    fmt::print("{}: {} triangles in {} draws\n", options.out, renderer.TriangleCount(), renderer.DrawCount());
    if (options.timed) PrintFrameCost(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    // In front, so that it is mounted before the folders from the options. Found from the
    // executable, so the working directory does not matter.
    options.content.insert(options.content.begin(),
                           std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content");
    engine::Log::AddListener([](engine::LogLevel level, std::string_view text) {
        // On the error stream, which leaves standard output to the results.
        if (level != engine::LogLevel::Info) std::cerr << text << '\n';
    });
    try {
        Run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
