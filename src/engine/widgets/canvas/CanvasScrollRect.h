#pragma once

#include "engine/widgets/controls/ScrollBase.h"

namespace engine {

/// The canvas's scroll view.
class CanvasScrollRect : public ScrollBase {};

}  // namespace engine
