#pragma once

#include "engine/scene/World.h"
#include "engine/widgets/core/PointerRouter.h"
#include "engine/widgets/core/UiPainter.h"

namespace engine {

/// Gives the interface its place in the frame: input before the per-frame steps, layout after the late ones.
class UiSystem : public System {
public:
    UiTree& Tree() { return _tree; }
    PointerRouter& Router() { return _router; }
    UiPainter& Painter() { return _painter; }

    void BeforeFrameSteps() override { _router.Route(InputDevice::Current().Frame()); }
    void AfterLateSteps() override { _tree.Refresh(); }

private:
    UiTree _tree;
    PointerRouter _router{_tree};
    UiPainter _painter{_tree};
};

}  // namespace engine
