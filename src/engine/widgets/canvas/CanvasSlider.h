#pragma once

#include "engine/widgets/controls/RangeBase.h"

namespace engine {

/// The canvas's slider.
class CanvasSlider : public RangeBase {
public:
    /// The one whose change is being reported.
    static Ref<CanvasSlider> Current() { return RangeBase::Current().As<CanvasSlider>(); }
};

}  // namespace engine
