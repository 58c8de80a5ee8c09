#pragma once

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce,
           InOutBounce);

/// Maps progress in 0..1 to a blend factor that is exactly 0 and 1 at the ends and may overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace engine
