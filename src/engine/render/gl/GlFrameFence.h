#pragma once

#include <GLES3/gl3.h>

#include <deque>

namespace engine {

/// Keeps the device from falling more than a set number of frames, or parts of a frame, behind those handed to it. A
/// software rasteriser draws on threads of its own and keeps the working memory of every frame it has queued; a caller
/// that never waits for the screen (a script, off-screen drawing) could otherwise queue dozens of frames, and that
/// memory would grow with them. A window's swap waits in the same way.
class GlFrameFence {
public:
    /// With 0, each frame is drawn before the next begins.
    explicit GlFrameFence(int framesAhead) : _framesAhead(framesAhead) {}
    ~GlFrameFence();
    GlFrameFence(const GlFrameFence&) = delete;
    GlFrameFence& operator=(const GlFrameFence&) = delete;

    /// After the commands of a frame or part: hands them over, and waits until no more than the set number of frames
    /// or parts remain to be drawn.
    void EndFrame();

private:
    int _framesAhead;
    std::deque<GLsync> _pending;
};

}  // namespace engine
