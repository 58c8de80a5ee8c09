#pragma once

#include "engine/widgets/controls/ToggleBase.h"

namespace engine {

/// The canvas's toggle.
class CanvasToggle : public ToggleBase {
public:
    /// The one whose change is being reported.
    static Ref<CanvasToggle> Current() { return ToggleBase::Current().As<CanvasToggle>(); }
};

}  // namespace engine
