#pragma once

#include "game/content/levels/NormalLevelData.h"

/// The level of the daily mission.
// TODO(#14)
class DailyMissionData : public NormalLevelData {};
