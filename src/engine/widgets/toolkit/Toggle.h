#pragma once

#include "engine/widgets/controls/ToggleBase.h"

namespace engine {

/// The toolkit's toggle.
class Toggle : public ToggleBase {
public:
    /// The one whose change is being reported.
    static Ref<Toggle> Current() { return ToggleBase::Current().As<Toggle>(); }
};

}  // namespace engine
