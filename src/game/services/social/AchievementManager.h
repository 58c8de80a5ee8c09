#pragma once

#include "engine/scene/Component.h"

namespace Social {

/// Reports achievements.
// TODO(#13)
class AchievementManager : public engine::Component {};

}  // namespace Social
