#pragma once

#include "engine/widgets/controls/RangeBase.h"

namespace engine {

/// A bar that shows a value and takes no touches.
class ProgressBar : public RangeBase {
public:
    /// The one whose change is being reported.
    static Ref<ProgressBar> Current() { return RangeBase::Current().As<ProgressBar>(); }

    bool TakesTouches() const override { return false; }
};

}  // namespace engine
