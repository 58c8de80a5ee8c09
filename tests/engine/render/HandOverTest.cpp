#include <cstdlib>
#include <string_view>

#include "engine/assets/Material.h"
#include "engine/render/gl/GlFrameFence.h"
#include "engine/render/gl/GlPainter.h"
#include "engine/render/gl/GlTarget.h"
#include "platform/desktop/OffscreenGl.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

/// Whether the device has drawn everything handed to it before the fence, asked without waiting.
bool IsDrawn(GLsync fence) {
    GLint status = GL_UNSIGNALED;
    glGetSynciv(fence, GL_SYNC_STATUS, 1, nullptr, &status);
    return status == GL_SIGNALED;
}

/// Squares over the whole of a small target, each a little farther than the last: 8,000 triangles, which the painter
/// hands over as one part, and which take the rasteriser far longer to draw than this thread to hand over.
Geometry Layers() {
    Geometry layers;
    constexpr int Squares = 4000;
    for (int square = 0; square < Squares; ++square) {
        const float depth = static_cast<float>(square) / Squares;
        for (const Vector2& corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)})
            layers.positions.emplace_back(corner, depth);
        layers.CloseQuad();
    }
    layers.MarkChanged();
    return layers;
}

class HandOverTest : public EngineTest {
protected:
    HandOverTest() {
        MountContent();
        target.Allocate({128, 128}, true);
        target.Whole().Use();
    }

    void SetUp() override {
        // The sanitized tests run the rasteriser without threads of its own: it draws each part as it is handed over.
        const char* threads = std::getenv("LP_NUM_THREADS");
        if (threads != nullptr && std::string_view(threads) == "0") GTEST_SKIP() << "the device never falls behind";
    }

    /// Hands over the same heavy work `count` times, each followed by a fence of the test's own.
    template <class HandOver>
    void HandOverParts(int count, HandOver handOver) {
        std::vector<GLsync> after;
        for (int part = 0; part < count; ++part) {
            handOver();
            after.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
            for (int earlier = 0; earlier + partsAhead < part; ++earlier) {
                EXPECT_TRUE(IsDrawn(after[earlier]))
                    << "part " << earlier << " once " << part + 1 << " are handed over";
            }
        }
        // The work was heavy enough to show a device falling behind.
        EXPECT_FALSE(IsDrawn(after.back()));
        glFinish();
        for (const GLsync fence : after) glDeleteSync(fence);
    }

    platform::OffscreenGl context;
    GlTarget target;
    Geometry layers = Layers();
    const int partsAhead = 2;
};

TEST_F(HandOverTest, AFenceKeepsTheDeviceNoMoreThanItsFramesBehind) {
    GlPainter painter(true);
    painter.Begin({});
    GlFrameFence fence(partsAhead);
    const DrawItem item{
        .geometry = &layers, .section = layers.SectionAt(0), .material = &Material::BuiltIn("Shaders/SunShadow")};
    HandOverParts(6, [&] {
        painter.Paint(item);
        fence.EndFrame();
    });
}

TEST_F(HandOverTest, ASoftwareDeviceIsHandedALongPassInPartsThatNeverRunFarAheadOfWhatItHasDrawn) {
    // The rasteriser keeps each part that it is handed in a working set of its own, with the part's memory, until it
    // next takes that set: a long pass handed over much faster than it is drawn would leave dozens of them full.
    GlPainter painter(false);
    painter.Begin({});
    const DrawItem item{
        .geometry = &layers, .section = layers.SectionAt(0), .material = &Material::BuiltIn("Shaders/SunShadow")};
    HandOverParts(6, [&] { painter.Paint(item); });
}

}  // namespace
