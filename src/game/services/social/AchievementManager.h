#pragma once

#include "engine/scene/Component.h"

namespace Social {

/// Reports achievements.
// TODO(#13)
class AchievementManager : public engine::Component {
public:
    void RegisterKills(int /*killCount*/) {}
};

}  // namespace Social
