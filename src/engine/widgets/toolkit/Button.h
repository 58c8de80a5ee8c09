#pragma once

#include "engine/widgets/controls/ButtonBase.h"

namespace engine {

/// The toolkit's button.
class Button : public ButtonBase {};

}  // namespace engine
