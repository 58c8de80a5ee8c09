#include "engine/render/gl/GlFrameFence.h"

namespace engine {
namespace {

/// In nanoseconds: as long as it takes.
constexpr GLuint64 WaitForAsLongAsItTakes = ~GLuint64{0};

}  // namespace

GlFrameFence::~GlFrameFence() {
    for (const GLsync fence : _pending) glDeleteSync(fence);
}

void GlFrameFence::EndFrame() {
    // Fencing the new frame hands its commands over, so that waiting on any fence cannot wait for ever.
    _pending.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    while (_pending.size() > static_cast<size_t>(_framesAhead)) {
        const GLsync oldest = _pending.front();
        _pending.pop_front();
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, WaitForAsLongAsItTakes);
        glDeleteSync(oldest);
    }
}

}  // namespace engine
