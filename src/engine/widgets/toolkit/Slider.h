#pragma once

#include "engine/widgets/toolkit/ProgressBar.h"

namespace engine {

/// A progress bar that can be dragged.
class Slider : public ProgressBar {
public:
    /// The one whose change is being reported.
    static Ref<Slider> Current() { return RangeBase::Current().As<Slider>(); }

    bool TakesTouches() const override { return true; }
};

}  // namespace engine
