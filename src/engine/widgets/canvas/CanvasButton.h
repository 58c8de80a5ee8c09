#pragma once

#include "engine/widgets/controls/ButtonBase.h"

namespace engine {

/// The canvas's button. A derived class may wrap its pointer steps.
class CanvasButton : public ButtonBase {};

}  // namespace engine
