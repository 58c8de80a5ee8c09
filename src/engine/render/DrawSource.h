#pragma once

#include <cstddef>

#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

/// Anything that cameras draw. Each camera asks every source that is switched on, in the order they were switched on.
class DrawSource {
public:
    DrawSource() = default;
    DrawSource(const DrawSource&) = delete;
    DrawSource& operator=(const DrawSource&) = delete;
    virtual ~DrawSource() { SetDrawn(false); }

    /// Before any camera of a frame draws, for each of them.
    static void PrepareAll(const View& view);
    static void SubmitAll(DrawList& list, const View& view);
    static void FinishFrame();

protected:
    void SetDrawn(bool drawn);

    /// Makes ready what submitting for the view would otherwise change in the middle of the frame, such as the
    /// textures it draws with.
    virtual void Prepare(const View& /*view*/) {}
    /// Adds what the view sees of this source; testing its layer is up to the source.
    virtual void Submit(DrawList& list, const View& view) = 0;
    /// Called once all cameras of a frame are done.
    virtual void OnFrameDrawn() {}

private:
    static constexpr size_t NoSlot = static_cast<size_t>(-1);

    static void CloseGaps();

    size_t _slot = NoSlot;
};

}  // namespace engine
