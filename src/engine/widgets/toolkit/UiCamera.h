#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While it is disabled, the widgets that its camera draws take no new touches.
class UiCamera : public Component {
public:
    /// The finger id of the touch being reported to a control.
    static int CurrentTouchId();
};

}  // namespace engine
