#include <fmt/format.h>

#include <malloc.h>

#include <fstream>

#include "apps/drive/Command.h"
#include "apps/play/Session.h"
#include "engine/assets/Texture.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/scene/World.h"
#include "engine/widgets/text/GlyphAtlas.h"

namespace drive {
namespace {

const Command WaitCommand("wait SECONDS", "Let the game run", [](Session& session, const Arguments& arguments) {
    session.RunSeconds(arguments.Number(0));
});

const Command RestartCommand("restart [HOURS later]", "Quit, and go on in a new process",
                             [](Session& session, const Arguments& arguments) {
                                 const float hours = arguments.Has(0) ? arguments.Number(0) : 0;
                                 session.Restart();
                                 session.Clock().Advance(engine::TimeSpan::FromHours(hours));
                             });

const Command SeedCommand("seed NUMBER", "Seed the random source again, as --seed does at the start",
                          [](Session&, const Arguments& arguments) {
                              engine::Random::Seed(static_cast<uint32_t>(arguments.Number(0)));
                          });

/// What the program holds from the allocator, as against what the allocator holds from the system.
double AllocatedMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

/// A line of /proc/self/status in MiB, such as VmRSS.
double StatusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

/// Where the allocated memory lies: small blocks in the heaps, large ones mapped one by one, so that a growth can be
/// told apart from a cache of large pictures or buffers; the compiled shader variants, which the device keeps working
/// memory for; and the side of the glyph atlas, which grows once when it is full.
void PrintHeap() {
    const struct mallinfo2 info = mallinfo2();
    constexpr double MiB = 1 << 20;
    engine::GlyphAtlas& atlas = engine::SystemOf<engine::GlyphAtlas>();
    fmt::print(
        "heap: {:.0f} MiB in use in the heaps and {:.0f} MiB free there, {:.0f} MiB in {} mapped blocks, {} "
        "shader variants, a glyph atlas of {} pixels square started {} times and {:.0f} % full\n",
        static_cast<double>(info.uordblks) / MiB, static_cast<double>(info.fordblks) / MiB,
        static_cast<double>(info.hblkhd) / MiB, info.hblks, engine::GlProgram::Live, atlas.GetTexture()->Width(),
        atlas.Generation() + 1, atlas.Filled() * 100);
}

const Command MemoryCommand("memory", "Print the memory in use, its peak, the live GL objects and the engine's objects",
                            [](Session&, const Arguments&) {
                                fmt::print(
                                    "memory: {:.0f} MiB, peak {:.0f} MiB, {} GL objects ({} buffers, {} vertex "
                                    "arrays, {} textures, {} frame buffers, {} render buffers), {:.0f} MiB of it "
                                    "allocated, {} engine objects\n",
                                    StatusMiB("VmRSS"), StatusMiB("VmHWM"), engine::LiveGlObjects(),
                                    engine::GlBuffer::Live, engine::GlVertexArray::Live, engine::GlTextureName::Live,
                                    engine::GlFramebuffer::Live, engine::GlRenderbuffer::Live, AllocatedMiB(),
                                    engine::Entity::LiveCount());
                                PrintHeap();
                                std::fflush(stdout);
                            });

const Command QuitCommand("quit", "Quit, as the script's end does",
                          [](Session& session, const Arguments&) { session.Quit(); });

const Command UntilQuitCommand("until-quit", "Let the game run until it quits by itself; fails if it does not",
                               [](Session& session, const Arguments&) {
                                   session.RunUntil([&] { return session.IsOver(); }, "the game is still running");
                               });

}  // namespace
}  // namespace drive
